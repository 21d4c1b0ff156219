// The listing: title and subtitle from the filters, numbering, page breaks with growing lines,
// and the run without a window.
#include "FiltryOkna.h"
#include "Poppler.h"
#include "RejestrTestowy.h"
#include "ZestawienieWsadowe.h"
#include "ZrodloZestawienia.h"
#include "core/KatalogDanych.h"
#include "raport/Jednostki.h"

#include <QDir>
#include <QTemporaryDir>

using namespace vivurid;

namespace {

TEST(Zestawienie, TitleAndSubtitleFollowTheFilters)
{
    // The sender line holds 130 N's, 10 spaces and a number. The title keeps only the 130 N's.
    const QString linia = QString(130, 'N') + QString(10, ' ') + "00000003";
    const Okres styczen{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    struct Przypadek {
        NaglowekZestawienia n;
        QString tytul, podtytul;
    };
    // A period alone gives a subtitle with a leading space. A kind goes before the period text,
    // and a kind alone is the whole subtitle.
    const Przypadek przypadki[] = {
        {{}, "Zestawienie wysyłek", ""},
        {{.liniaNadawcy = linia}, "Zestawienie wysyłek : " + QString(130, 'N'), ""},
        {{.okres = styczen}, "Zestawienie wysyłek", " za okres od 2024.01.01 do 2024.01.31"},
        {{.rodzaj = "Przelew", .okres = styczen},
         "Zestawienie wysyłek",
         "Przelew za okres od 2024.01.01 do 2024.01.31"},
        {{.rodzaj = "Przelew"}, "Zestawienie wysyłek", "Przelew"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(tytulZestawienia(p.n), QString::fromUtf8(p.tytul.toUtf8()));
        EXPECT_EQ(podtytulZestawienia(p.n), p.podtytul);
    }
}

TEST(Zestawienie, EntryNumbersHaveSixDigits)
{
    EXPECT_EQ(numerWpisu(123), "000123");
    EXPECT_EQ(numerWpisu(0), "000000");
    // Numbers longer than six digits are not cut.
    EXPECT_EQ(numerWpisu(1234567), "1234567");
}

// Builds n rows numbered n down to 1. When dlugieCo is nonzero, rows 0, dlugieCo, 2·dlugieCo and
// so on get long notes, and 0 gives none.
std::vector<Przesylka> wiersze(int n, int dlugieCo = 0)
{
    std::vector<Przesylka> w;
    for (int i = 0; i < n; ++i) {
        Przesylka p;
        p.ID_1 = n - i;
        p.Data = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
        p.Nazwa = "Firma " + QString::number(i);
        p.Miasto = "Opole";
        p.Zdarzenie = "Przelew";
        p.Kwota = "1,00";
        p.Uwagi = dlugieCo && i % dlugieCo == 0
                      ? QString("bardzo długie uwagi do przesyłki ").repeated(6)
                      : QString("krótko");
        w.push_back(p);
    }
    return w;
}

// Tops of the detail lines of a page (their number column), in mm.
QList<double> gory(const raport::Strona& s)
{
    // Collects the top of each QRDBText1 item, converted to millimetres.
    QList<double> y;
    for (const raport::Element& e : s.elementy())
        if (e.nazwa == "QRDBText1")
            y << raport::naMm(e.jako<raport::Tekst>()->ramka.top());
    return y;
}

TEST(Zestawienie, LongListingBreaksPagesWithTheHeaderOnEach)
{
    const raport::Raport r = zestawienie({}, wiersze(100));
    // 174.9 mm of details per page, 5.8 mm a line: 30 lines a page.
    ASSERT_EQ(r.strony.size(), 4u);
    int linie = 0;
    for (const raport::Strona& s : r.strony) {
        EXPECT_EQ(s.orientacja(), QPageLayout::Landscape);
        ASSERT_NE(s.znajdz<raport::Tekst>("QRLabel1"), nullptr);
        EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel1")->tresc, kZestawienie);
        const QList<double> y = gory(s);
        ASSERT_FALSE(y.isEmpty());
        // On every page the first line's top is 26.2 mm (10 + 15.1 + 1.1).
        EXPECT_NEAR(y.front(), 10 + 15.1 + 1.1, 0.01);
        // The last line's bottom, its top minus 1.1 plus 5.8, must stay within 200 mm.
        EXPECT_LE(y.back() - 1.1 + 5.8, 200.01);
        linie += int(y.size());
    }
    // 100 rows at 30 a page split 30, 30, 30 and 10 over the 4 pages.
    EXPECT_EQ(gory(r.strony[0]).size(), 30);
    EXPECT_EQ(linie, 100);
    // The first number is 000100 because wiersze numbers rows from n downwards.
    EXPECT_EQ(r.strony[0].znajdz<raport::Tekst>("QRDBText1")->tresc, "000100");
}

TEST(Zestawienie, LongNotesGrowTheirLineAndPushTheNextDown)
{
    const raport::Raport r = zestawienie({}, wiersze(40, 2));
    const QList<double> y = gory(r.strony[0]);
    ASSERT_GE(y.size(), 3);
    // With dlugieCo 2, row 0 has long notes and row 1 is short. The first gap therefore exceeds
    // 6.8 mm, and the next gap is one plain line of 5.8 mm.
    EXPECT_GT(y[1] - y[0], 5.8 + 1); // the grown line
    EXPECT_NEAR(y[2] - y[1], 5.8, 0.01);
    EXPECT_GT(r.strony.size(), 1u);
}

TEST(Zestawienie, AnEmptyListIsOnePageWithItsHeader)
{
    const raport::Raport r = zestawienie({}, {});
    ASSERT_EQ(r.strony.size(), 1u);
    EXPECT_TRUE(gory(r.strony[0]).isEmpty());
    // An empty list still gets its one page, with the QRLabel9 item and no detail lines.
    EXPECT_NE(r.strony[0].znajdz<raport::Tekst>("QRLabel9"), nullptr);
}

TEST(ZestawienieWsadowe, BadArgumentsAreRefused)
{
    const QDir start = QDir::temp();
    // Each list must be refused with kBladArgumentow. The cases include --from without --to, a
    // reversed or misformatted range, --in without --phrase, an unknown scope, --kind with no
    // value, an unknown option and a repeated --pdf.
    const QStringList zle[] = {
        {"--data-dir", "d", "--pdf", "a.pdf"},             // no --listing
        {"--listing", "--data-dir", "d"},                  // no output
        {"--listing", "--pdf", "a.pdf", "--printer", "P"}, // both outputs
        {"--listing", "--pdf", "a.pdf", "--sender", "x"},
        {"--listing", "--pdf", "a.pdf", "--addressee", "-3"},
        {"--listing", "--pdf", "a.pdf", "--from", "2024-01-01"},
        {"--listing", "--pdf", "a.pdf", "--from", "2024-02-01", "--to", "2024-01-01"},
        {"--listing", "--pdf", "a.pdf", "--from", "1.1.2024", "--to", "2024-01-31"},
        {"--listing", "--pdf", "a.pdf", "--in", "nazwa"},
        {"--listing", "--pdf", "a.pdf", "--phrase", "X", "--in", "gdzies"},
        {"--listing", "--pdf", "a.pdf", "--kind"},
        {"--listing", "--pdf", "a.pdf", "--colour", "red"},
        {"--listing", "--pdf", "a.pdf", "--pdf", "b.pdf"},
        {"--listing", "--pdf", "a.pdf", "--export-csv", "a.csv"}, // two outputs
    };
    for (const QStringList& a : zle) {
        SCOPED_TRACE(a.join(' ').toStdString());
        // "Vivurid" is put in front as the program's own name, in the first argument's place.
        const auto w = czytajArgumentyZestawienia(QStringList{"Vivurid"} + a, start);
        ASSERT_TRUE(std::holds_alternative<BladZestawienia>(w));
        EXPECT_EQ(std::get<BladZestawienia>(w).kod, kBladArgumentow);
    }
    const auto w = czytajArgumentyZestawienia({"Vivurid", "--data-dir", "d", "--listing",
                                               "--sender", "4", "--kind", "Przelew", "--from",
                                               "2024-01-01", "--to", "2024-01-31", "--phrase",
                                               "łódź", "--in", "adres", "--pdf", "x/a.pdf"},
                                              start);
    ASSERT_TRUE(std::holds_alternative<ArgumentyZestawienia>(w));
    const auto& a = std::get<ArgumentyZestawienia>(w);
    // Relative paths are resolved against `start`.
    EXPECT_EQ(a.katalog, start.absoluteFilePath("d"));
    EXPECT_EQ(a.pdf, start.absoluteFilePath("x/a.pdf"));
    EXPECT_EQ(a.filtry.nadawca, 4);
    // The phrase is kept upper-case: "łódź" becomes "ŁÓDŹ".
    EXPECT_EQ(a.filtry.fraza, QString::fromUtf8("ŁÓDŹ"));
    EXPECT_EQ(a.filtry.zakres, ZakresFrazy::Adres);
    // Without --data-dir the directory the window would use, not the one the command started in.
    const auto bez = czytajArgumentyZestawienia({"Vivurid", "--listing", "--pdf", "a.pdf"}, start);
    ASSERT_TRUE(std::holds_alternative<ArgumentyZestawienia>(bez));
    EXPECT_EQ(std::get<ArgumentyZestawienia>(bez).katalog,
              QDir::cleanPath(core::katalogDomyslny()));
}

class Wsadowe : public RejestrTestowy {};

TEST_F(Wsadowe, ListingToPdfWithTheFiltersAndExitCodes)
{
    POMIN_BEZ_POPPLERA();
    // The test expects a kBladArgumentow or 0 exit code from drukujZestawienie.
    const qint64 n = osoba(baza::Tabela::Nadawca, "Biuro Bilans");
    const qint64 a = osoba(baza::Tabela::Adresat, QString::fromUtf8("Żabka"), "", "", "Opole");
    const qint64 b = osoba(baza::Tabela::Adresat, "Inna", "", "", "Kielce");
    wpis(a, n, QDateTime(QDate(2024, 1, 31), QTime(23, 0)), "Przelew");
    // The two entries fall on either side of midnight at the end of January. Only Żabka's is in
    // range, so Kielce must not appear in the PDF text.
    wpis(b, n, QDateTime(QDate(2024, 2, 1), QTime(1, 0)), "Przelew");
    const QString katalogDanych = katalog.katalog();
    const QString stary = QDir::currentPath();
    // The data directory becomes the current directory, so "." and the relative PDF names resolve
    // there. The old directory is restored right after the three runs, before any check.
    QDir::setCurrent(katalogDanych);
    QString wy, bl;
    QTextStream wyjscie(&wy), bledy(&bl);
    const int kod = drukujZestawienie({"Vivurid", "--data-dir", ".", "--listing", "--sender",
                                       QString::number(n), "--from", "2024-01-01", "--to",
                                       "2024-01-31", "--pdf", "styczen.pdf"},
                                      wyjscie, bledy);
    // Sender 77 does not exist: the exit code is kBladArgumentow, the error stream names it, and
    // no x.pdf is written.
    const int nieznany = drukujZestawienie(
        {"Vivurid", "--listing", "--data-dir", ".", "--sender", "77", "--pdf", "x.pdf"}, wyjscie,
        bledy);
    // A data directory that does not exist is refused with the same code.
    const int bezBaz = drukujZestawienie(
        {"Vivurid", "--listing", "--data-dir", "nie-ma", "--pdf", "x.pdf"}, wyjscie, bledy);
    QDir::setCurrent(stary);
    EXPECT_EQ(kod, 0) << bl.toStdString();
    EXPECT_EQ(nieznany, kBladArgumentow);
    EXPECT_EQ(bezBaz, kBladArgumentow);
    EXPECT_TRUE(bl.contains("Nieznany nadawca nr 77."));
    const QString pdf = QDir(katalogDanych).filePath("styczen.pdf");
    // Standard output starts with the native path of the PDF written.
    EXPECT_TRUE(wy.startsWith(QDir::toNativeSeparators(pdf)));
    EXPECT_FALSE(QFile::exists(QDir(katalogDanych).filePath("x.pdf")));
    const QString t = poppler::tekst(pdf);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Zestawienie wysyłek : Biuro Bilans")));
    EXPECT_TRUE(t.contains("za okres od 2024.01.01 do 2024.01.31"));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Żabka")));
    EXPECT_FALSE(t.contains("Kielce"));
}

TEST_F(Wsadowe, ListAsCsvWithTheFiltersPlainAmountsAndNoFormulas)
{
    const qint64 n = osoba(baza::Tabela::Nadawca, "Biuro Bilans");
    // The firm, the amount and the notes begin with = or -. In the expected CSV such text cells
    // get a leading apostrophe, and the amount is written as the plain number 1234,50.
    const qint64 a = osoba(baza::Tabela::Adresat, QString::fromUtf8("=Żabka"), "", "", "Opole");
    const qint64 b = osoba(baza::Tabela::Adresat, "Inna", "", "", "Kielce");
    baza::WpisRejestru w;
    w.ID_adresat = a, w.ID_nadawca = n, w.Data = QDateTime(QDate(2024, 1, 31), QTime(23, 5, 7));
    w.Zdarzenie = "Przelew", w.Kwota = "=1234,5", w.Uwagi = QString::fromUtf8("-rata; \"1\"");
    const qint64 nr = *baza::dodajWpis(db(), w);
    wpis(b, n, QDateTime(QDate(2024, 2, 1), QTime(1, 0)), "Przelew");
    const QString csv = katalog.sciezka("styczen.csv");
    QString wy, bl;
    QTextStream wyjscie(&wy), bledy(&bl);
    ASSERT_EQ(drukujZestawienie({"Vivurid", "--data-dir", katalog.katalog(), "--listing",
                                 "--from", "2024-01-01", "--to", "2024-01-31", "--export-csv",
                                 csv},
                                wyjscie, bledy),
              0)
        << bl.toStdString();
    EXPECT_TRUE(wy.startsWith(QDir::toNativeSeparators(csv)));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected file starts with a byte order mark, uses semicolons and CR LF, and writes the
    // date as dd.mm.yyyy with the time in its own column. The notes contain a semicolon and
    // quotes, so they are quoted with doubled quotes. Only the January entry is listed.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QString::fromUtf8("\uFEFFIndeks;Data;Godzina;Firma/Nazwisko, imię;Miejscowość;"
                                "Typ przesyłki;Kwota;Uwagi\r\n%1;31.01.2024;23:05:07;'=Żabka;"
                                "Opole;Przelew;1234,50;\"'-rata; \"\"1\"\"\"\r\n")
                  .arg(nr));
}

// The texts of every item of a page, in drawing order.
QStringList teksty(const raport::Strona& s)
{
    QStringList t;
    for (const raport::Element& e : s.elementy())
        if (const auto* tekst = e.jako<raport::Tekst>())
            t << e.nazwa + "=" + tekst->tresc + QString::number(tekst->ramka.top());
    return t;
}

TEST_F(Wsadowe, PageSourceGivesTheListingsPagesAndCancelLeavesNoFile)
{
    const qint64 n = osoba(baza::Tabela::Nadawca, "Biuro Bilans");
    const qint64 a = osoba(baza::Tabela::Adresat, "Firma", "", "", "Opole");
    // 300 entries over 90 days, every seventh with long notes, so pages hold different numbers of
    // lines.
    for (int i = 0; i < 300; ++i)
        wpis(a, n, QDateTime(QDate(2024, 1, 1).addDays(i % 90), QTime(10, 0)), "Przelew",
             i % 7 == 0 ? QString("bardzo długie uwagi do przesyłki ").repeated(5) : QString());
    const Filtry f;
    const NaglowekZestawienia naglowek;
    const auto wszystkie = wczytajPrzesylki(db(), f);
    ASSERT_TRUE(wszystkie);
    const raport::Raport calosc = zestawienie(naglowek, *wszystkie);

    std::vector<raport::Strona> strumien;
    // stronyZestawienia returns a callable that hands each page to the callback, and the callback
    // returns true to go on. The streamed pages must match, one for one, the pages built from the
    // whole list at once.
    const raport::Wynik w = stronyZestawienia(db(), f, naglowek)([&](const raport::Strona& s) {
        strumien.push_back(s);
        return true;
    });
    ASSERT_TRUE(w.udany) << w.blad.toStdString();
    ASSERT_GT(calosc.strony.size(), 5u);
    ASSERT_EQ(strumien.size(), calosc.strony.size());
    for (size_t i = 0; i < strumien.size(); ++i)
        EXPECT_EQ(teksty(strumien[i]), teksty(calosc.strony[i])) << "page " << i + 1;

    // Any page alone from the index, as the preview makes only the pages it shows.
    IndeksZestawienia indeks;
    // After indexing, single pages are built in a scattered order (last, first, fourth) and
    // compared with the same pages of the full listing.
    ASSERT_TRUE(indeksujZestawienie(db(), f, naglowek, indeks).udany);
    ASSERT_EQ(size_t(indeks.stron()), calosc.strony.size());
    for (int i : {int(calosc.strony.size()) - 1, 0, 3})
        EXPECT_EQ(teksty(stronaZestawienia(db(), f, naglowek, indeks, i)),
                  teksty(calosc.strony[size_t(i)]))
            << "page " << i + 1;

    // Cancelled half way: the file that stood there stays, and no other is left beside it.
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("zestawienie.pdf");
    // The callback passed to stronyZestawienia returns false once its argument reaches 150. Saving
    // then fails with kPrzerwane, and the directory is left with no file.
    const raport::Wynik przerwany = raport::zapiszPdfStronami(
        kZestawienie, stronyZestawienia(db(), f, naglowek, [](qint64 w) { return w < 150; }), pdf);
    EXPECT_FALSE(przerwany.udany);
    EXPECT_TRUE(przerwany.blad.contains(kPrzerwane)) << przerwany.blad.toStdString();
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
