// Printing without a window: its refusals, a single form and a group into PDF, and the built
// program run the same way without a display.
#include "printing/DrukWsadowy.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/Formaty.h"
#include "core/OpcjeProgramu.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

class DrukWsadowy : public ::testing::Test {
protected:
    // Each test gets one sender and the group KLIENCI with three addressees. adresat keeps the
    // last one added, Ćwik, and the single-form test expects that name on its print.
    void SetUp() override
    {
        // This connection lives only inside SetUp. The batch run therefore works from the stored
        // rows, not from this connection.
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy n;
        n.Imie = "Jan", n.Nazwisko = "Kowalski", n.Firma = "Biuro Bilans";
        n.Ulica = "ul. Długa", n.Nr_posesji = "5", n.Kod_pocztowy = "00-950", n.Miasto = "Warszawa";
        nadawca = *baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n);
        grupa = *baza::dodajGrupe(p.db(), "KLIENCI");
        for (const char* nazwisko : {"Żak", "Łęcki", "Ćwik"}) {
            core::RekordAdresowy a;
            a.Grupa = grupa, a.Imie = "Anna", a.Nazwisko = QString::fromUtf8(nazwisko);
            a.Ulica = "ul. Łąkowa", a.Nr_posesji = "7", a.Kod_pocztowy = "90-113";
            a.Miasto = "Łódź";
            adresat = *baza::dodajRekord(p.db(), baza::Tabela::Adresat, a);
        }
    }

    // Runs the mode in this process: the exit code, and what went to the two streams.
    int uruchom(QStringList argumenty)
    {
        // The first argument is the program name, as in a real argv. --data-dir is appended to
        // every run so that each one reads the test directory.
        argumenty.prepend("Velkora");
        argumenty << "--data-dir" << katalog.katalog();
        // Both captures are emptied first, so each run is checked only against its own output.
        wyjscie.clear(), bledy.clear();
        QTextStream w(&wyjscie), b(&bledy);
        return velkora::druk::drukujWsadowo(argumenty, w, b);
    }
    QStringList osoby() const
    {
        return {"--sender", QString::number(nadawca), "--addressee", QString::number(adresat)};
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    qint64 nadawca = 0, grupa = 0, adresat = 0;
    QString wyjscie, bledy;
};

