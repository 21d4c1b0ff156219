// Printing a saved book without a window: refusals (2), unreadable or empty books (1), the
// pages in one PDF with the working copy, date and sheets asked for, register entries only
// with --register.
#include "dispatch/DrukKsiazkiWsadowy.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/OpcjeProgramu.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/UkladKsiazki.h"

#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;

namespace {

// Each test starts from one saved sender and an eleven-row book on disk. uruchom runs the batch
// book printer in this process and keeps what it wrote to each stream for the checks.
class DrukKsiazkiWsadowy : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy n;
        n.Imie = "Jan", n.Nazwisko = "Kowalski", n.Firma = "Biuro Bilans";
        n.Ulica = "ul. Długa", n.Nr_posesji = "5", n.Kod_pocztowy = "00-950", n.Miasto = "Warszawa";
        // The account number is what a --pobrania printout shows after "nr rachunku bankowego:".
        // The plain runs must not show it.
        n.Rachunek = "11 2222 3333";
        // The id kept here is what podstawa passes as --sender and what register rows carry as
        // ID_nadawca.
        nadawca = *baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n);
        // After a run, this book's file name must be the only file in Nadawcze. Printing adds no
        // copy of the book beside it.
        ksiazka = katalog.sciezka("Nadawcze/20240305_120000.kn");
        ASSERT_TRUE(utworzFolderKsiazek(katalog.sciezka("Nadawcze/")));
        // Eleven rows fill two pages. Their values, 11 × 10,00, add up to the 110,00 looked for in
        // the printed text.
        ASSERT_TRUE(zapiszKsiazke(ksiazka, wiersze(11)));
    }

    // Rows are numbered 1 to n. Only row 1 has a cash-on-delivery amount (5,00), and only row 2
    // has id 0, which the register skips as having no addressee. The other rows get 100 + i, so
    // row 3 is 103. The dispatch number is i padded to five digits, so 3 gives "00003", which the
    // register shows as R-00003.
    static QList<Wiersz> wiersze(int n)
    {
        QList<Wiersz> w;
        for (int i = 1; i <= n; ++i) {
            Wiersz r;
            r[kLp] = liczbaPorzadkowa(i);
            r[kAdresat] = QString::fromUtf8("Adresat Żółć %1").arg(i);
            r[kMiasto] = QString::fromUtf8("Łódź");
            r[kWartosc] = "10,00";
            r[kPobranie] = i == 1 ? "5,00" : "";
            r[kNrNadawczy] = QStringLiteral("%1").arg(i, 5, 10, QChar('0'));
            r[kOplata] = "1,50";
            r[kId] = QString::number(i == 2 ? 0 : 100 + i);
            w << r;
        }
        return w;
    }

    // Prepends the program name and the fixture's data directory, and empties both buffers first
    // so each case's checks see only that run's output. The exit code is returned as it is.
    int uruchom(const QStringList& argumenty)
    {
        wyjscie.clear(), bledy.clear();
        QTextStream w(&wyjscie), b(&bledy);
        return velkora::druk::drukujKsiazkeWsadowo(
            QStringList{"Velkora", "--data-dir", katalog.katalog()} + argumenty, w, b);
    }
    // The smallest set of arguments that passes validation. Cases append their own options to it.
    QStringList podstawa() const
    {
        return {"--print-book", ksiazka, "--sender", QString::number(nadawca)};
    }
    // Reads the register back as one "addressee|sender|kind|amount|notes" string per row, in ID
    // order. The connection opens only the Vederov table, and the rows are left in place.
    QStringList wpisy()
    {
        baza::Polaczenie p("sprawdzenie");
        EXPECT_TRUE(p.otworz({baza::Tabela::Vederov}));
        QSqlQuery q(p.db());
        EXPECT_TRUE(q.exec("SELECT ID_adresat, ID_nadawca, Zdarzenie, Kwota, Uwagi FROM vederov "
                           "ORDER BY ID"));
        QStringList w;
        while (q.next())
            w << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString()}
                     .join('|');
        return w;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    qint64 nadawca = 0;
    QString ksiazka, wyjscie, bledy;
};

