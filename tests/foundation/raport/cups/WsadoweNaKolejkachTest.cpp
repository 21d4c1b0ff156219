// The window-less modes of the three programs with --printer on the tests' CUPS queues: an
// unknown queue is a bad argument naming the queues there are; a queue that does not accept
// jobs fails the run and nothing reaches the register; a queue that does prints and records.
#include "EtykietyWsadowe.h"
#include "KatalogTestowy.h"
#include "KolejkiTestowe.h"
#include "KomunikatySkrypt.h"
#include "ZestawienieWsadowe.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "dispatch/Ksiazka.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/DrukKsiazkiWsadowy.h"
#include "printing/DrukWsadowy.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Tryb = std::function<int(const QStringList&, QTextStream&, QTextStream&)>;

class WsadoweNaKolejkach : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString blad = kolejki::polacz();
        ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
        qunsetenv("VELKORA_PDF_DIR");
        // One connection sets up the data every mode needs: a sender, the group KLIENCI, and an
        // addressee in that group, whose ids are kept as text to be used as arguments.
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy n;
        // The comma operator chains the assignments on one line; they are plain field stores.
        n.Imie = "Jan", n.Nazwisko = "Kowalski", n.Ulica = "ul. Długa", n.Nr_posesji = "5";
        n.Kod_pocztowy = "00-950", n.Miasto = "Warszawa";
        nadawca_ = QString::number(*baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n));
        const qint64 grupa = *baza::dodajGrupe(p.db(), "KLIENCI");
        grupa_ = QString::number(grupa);
        core::RekordAdresowy a;
        a.Grupa = grupa, a.Imie = "Anna", a.Nazwisko = QString::fromUtf8("Żak");
        a.Ulica = "ul. Łąkowa", a.Nr_posesji = "7", a.Kod_pocztowy = "90-113";
        a.Miasto = QString::fromUtf8("Łódź");
        adresat_ = QString::number(*baza::dodajRekord(p.db(), baza::Tabela::Adresat, a));

        // The book file has one row pointing at the addressee's id, for the --print-book mode.
        velkora::ksiazka::Wiersz w;
        w[velkora::ksiazka::kLp] = velkora::ksiazka::liczbaPorzadkowa(1);
        w[velkora::ksiazka::kAdresat] = QString::fromUtf8("Anna Żak");
        w[velkora::ksiazka::kId] = adresat_;
        ksiazka_ = katalog_.sciezka("ksiazka.kn");
        ASSERT_TRUE(velkora::ksiazka::zapiszKsiazke(ksiazka_, {w}));
    }

    int uruchom(const Tryb& tryb, const QString& program, QStringList argumenty)
    {
        // The program name goes first, in the place of argv[0]; --data-dir is added after the
        // case's own arguments and --printer.
        argumenty.prepend(program);
        argumenty << "--data-dir" << katalog_.katalog();
        // Both captured streams are emptied for each run, so bledy_ holds only that run's errors.
        wyjscie_.clear(), bledy_.clear();
        QTextStream w(&wyjscie_), b(&bledy_);
        return tryb(argumenty, w, b);
    }

    int wpisy()
    {
        // wpisy opens its own connection for the vederov table and counts its rows, the register
        // that --register writes to.
        baza::Polaczenie p("sprawdzenie");
        EXPECT_TRUE(p.otworz({baza::Tabela::Vederov}));
        QSqlQuery q(p.db());
        EXPECT_TRUE(q.exec("SELECT count(*) FROM vederov") && q.next());
        return q.value(0).toInt();
    }

    struct Przypadek {
        const char* nazwa;
        Tryb tryb;
        QString program;
        QStringList argumenty; // --printer follows
        // Only modes that take --register get it added, so the modes that do not take it are run
        // without it.
        bool rejestr;          // takes --register
    };
    QList<Przypadek> tryby() const
    {
        return {
            {"form", velkora::druk::drukujWsadowo, "Velkora",
             {"--print-form", "14", "--sender", nadawca_, "--addressee", adresat_}, true},
            {"book", velkora::druk::drukujKsiazkeWsadowo, "Velkora",
             {"--print-book", ksiazka_, "--sender", nadawca_}, true},
            {"labels", lamivet::wsadowo::drukujWsadowo, "Lamivet",
             {"--print-labels", "--sheet", "A4 3x8  70,00 x 37,00 mm", "--group", grupa_}, false},
            {"listing", vivurid::drukujZestawienie, "Vivurid", {"--listing"}, false},
        };
    }

    KatalogTestowy katalog_;
    KomunikatySkrypt komunikaty_;
    QString nadawca_, adresat_, grupa_, ksiazka_;
    QString wyjscie_, bledy_;
};

TEST_F(WsadoweNaKolejkach, UnknownQueueIsABadArgumentNamingTheQueues)
{
    for (const Przypadek& p : tryby()) {
        SCOPED_TRACE(p.nazwa);
        // Exit code 2 is a bad argument; the error names the unknown queue and also lists the
        // queues there are.
        EXPECT_EQ(uruchom(p.tryb, p.program, p.argumenty + QStringList{"--printer", "nie_ma"}), 2);
        EXPECT_TRUE(bledy_.contains("nie_ma") && bledy_.contains(kolejki::kPdf) &&
                    bledy_.contains(kolejki::kLaser))
            << bledy_.toStdString();
    }
    // None of the rejected runs may write to the register.
    EXPECT_EQ(wpisy(), 0);
}

TEST_F(WsadoweNaKolejkach, JobsTheSchedulerDoesNotTakeFailTheRunAndRecordNothing)
{
    for (const QString& kolejka : {kolejki::kWstrzymana, kolejki::kOdmowa})
        for (const Przypadek& p : tryby()) {
            SCOPED_TRACE(kolejka.toStdString() + " " + p.nazwa);
            QStringList argumenty = p.argumenty + QStringList{"--printer", kolejka};
            if (p.rejestr)
                argumenty << "--register";
            // Exit code 1 is a run that failed; the message names the queue that did not take the
            // job.
            EXPECT_EQ(uruchom(p.tryb, p.program, argumenty), 1);
            EXPECT_TRUE(bledy_.contains(kolejka)) << bledy_.toStdString();
            // Every mode is tried on each queue, and neither queue may ever end up holding a job.
            EXPECT_EQ(kolejki::liczbaZadan(kolejka), 0);
        }
    // The --register runs that failed leave the register empty.
    EXPECT_EQ(wpisy(), 0);
}

TEST_F(WsadoweNaKolejkach, QueueThatTakesJobsPrintsAndRecords)
{
    int zapisane = 0;
    for (const Przypadek& p : tryby()) {
        SCOPED_TRACE(p.nazwa);
        const int przed = kolejki::liczbaZadan(kolejki::kLaser);
        QStringList argumenty = p.argumenty + QStringList{"--printer", kolejki::kLaser};
        if (p.rejestr)
            argumenty << "--register";
        EXPECT_EQ(uruchom(p.tryb, p.program, argumenty), 0) << bledy_.toStdString();
        // Each mode sends exactly one job, whatever the number of pages.
        EXPECT_EQ(kolejki::liczbaZadan(kolejki::kLaser), przed + 1);
        // A running total: form makes 1 entry, book makes 2, and labels and listing leave it at 2,
        // since they do not register.
        zapisane += p.rejestr ? 1 : 0;
        EXPECT_EQ(wpisy(), zapisane);
    }
}

} // namespace