TEST_F(DrukWsadowy, RefusesWithAPolishMessageAndPrintsNothing)
{
    const QString pdf = katalog.sciezka("x.pdf");
    const QString n = QString::number(nadawca), a = QString::number(adresat);
    const struct {
        QStringList argumenty;
        QString blad;
    } przypadki[] = {
        {{"--print-form", "99", "--sender", n, "--addressee", a}, "Nieznany druk nr 99"},
        {{"--print-form", "abc", "--sender", n, "--addressee", a}, "Błędny numer druku: \"abc\""},
        {{"--print-form", "3", "--sender", n, "--addressee", a}, "nie można jeszcze drukować"},
        {{"--print-form", "7", "--sender", "77", "--addressee", a}, "Nieznany nadawca nr 77"},
        {{"--print-form", "7", "--sender", n, "--addressee", "88"}, "Nieznany adresat nr 88"},
        {{"--print-form", "7", "--sender", n, "--group", "55"}, "Grupa nr 55 nie istnieje"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--profile", "domyślny"},
         "Nieznany profil: \"domyślny\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--amount", "12,3x"},
         "Błędna kwota: \"12,3x\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--value", "1.000,00"},
         "Błędna wartość: \"1.000,00\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--copies", "0"},
         "Błędna liczba kopii"},
        {{"--print-form", "7", "--sender", n}, "Podaj numer adresata"},
        {{"--print-form", "7", "--addressee", a}, "Podaj numer nadawcy"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--kolor", "1"},
         "Nieznany argument: --kolor"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--title"}, "Brak wartości"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--register"}, "rejestrze"},
    };
    // Every refusal gives exit code 2, a Polish message on the error stream and no PDF. The
    // message is matched as a substring, so "rejestrze" accepts any sentence about the register.
    for (const auto& p : przypadki) {
        EXPECT_EQ(uruchom(QStringList{"--pdf", pdf} + p.argumenty), 2)
            << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(bledy.contains(p.blad)) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(DrukWsadowy, OneFormIntoTheNamedPdf)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = katalog.sciezka("przekaz.pdf");
    // The amount 12,5 is printed as "=12,50" and in words as "dwanaście, 50/100". The last
    // addressee added, Anna Ćwik, and the sender Jan Kowalski both appear on the single page.
    ASSERT_EQ(uruchom(QStringList{"--print-form", "7", "--amount", "12,5", "--title", "Czynsz"} +
                      osoby() + QStringList{"--pdf", pdf}),
              0)
        << bledy.toStdString();
    // The standard output stream carries the path of the written file.
    EXPECT_EQ(wyjscie.trimmed(), pdf);
    EXPECT_EQ(poppler::liczbaStron(pdf), 1);
    const QString tekst = poppler::tekst(pdf);
    for (const char* s :
         {"=12,50", "dwanaście, 50/100", "Anna Ćwik", "90-113 Łódź", "Jan Kowalski"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
}

TEST_F(DrukWsadowy, GroupIntoThePdfFolderOneJobPerAddressee)
{
    POMIN_BEZ_POPPLERA();
    const QString folder = katalog.sciezka("pdf");
    // The run has no --pdf, so the folder comes from this variable. The variable is removed right
    // after the run so later tests do not inherit it.
    qputenv("VELKORA_PDF_DIR", folder.toUtf8());
    const int kod = uruchom({"--print-form", "15", "--sender", QString::number(nadawca), "--group",
                             QString::number(grupa), "--rewers"});
    qunsetenv("VELKORA_PDF_DIR");
    ASSERT_EQ(kod, 0) << bledy.toStdString();
    // There is one path per line: one file for each of the three addressees in the group.
    const QStringList pliki = wyjscie.trimmed().split('\n');
    ASSERT_EQ(pliki.size(), 3);
    // Under REWERS the addressee is the sender: the envelope goes to Jan Kowalski.
    for (const QString& plik : pliki) {
        EXPECT_TRUE(plik.startsWith(folder));
        EXPECT_TRUE(poppler::tekst(plik).contains("POLECONY"));
        EXPECT_TRUE(poppler::tekst(plik).contains("00-950 Warszawa"));
    }
}

TEST_F(DrukWsadowy, BuiltProgramPrintsWithoutADisplay)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = katalog.sciezka("grupa.pdf");
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Removing every display variable makes the child start with no screen. The run must still
    // succeed and produce three pages, one per addressee of the group.
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        srodowisko.remove(zmienna);
    program.setProcessEnvironment(srodowisko);
    program.start(PROGRAM_VELKORA, {"--data-dir", katalog.katalog(), "--print-form", "8",
                                    "--sender", QString::number(nadawca), "--group",
                                    QString::number(grupa), "--amount", "100", "--pdf", pdf});
    // The wait is at most 60 seconds, so a hung program fails the test instead of blocking it.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(poppler::liczbaStron(pdf), 3);

    // The second run has an unknown sender and no --pdf. The refusal is the whole error output,
    // ending in a full stop.
    program.start(PROGRAM_VELKORA, {"--data-dir", katalog.katalog(), "--print-form", "8",
                                    "--sender", "999", "--group", QString::number(grupa)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()).trimmed(),
              "Nieznany nadawca nr 999.");
}

TEST_F(DrukWsadowy, BankSlipDatedAsASerialRunWithoutAskingAnyone)
{
    POMIN_BEZ_POPPLERA();
    const QString dzis = core::formatujDate(QDate::currentDate());
    // Automatic dating puts today's date on the slip. Date confirmation, which would need someone
    // to answer, leaves the date out in a batch run.
    for (auto [tryb, data] : {std::pair{&core::OpcjeProgramu::autoDatowanie, true},
                              {&core::OpcjeProgramu::potwierdzanieDaty, false}}) {
        core::OpcjeProgramu o;
        // The options are saved rather than passed, because the run receives only its arguments.
        core::ustawDatowanie(o, tryb, true);
        ASSERT_TRUE(core::zapiszOpcjeProgramu(o));
        const QString pdf = katalog.sciezka("przelew.pdf");
        ASSERT_EQ(
            uruchom(QStringList{"--print-form", "1", "--amount", "123,45", "--pdf", pdf} + osoby()),
            0)
            << bledy.toStdString();
        const QString tekst = poppler::tekst(pdf);
        // A bank slip shows the amount four times.
        EXPECT_EQ(tekst.count("=123,45"), 4) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("Anna Ćwik")) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(dzis), data) << tekst.toStdString();
    }
}

} // namespace