TEST_F(DrukKsiazkiWsadowy, BadArgumentsAreRefusedWithExitTwo)
{
    // The cases cover a missing file, an unknown or non-numeric sender, a missing sender or book,
    // a day that does not exist, a well-formed date in another format, zero copies, a printer
    // asked for together with a PDF, and an option with no value.
    const QString pdf = katalog.sciezka("k.pdf"), n = QString::number(nadawca);
    const struct {
        QStringList argumenty;
        const char* blad;
    } przypadki[] = {
        {{"--print-book", katalog.sciezka("brak.kn"), "--sender", n}, "Plik książki"},
        {{"--print-book", ksiazka, "--sender", "77"}, "Nieznany nadawca nr 77."},
        {{"--print-book", ksiazka, "--sender", "x"}, "Błędny numer nadawcy: \"x\"."},
        {{"--print-book", ksiazka}, "Podaj numer nadawcy"},
        {{"--sender", n}, "Podaj plik książki"},
        {{"--print-book", ksiazka, "--sender", n, "--date", "31.02.2024"}, "Błędna data"},
        {{"--print-book", ksiazka, "--sender", n, "--date", "2024-03-05"}, "Błędna data"},
        {{"--print-book", ksiazka, "--sender", n, "--copies", "0"}, "Błędna liczba kopii"},
        {{"--print-book", ksiazka, "--sender", n, "--printer", "X"}, "albo --pdf, albo --printer"},
        {{"--print-book", ksiazka, "--sender", n, "--kolor"}, "Brak wartości argumentu --kolor"},
    };
    // --pdf is put before each case's arguments, so a valid output is always given and the refusal
    // can only come from the case itself. No file at that path afterwards shows that nothing was
    // printed.
    for (const auto& p : przypadki) {
        EXPECT_EQ(uruchom(QStringList{"--pdf", pdf} + p.argumenty), 2)
            << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(bledy.contains(QString::fromUtf8(p.blad))) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(DrukKsiazkiWsadowy, UnreadableOrEmptyBookIsAFailureAndNothingIsPrinted)
{
    const QString pdf = katalog.sciezka("k.pdf");
    const QString zly = katalog.sciezka("zly.kn"), pusty = katalog.sciezka("pusty.kn");
    ASSERT_TRUE(zapiszKsiazke(zly, wiersze(3)));
    {
        QFile f(zly);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("krotka linia\r\n");
    }
    ASSERT_TRUE(zapiszKsiazke(pusty, {}));
    for (auto [plik, blad] :
         {std::pair{zly, QStringLiteral("Błędna linia nr 4")}, std::pair{pusty, kKsiazkaPusta}}) {
        EXPECT_EQ(uruchom({"--print-book", plik, "--sender", QString::number(nadawca), "--pdf", pdf,
                           "--register"}),
                  1);
        EXPECT_TRUE(bledy.contains(blad)) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_TRUE(wpisy().isEmpty());
}

TEST_F(DrukKsiazkiWsadowy, BookIntoOnePdfAsTheWorkingCopyAskedFor)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = katalog.sciezka("ksiazka.pdf");
    // The cases share one PDF path, each run replacing the last. Eleven rows give two pages, and
    // three sheets of each page make six. --pobrania brings in the sender's bank account and
    // --date prints the given date; without them neither text appears.
    const struct {
        const char* opis;
        QStringList argumenty;
        int strony;
        bool rachunek, data;
    } przypadki[] = {
        {"copy 1, no date", {}, 2, false, false},
        {"copy 2 with a date", {"--pobrania", "--date", "05.03.2024"}, 2, true, true},
        {"three sheets a page", {"--copies", "3"}, 6, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_EQ(uruchom(podstawa() + p.argumenty + QStringList{"--pdf", pdf}), 0)
            << bledy.toStdString();
        EXPECT_EQ(wyjscie.trimmed(), pdf);
        EXPECT_EQ(poppler::liczbaStron(pdf), p.strony);
        const QString tekst = poppler::tekst(pdf);
        EXPECT_TRUE(tekst.contains("Biuro Bilans")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8("Adresat Żółć 11")));
        EXPECT_TRUE(tekst.contains("110,00")); // carried forward on the last page
        EXPECT_EQ(tekst.contains("nr rachunku bankowego: 11 2222 3333"), p.rachunek);
        EXPECT_EQ(tekst.contains("Data: 05.03.2024"), p.data);
    }
    EXPECT_TRUE(wpisy().isEmpty()) << "no --register, no entries";
    // No archive: the book folder holds the printed book only.
    EXPECT_EQ(QDir(katalog.sciezka("Nadawcze")).entryList(QDir::Files),
              QStringList{"20240305_120000.kn"});
}

TEST_F(DrukKsiazkiWsadowy, LowerCopyFollowsTheBoxOfTheWorkingCopy)
{
    POMIN_BEZ_POPPLERA();
    core::OpcjeProgramu o;
    // Both settings are indexes, and the comments give their box labels. With the standard box at
    // "2", the last addressee appears twice in the text, the lower copy included. With --pobrania,
    // the box at "1" gives one copy.
    o.ileStandard = 1; // "2"
    o.ilePobranie = 0; // "1"
    ASSERT_TRUE(core::zapiszOpcjeProgramu(o));
    const QString pdf = katalog.sciezka("ksiazka.pdf");
    for (auto [pobrania, razy] : {std::pair{false, 2}, std::pair{true, 1}}) {
        ASSERT_EQ(uruchom(podstawa() + (pobrania ? QStringList{"--pobrania"} : QStringList{}) +
                          QStringList{"--pdf", pdf}),
                  0);
        EXPECT_EQ(poppler::tekst(pdf).count(QString::fromUtf8("Adresat Żółć 11")), razy);
    }
}

TEST_F(DrukKsiazkiWsadowy, RegisterEntriesOnlyWithRegisterAndNothingAsked)
{
    // Confirmation of the register is on, yet the run must ask nothing: it exits 0 with an empty
    // error stream. The book is rewritten with three rows first, so rows 1 and 3 give entries.
    // Each note ends in a space after the dispatch number.
    core::OpcjeProgramu o;
    o.potwierdzenieRejestru = true;
    ASSERT_TRUE(core::zapiszOpcjeProgramu(o));
    ASSERT_TRUE(zapiszKsiazke(ksiazka, wiersze(3)));
    const QString pdf = katalog.sciezka("ksiazka.pdf");
    ASSERT_EQ(uruchom(podstawa() + QStringList{"--register", "--pdf", pdf}), 0)
        << bledy.toStdString();
    const QString n = QString::number(nadawca);
    // Row 2 has no addressee and is not recorded.
    EXPECT_EQ(wpisy(),
              (QStringList{QString::fromUtf8("101|%1|przesyłka polecona|5,00|R-00001 ").arg(n),
                           QString::fromUtf8("103|%1|przesyłka polecona||R-00003 ").arg(n)}));
    EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
}

TEST_F(DrukKsiazkiWsadowy, BuiltProgramTakesTheMode)
{
    // The built program, started with DISPLAY removed, must reach the book mode and refuse sender
    // 999 with exit 2 and exactly that message on its error stream.
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.remove("DISPLAY");
    program.setProcessEnvironment(srodowisko);
    program.start(PROGRAM_VELKORA,
                  {"--data-dir", katalog.katalog(), "--print-book", ksiazka, "--sender", "999"});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()).trimmed(),
              "Nieznany nadawca nr 999.");
}

} // namespace
