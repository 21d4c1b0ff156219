// Addressees in and out of CSV files: the window-less import over a table of files, nothing
// written on a refusal, and a group written and read back as the same records.
#include "KatalogTestowy.h"
#include "baza/AdresaciCsv.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "csv/CsvWsadowy.h"
#include "dispatch/PlikKsiazki.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace velkora::csv;

namespace {

// Reused by the "editor captions" import case and by the round trip, where it has to survive
// export and import unchanged.
const char* const kKonto = "61 1090 1014 0000 0712 1981 2874"; // right check digits
// Differs from kKonto only in its last digit, so its check digits fail and the "bad account" case
// is refused at row 2.
const char* const kZleKonto = "61 1090 1014 0000 0712 1981 2875";

// Each test gets its own KatalogTestowy folder and a connection over it; SetUp leaves one group
// with one addressee, and the tests count, compare and remove records against that starting state.
class Csv : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the addressee and group tables are opened, which is all the import and export here
        // touch.
        ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy}));
        // The id of group KLIENCI; the cases that use --group pass it, and the cases that use
        // --new-group expect it to be the only group afterwards.
        grupa = *baza::dodajGrupe(polaczenie.db(), "KLIENCI");
        core::RekordAdresowy r;
        r.Grupa = grupa;
        // The "duplicate of the group" cases repeat exactly this Firma, postal code and city, so
        // the import finds this record as its duplicate.
        r.Firma = QString::fromUtf8("Żółw S.A.");
        r.Kod_pocztowy = "00-950";
        r.Miasto = "Warszawa";
        ASSERT_TRUE(baza::dodajRekord(polaczenie.db(), baza::Tabela::Adresat, r));
    }

    // Collects the group's records in the order przegladajAdresatowGrupy visits them; the callback
    // returns true for each one. The tests count records before and after a run and index them by
    // position, so they rely on that order staying the same between calls.
    QList<core::RekordAdresowy> adresaci(qint64 g)
    {
        QList<core::RekordAdresowy> n;
        baza::przegladajAdresatowGrupy(polaczenie.db(), g, [&](const core::RekordAdresowy& r) {
            n << r;
            return true;
        });
        return n;
    }

    // Runs csvWsadowo as the command line would: the program name and --data-dir of this test's
    // folder come first, then the given arguments. Both streams are captured and copied out only
    // when a pointer is given. The tests expect 0 for a finished run, 1 for a refused file and 2
    // for bad arguments.
    int uruchom(const QStringList& argumenty, QString* wyjscie = nullptr, QString* bledy = nullptr)
    {
        QString w, b;
        QTextStream sw(&w), sb(&b);
        const int kod =
            csvWsadowo(QStringList{"Velkora", "--data-dir", katalog.katalog()} + argumenty, sw, sb);
        if (wyjscie)
            *wyjscie = w;
        if (bledy)
            *bledy = b;
        return kod;
    }

    // Every call writes to the same wejscie.csv and truncates it, so each case reads only its own
    // bytes. EXPECT_TRUE is used because ASSERT_TRUE cannot appear in a function that returns a
    // value.
    QString plik(const QByteArray& dane)
    {
        const QString p = katalog.sciezka("wejscie.csv");
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dane);
        return p;
    }

    KatalogTestowy katalog;
    baza::Polaczenie polaczenie{"test_csv"};
    qint64 grupa = 0;
};

// With bom set, the UTF-8 byte-order mark EF BB BF goes in front of the text.
QByteArray utf8(const char* s, bool bom = false)
{
    return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + QByteArray(s);
}

// Encodes the same Polish text as windows-1250 and adds no mark, so the encoding is left for the
// import to work out; no case passes --encoding.
QByteArray cp1250(const char* s)
{
    QStringEncoder e("windows-1250");
    return e.encode(QString::fromUtf8(s));
}

