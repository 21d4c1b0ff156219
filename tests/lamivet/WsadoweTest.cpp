// Serial labels without a window: arguments, exit codes, the pages written.
#include "EtykietyWsadowe.h"
#include "KatalogTestowy.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/PlikTekstowy.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

const QString k3x8 = "A4 3x8  70,00 x 37,00 mm";

class Wsadowo : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        grupa = *baza::dodajGrupe(p.db(), "KLIENCI");
        for (int i = 0; i < 25; ++i) {
            core::RekordAdresowy r;
            r.Grupa = grupa;
            r.Nazwisko = QString("Nowak %1").arg(i, 2, 10, QChar('0'));
            r.Miasto = "Warszawa";
            ids << *baza::dodajRekord(p.db(), baza::Tabela::Adresat, r);
        }
        p.zamknij();
        QDir::setCurrent(katalog.katalog());
    }

    int uruchom(QStringList argumenty)
    {
        argumenty.prepend("Lamivet");
        wyjscie.clear();
        bledy.clear();
        QTextStream w(&wyjscie), b(&bledy);
        return wsadowo::drukujWsadowo(argumenty, w, b);
    }

    QStringList podstawa() const
    {
        return {"--data-dir", ".", "--print-labels", "--sheet", k3x8};
    }

    int stron(const QString& plik) const
    {
        QFile f(katalog.sciezka(plik));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(f.readAll())
                       .count(QRegularExpression("/Type\\s*/Page[^s]")));
    }

    KatalogTestowy katalog;
    qint64 grupa = 0;
    QList<qint64> ids;
    QString wyjscie, bledy;
};

TEST_F(Wsadowo, AGroupPrintsOneLabelEachIntoOnePdf)
{
    const QString g = QString::number(grupa);
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--pdf" << "a.pdf"), 0) << bledy.toStdString();
    EXPECT_EQ(stron("a.pdf"), 2); // 24 and 1
    EXPECT_EQ(wyjscie.trimmed(), QDir::toNativeSeparators(katalog.sciezka("a.pdf")));
    // From position 24 the first sheet takes one label, the second the other 24.
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--start" << "24" << "--pdf" << "b.pdf"), 0);
    EXPECT_EQ(stron("b.pdf"), 2);
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--start" << "23" << "--pdf" << "c.pdf"), 0);
    EXPECT_EQ(stron("c.pdf"), 2);
}

TEST_F(Wsadowo, ADispatchBookPrintsInItsOrder)
{
    QStringList linie;
    for (int i = 0; i < 3; ++i)
        linie << QString("linia ksiazki").leftJustified(140) + QString::number(ids[i]).rightJustified(8);
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("k.kn"), linie));
    EXPECT_EQ(uruchom(podstawa() << "--book" << "k.kn" << "--pdf" << "k.pdf"), 0)
        << bledy.toStdString();
    EXPECT_EQ(stron("k.pdf"), 1);
}

TEST_F(Wsadowo, RefusalsAndFailuresGiveTheirExitCodes)
{
    const QString g = QString::number(grupa);
    struct Przypadek {
        QStringList argumenty;
        int kod;
    };
    QStringList bezKatalogu = podstawa().mid(2);
    const Przypadek przypadki[] = {
        {podstawa() << "--group" << g, 2},                                      // no output
        {podstawa() << "--group" << g << "--book" << "k.kn" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--pdf" << "x.pdf" << "--nowy", 2},
        {podstawa() << "--group" << "abc" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << "999" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--start" << "25" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--start" << "0" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--scheme" << "brak.cfg" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--book" << "brak.kn" << "--pdf" << "x.pdf", 2},
        {QStringList{"--data-dir", "nie-ma", "--print-labels", "--sheet", k3x8, "--group", g,
                     "--pdf", "x.pdf"},
         2},
        {QStringList{"--data-dir", ".", "--print-labels", "--sheet", "A4 9x9", "--group", g,
                     "--pdf", "x.pdf"},
         2},
        {bezKatalogu << "--group" << g << "--pdf" << "x.pdf", 2},
        // A folder where the PDF should go.
        {podstawa() << "--group" << g << "--pdf" << "Bazy", 2},
        // A scheme that breaks off.
        {podstawa() << "--group" << QString::number(grupa) << "--pdf" << "x.pdf" << "--scheme"
                    << "zly.cfg",
         1},
    };
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("zly.cfg", {"tylko", "dwa"}));
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(uruchom(p.argumenty), p.kod) << p.argumenty.join(' ').toStdString();
        EXPECT_FALSE(bledy.isEmpty()) << p.argumenty.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(katalog.sciezka("x.pdf")));
    // An empty group has nothing to print.
    baza::Polaczenie p("pusta");
    ASSERT_TRUE(p.otworz());
    const qint64 pusta = *baza::dodajGrupe(p.db(), "PUSTA");
    p.zamknij();
    EXPECT_EQ(uruchom(podstawa() << "--group" << QString::number(pusta) << "--pdf" << "x.pdf"), 1);
}

} // namespace