// Each case writes its bytes to a file and imports them into KLIENCI. The exit code, the count of
// new addressees and a fragment of the report are checked. A refused file adds nothing at all,
// even when only its last row is bad, as in "bad NIP".
TEST_F(Csv, ImportsTheRowsOrRefusesTheWholeFile)
{
    const struct {
        const char* nazwa;
        QByteArray dane;
        QStringList opcje;
        int kod;
        // Zero for every refusal, and also for a duplicate that was skipped without
        // --allow-duplicates.
        int dodane;        // new addressees in the group after the run
        const char* tekst; // on standard error (refusal) or standard output (done)
    } przypadki[] = {
        {"utf-8 ;",
         utf8("Firma;Kod_pocztowy;Miasto\r\nŁódzka Sp.;90-001;Łódź\r\n"),
         {},
         0,
         1,
         "Dodano: 1"},
        {"utf-8 BOM ,", utf8("Firma,Miasto\nA,Kraków\nB,Gdańsk\n", true), {}, 0, 2, "Dodano: 2"},
        {"windows-1250 tab",
         cp1250("Nazwisko\tImię\tMiejscowość\nŻak\tŁucja\tŚrem\n"),
         {},
         0,
         1,
         "Dodano: 1"},
        {"quoted separator, quote, line break",
         utf8("Firma;Inne\r\n\"A; B\";\"rzekł \"\"tak\"\"\r\ndruga linia\"\r\n"),
         {},
         0,
         1,
         "Dodano: 1"},
        {"editor captions",
         utf8("Firma . . .;Kod pocztowy;Numer rachunku\nX;30-001;") + kKonto + "\n",
         {},
         0,
         1,
         "Dodano: 1"},
        {"forced separator",
         utf8("Firma,Miasto;x\nA,B;C\n"),
         {"--separator", ","},
         1,
         0,
         "Nieznana kolumna"},
        {"duplicate of the group",
         utf8("Firma;Kod_pocztowy;Miasto\nŻółw S.A.;00-950;Warszawa\n"),
         {},
         0,
         0,
         "Powtórzonych: 1"},
        {"duplicate allowed",
         utf8("Firma;Kod_pocztowy;Miasto\nŻółw S.A.;00-950;Warszawa\n"),
         {"--allow-duplicates"},
         0,
         1,
         "Dodano: 1"},
        {"missing column",
         utf8("Firma;Miasto\nA;Kraków\nB\n"),
         {},
         1,
         0,
         "Wiersz 3: wiersz ma 1 kolumn, a powinien mieć 2"},
        {"missing column skipped",
         utf8("Firma;Miasto\nA;Kraków\nB\n"),
         {"--skip-bad"},
         0,
         1,
         "Pominięto błędnych: 1"},
        {"no name column", utf8("Miasto;Ulica\nKraków;Długa\n"), {}, 1, 0, "Brak kolumny"},
        {"unknown column", utf8("Firma;Faks\nA;1\n"), {}, 1, 0, "Nieznana kolumna „Faks”"},
        {"bad NIP",
         utf8("Firma;NIP\nA;526-000-12-46\nB;123-456-78-90\n"),
         {},
         1,
         0,
         "Wiersz 3: NIP jest niepoprawny"},
        {"bad account",
         utf8("Firma;Rachunek\nA;") + kZleKonto + "\n",
         {},
         1,
         0,
         "Wiersz 2: numer rachunku ma złe cyfry kontrolne"},
        {"bad postal code",
         utf8("Firma;Kod_pocztowy\nA;00950\n"),
         {},
         1,
         0,
         "kod pocztowy nie ma postaci NN-NNN"},
        {"foreign postal code",
         utf8("Firma;Kod_pocztowy;Panstwo\nA;10115;Niemcy\n"),
         {},
         0,
         1,
         "Dodano: 1"},
        {"over-long field",
         utf8("Imie;Nazwisko\n") + QByteArray(21, 'x') + ";Y\n",
         {},
         1,
         0,
         "pole „Imię” ma 21 znaków (najwięcej 20)"},
        {"empty file", {}, {}, 1, 0, "Plik jest pusty."},
        {"binary file",
         QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         {},
         1,
         0,
         "nie jest plikiem tekstowym"},
        {"unclosed quote", utf8("Firma\n\"A\n"), {}, 1, 0, "niezamknięty cudzysłów"},
    };
    // The group's size is taken fresh for each case, so a case that failed to clean up does not
    // shift the counts of later cases.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int przed = int(adresaci(grupa).size());
        QString wyjscie, bledy;
        EXPECT_EQ(
            uruchom(QStringList{"--import-csv", plik(p.dane), "--group", QString::number(grupa)} +
                        p.opcje,
                    &wyjscie, &bledy),
            p.kod)
            << bledy.toStdString();
        // A finished run reports on standard output and a refused one on standard error; the
        // stream is chosen by the expected code. Both are printed on failure.
        EXPECT_TRUE((p.kod == 0 ? wyjscie : bledy).contains(QString::fromUtf8(p.tekst)))
            << wyjscie.toStdString() << bledy.toStdString();
        EXPECT_EQ(adresaci(grupa).size(), przed + p.dodane);
        // Rows added are removed again, so the duplicate check in later cases sees only the SetUp
        // record. The loop starts at przed, which assumes the new records come after the old ones
        // in the walk.
        if (p.kod == 0 && p.dodane > 0) {
            // Drop what was added so the next case starts from the same group.
            const auto po = adresaci(grupa);
            for (qsizetype i = przed; i < po.size(); ++i)
                ASSERT_TRUE(baza::usunRekord(polaczenie.db(), baza::Tabela::Adresat, po[i].ID));
        }
    }
}

// NIP "1" fails validation, so the file is refused. The group named by --new-group must not have
// been created: idGrupy gives 0 for it and KLIENCI is still the only group.
TEST_F(Csv, ARefusedFileMakesNoNewGroup)
{
    EXPECT_EQ(uruchom({"--import-csv", plik(utf8("Firma;NIP\nA;1\n")), "--new-group", "ODRZUCONA"}),
              1);
    EXPECT_EQ(baza::idGrupy(polaczenie.db(), "ODRZUCONA"), 0);
    EXPECT_EQ(baza::wczytajGrupy(polaczenie.db(), false).size(), 1);
}

// The group is created as "nowa" but looked up as "NOWA", because names are stored in upper case,
// as the "klienci" case below also shows. A quoted field keeps its separator and CRLF, and a
// doubled quote turns into one; a quote inside an unquoted field stays as it is.
TEST_F(Csv, ReadsTheTextOfBothEncodingsAndQuotedFields)
{
    ASSERT_EQ(uruchom({"--import-csv",
                       plik(cp1250("Firma;Inne\r\nZakład \"Ś\";\"a;b\r\n\"\"c\"\"\"\r\n")),
                       "--new-group", "nowa"}),
              0);
    const qint64 nowa = baza::idGrupy(polaczenie.db(), "NOWA");
    const auto r = adresaci(nowa);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Firma, QString::fromUtf8("Zakład \"Ś\""));
    EXPECT_EQ(r[0].Inne, QString::fromUtf8("a;b\r\n\"c\""));
}

// Each case must exit with 2 and name its problem. The checks after the loop (one group, no x.csv)
// show that no run touched the database or wrote a file. The last case gives --group and is still
// answered with the message that asks for one of the two export sources.
TEST_F(Csv, RefusesBadArgumentsBeforeTouchingAnything)
{
    const QString f = plik(utf8("Firma\nA\n"));
    const struct {
        QStringList argumenty;
        const char* tekst;
    } przypadki[] = {
        {{"--import-csv", f}, "Podaj albo --group NUMER, albo --new-group NAZWA."},
        {{"--import-csv", f, "--group", "999"}, "Grupa nr 999 nie istnieje."},
        {{"--import-csv", f, "--new-group", "klienci"}, "Grupa \"KLIENCI\" już istnieje"},
        {{"--import-csv", f, "--new-group", " ab "}, "min. 3 znaków"},
        {{"--import-csv", f, "--group", "1", "--separator", "|"}, "Błędny separator"},
        {{"--import-csv", f, "--group", "1", "--encoding", "latin1"}, "Błędne kodowanie"},
        {{"--import-csv", katalog.sciezka("brak.csv"), "--group", "1"}, "brak.csv"},
        {{"--export-csv", katalog.sciezka("brak/x.csv"), "--group", "1"}, "brak"},
        {{"--export-csv", katalog.sciezka("x.csv"), "--group", "1", "--skip-bad"},
         "Podaj albo --group NUMER, albo --print-book"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        QString bledy;
        EXPECT_EQ(uruchom(p.argumenty, nullptr, &bledy), 2);
        EXPECT_TRUE(bledy.contains(QString::fromUtf8(p.tekst))) << bledy.toStdString();
    }
    EXPECT_EQ(baza::wczytajGrupy(polaczenie.db(), false).size(), 1);
    EXPECT_FALSE(QFile::exists(katalog.sciezka("x.csv")));
}

// Round trip: every text column gets "ą" plus its index, then a few fields are given values that a
// spreadsheet or the CSV quoting could change. The group is exported, imported into the new group
// KOPIA and compared record by record. ID and Grupa are copied over first, because they must
// differ between the groups.
TEST_F(Csv, GroupToFileToNewGroupGivesTheSameRecords)
{
    core::RekordAdresowy r;
    r.Grupa = grupa;
    for (int i = 0; i < core::RekordAdresowy::kolumnyTekstowe().size(); ++i)
        r.tekst(i) = QString::fromUtf8("ą%1").arg(i);
    r.NIP = "526-000-12-46";
    r.Kod_pocztowy = "00-001";
    r.Rachunek = kKonto;
    // The export writes it with a leading apostrophe, as checked at 641, and the import has to
    // remove that apostrophe again.
    r.Firma = "=SUMA(A1:A9)";    // would run as a formula
    r.Inne = "-; \"x\"\r\nnext"; // a minus, a separator, quotes and a line break
    r.Telefon = "'+48 22";       // an apostrophe the file adds must not be lost or doubled
    ASSERT_TRUE(baza::dodajRekord(polaczenie.db(), baza::Tabela::Adresat, r));

    const QString f = katalog.sciezka("grupa.csv");
    QString wyjscie;
    ASSERT_EQ(uruchom({"--export-csv", f, "--group", QString::number(grupa)}, &wyjscie), 0);
    EXPECT_TRUE(wyjscie.contains("grupa.csv"));
    QFile plikCsv(f);
    ASSERT_TRUE(plikCsv.open(QIODevice::ReadOnly));
    const QByteArray dane = plikCsv.readAll();
    EXPECT_TRUE(dane.startsWith("\xEF\xBB\xBFStanowisko;Imie;"));
    EXPECT_TRUE(dane.contains(";'=SUMA(A1:A9);"));

    QString bledy;
    ASSERT_EQ(uruchom({"--import-csv", f, "--new-group", "Kopia"}, nullptr, &bledy), 0)
        << bledy.toStdString();
    // KLIENCI holds both the SetUp record and this one, so the comparison covers two records and
    // relies on both walks returning them in the same order.
    auto przed = adresaci(grupa);
    auto po = adresaci(baza::idGrupy(polaczenie.db(), "KOPIA"));
    ASSERT_EQ(po.size(), przed.size());
    for (qsizetype i = 0; i < po.size(); ++i) {
        po[i].ID = przed[i].ID;
        po[i].Grupa = przed[i].Grupa;
        EXPECT_EQ(po[i], przed[i]) << i;
    }
}

// One row is written with zapiszKsiazke and exported. The expected text shows the byte-order mark,
// CRLF line ends, an empty Pobranie field, the apostrophe before "=ZPO", and the id "00000042"
// written as 42.
TEST_F(Csv, DispatchBookAsCsvAndADamagedBookWritesNothing)
{
    using namespace velkora::ksiazka;
    Wiersz w;
    w[kAdresat] = QString::fromUtf8("Żak Anna");
    w[kMiasto] = "90-113 Łódź";
    w[kWartosc] = "1234,5";
    w[kPobranie] = "";
    w[kUwagi] = "=ZPO";
    w[kNrNadawczy] = "00659007734101234567";
    w[kOplata] = "8,50";
    w[kMasa] = "0,350";
    w[kId] = "00000042";
    const QString kn = katalog.sciezka("ksiazka.kn");
    ASSERT_TRUE(zapiszKsiazke(kn, {w}));
    const QString f = katalog.sciezka("ksiazka.csv");
    ASSERT_EQ(uruchom({"--export-csv", f, "--print-book", kn}), 0);
    QFile plikCsv(f);
    ASSERT_TRUE(plikCsv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(plikCsv.readAll()),
              QString::fromUtf8("\uFEFFAdresat;Miasto, poczta;Wartość;Pobranie;Uwagi;Nr nadawczy;"
                                "Opłata;Masa;ID adresata\r\nŻak Anna;90-113 Łódź;1234,5;;'=ZPO;"
                                "00659007734101234567;8,50;0,350;42\r\n"));
    plikCsv.close();

    // A short line appended to the book damages it. The export is then refused with code 1, its
    // message contains "2", and no uszkodzona.csv is left behind.
    QFile uszkodzona(kn);
    ASSERT_TRUE(uszkodzona.open(QIODevice::Append));
    uszkodzona.write("za krotka linia\r\n");
    uszkodzona.close();
    const QString g = katalog.sciezka("uszkodzona.csv");
    QString bledy;
    EXPECT_EQ(uruchom({"--export-csv", g, "--print-book", kn}, nullptr, &bledy), 1);
    EXPECT_TRUE(bledy.contains("2")) << bledy.toStdString();
    EXPECT_FALSE(QFile::exists(g));
}

} // namespace
