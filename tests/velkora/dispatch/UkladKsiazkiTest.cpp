// The printed book's sheet: every fixed and variable item at its millimetre place in both
// copies, the running totals across pages, the size rules, the weight split, the column swap,
// the working copies' sender line and the blanked lower copy.
#include "dispatch/UkladKsiazki.h"

#include "Poppler.h"
#include "raport/Eksport.h"
#include "raport/Jednostki.h"
#include "raport/Renderer.h"
#include "raport/UkladTekstu.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using raport::Linia;
using raport::naMm;
using raport::Poziomo;
using raport::Strona;
using raport::Tekst;

namespace {

// Tolerance in millimetres for every position and size compared after naMm.
constexpr double kTol = 0.05; // mm

// Every row gets the place "Warszawa", so the place field is never empty.
Wiersz wiersz(const QString& adresat, const QString& wartosc = {}, const QString& oplata = {})
{
    Wiersz w;
    w[kAdresat] = adresat;
    w[kMiasto] = QStringLiteral("Warszawa");
    w[kWartosc] = wartosc;
    w[kOplata] = oplata;
    return w;
}

// Sets Lp to the ordinal that liczbaPorzadkowa gives for the 1-based position, "1." for the first
// row.
QList<Wiersz> numerowane(QList<Wiersz> w)
{
    for (int i = 0; i < w.size(); ++i)
        w[i][kLp] = liczbaPorzadkowa(i + 1);
    return w;
}

// Each row has value 1,00 and fee 0,50, so after n rows the totals are n,00 and n × 0,50.
QList<Wiersz> ksiazkaN(int n)
{
    QList<Wiersz> w;
    for (int i = 1; i <= n; ++i)
        w << wiersz(QStringLiteral("A%1").arg(i), QStringLiteral("1,00"), QStringLiteral("0,50"));
    return numerowane(w);
}

// Sender card: index 0 is the name, 1 the firm, 2 the street, 3 the postcode and city, and 6 the
// account number printed for working copy 2. Two copies go on the sheet unless a test turns that
// off.
UstawieniaWydrukuKsiazki ustawienia()
{
    UstawieniaWydrukuKsiazki u;
    u.kartaNadawcy = {"Jan Kowalski",
                      "Firma",
                      "ul. Polna 1",
                      "00-001 Warszawa",
                      "",
                      "Bank",
                      "12 3456",
                      "",
                      "",
                      "",
                      ""};
    u.dwieKopie = true;
    return u;
}

// A missing item fails the test once and returns a shared empty text, so the checks after it run
// on without touching a null pointer.
const Tekst& tekst(const Strona& s, const QString& nazwa)
{
    const Tekst* t = s.znajdz<Tekst>(nazwa);
    if (!t) {
        ADD_FAILURE() << "no text " << qPrintable(nazwa);
        static const Tekst brak;
        return brak;
    }
    return *t;
}

// dy is the lower copy's shift, and it is added to y only.
void wPolozeniu(const Strona& s, const QString& nazwa, double x, double y, double dy = 0)
{
    SCOPED_TRACE(qPrintable(nazwa));
    const Tekst& t = tekst(s, nazwa);
    EXPECT_NEAR(naMm(t.ramka.x()), x, kTol);
    EXPECT_NEAR(naMm(t.ramka.y()), y + dy, kTol);
}

// One fixed item: its name, its x and y in copy 0 in mm, its text and its size in points.
struct Polozenie {
    const char* nazwa;
    double x, y;
    const char* tresc;
    double punkty;
};

// Each fixed item is found under its copy-0 name and under the name nazwaWKopii gives for copy 1,
// whose y is kPrzesuniecieKopiiMm lower. Text, size and the Arial family must match in both
// copies.
TEST(UkladKsiazki, FixedTextsStandInBothCopies)
{
    const Polozenie napisy[] = {
        {"NumerKolumny1", 10.3, 15.6, "1", 7},
        {"NumerKolumny2", 29.4, 15.6, "2", 7},
        {"NumerKolumny3", 68.8, 15.6, "3", 7},
        {"NumerKolumny4", 94.2, 15.6, "4", 7},
        {"NumerKolumny5", 108.5, 15.6, "5", 7},
        {"NumerKolumny6", 123.3, 15.6, "6", 7},
        {"NumerKolumny7", 142.9, 15.6, "7", 7},
        {"NumerKolumny8", 163.0, 15.6, "8", 7},
        {"NumerKolumny9", 178.6, 15.6, "9", 7},
        {"NumerKolumny10", 193.4, 15.6, "10", 7},
        {"NaglowekLp", 9.5, 24.3, "Lp", 8},
        {"NaglowekAdresat", 21.2, 20.4, "A D R E S A T (imię i nazwisko lub nazwa)", 8},
        {"NaglowekMiejsce", 54.8, 21.7, "Dokładne miejsce doręczenia", 8},
        {"NaglowekWartosc", 89.4, 21.7, "Wartość", 8},
        {"JednostkaWartosc", 91.8, 28.0, "zł , gr", 8},
        {"NaglowekMasa", 106.1, 21.7, "Masa", 8},
        {"JednostkaKg", 104.8, 28.0, "kg", 8},
        {"JednostkaG", 112.7, 28.0, "g", 8},
        {"NaglowekWaskiej1", 120.9, 22.8, "Numer", 8},
        {"NaglowekWaskiej2", 118.3, 26.5, "nadawczy", 8},
        {"NaglowekSzerokiej", 132.0, 24.3, "Uwagi", 8}, // centred in its column
        {"NaglowekOplata", 159.3, 21.7, "Opłata", 8},
        {"JednostkaOplata", 160.1, 28.0, "zł , gr", 8},
        {"NaglowekPobranie", 173.0, 19.8, "Kwota pobrania", 8},
        {"JednostkaPobranie", 176.2, 28.0, "zł , gr", 8},
        {"NaglowekOplataPobranie", 188.9, 19.8, "Opłata za pobranie", 8},
        {"JednostkaOplataPobranie", 192.1, 28.0, "zł , gr", 8},
        {"ZPrzeniesienia1", 62.4, 33.1, "z przeniesienia :", 8},
        {"ZPrzeniesienia2", 129.1, 33.1, "z przeniesienia :", 8},
        {"DoPrzeniesienia", 60.3, 127.3, "Do przeniesienia :", 8},
        {"Zalacznik", 166.2, 4.8, "Załącznik nr .........................", 8},
    };
    // One row is enough, since the fixed texts do not depend on the rows.
    const Strona s = raportKsiazki(ksiazkaN(1), ustawienia(), "Velkora").strony.front();
    for (int kopia : {0, 1})
        for (const Polozenie& p : napisy) {
            const QString nazwa = nazwaWKopii(QString::fromLatin1(p.nazwa), kopia);
            wPolozeniu(s, nazwa, p.x, p.y, kopia * kPrzesuniecieKopiiMm);
            EXPECT_EQ(tekst(s, nazwa).tresc, QString::fromUtf8(p.tresc)) << qPrintable(nazwa);
            EXPECT_EQ(tekst(s, nazwa).czcionka.punkty, p.punkty) << qPrintable(nazwa);
            EXPECT_EQ(tekst(s, nazwa).czcionka.rodzina, "Arial");
        }
    const Tekst& opis = tekst(s, "OpisNadawcy");
    EXPECT_TRUE(
        opis.tresc.startsWith(QString::fromUtf8("Imię i nazwisko (nazwa) i adres nadawcy  ...")));
    wPolozeniu(s, "OpisNadawcy", 8.5, 10.1);
    // The attachment label is right-aligned in a box 36.5 mm wide, so it ends at 166.2 + 36.5 =
    // 202.7 mm.
    EXPECT_EQ(tekst(s, "Zalacznik").poziomo, Poziomo::Prawo);
    EXPECT_NEAR(naMm(tekst(s, "Zalacznik").ramka.right()), 166.2 + 36.5, kTol);
}

// A line's two ends in mm.
void odcinek(const Strona& s, const QString& nazwa, double x1, double y1, double x2, double y2)
{
    SCOPED_TRACE(qPrintable(nazwa));
    const Linia* l = s.znajdz<Linia>(nazwa);
    ASSERT_TRUE(l);
    EXPECT_NEAR(naMm(l->odcinek.x1()), x1, kTol);
    EXPECT_NEAR(naMm(l->odcinek.y1()), y1, kTol);
    EXPECT_NEAR(naMm(l->odcinek.x2()), x2, kTol);
    EXPECT_NEAR(naMm(l->odcinek.y2()), y2, kTol);
    EXPECT_EQ(l->pioro.kolor, QColor(Qt::black));
}

TEST(UkladKsiazki, FrameAndLinesInBothCopies)
{
    const Strona s = raportKsiazki(ksiazkaN(1), ustawienia(), "Velkora").strony.front();
    for (int kopia : {0, 1}) {
        const double d = kopia * kPrzesuniecieKopiiMm;
        const auto n = [&](const char* nazwa) { return nazwaWKopii(nazwa, kopia); };
        const raport::Prostokat* ramka = s.znajdz<raport::Prostokat>(n("Ramka"));
        ASSERT_TRUE(ramka);
        EXPECT_NEAR(naMm(ramka->ramka.x()), 7.9, kTol);
        EXPECT_NEAR(naMm(ramka->ramka.y()), 15.1 + d, kTol);
        EXPECT_NEAR(naMm(ramka->ramka.width()), 195.5, kTol);
        EXPECT_NEAR(naMm(ramka->ramka.height()), 108.0, kTol);
        const double poziome[] = {19.1, 32.3, 37.0, 46.0, 54.5,  63.0,
                                  71.4, 79.9, 88.4, 96.8, 105.3, 113.8};
        for (int i = 0; i < 12; ++i)
            odcinek(s, n(qPrintable(QStringLiteral("Pozioma%1").arg(i + 1))), 7.9, poziome[i] + d,
                    203.4, poziome[i] + d);
        // The third horizontal line is drawn with a wider pen than the second.
        EXPECT_GT(s.znajdz<Linia>(n("Pozioma3"))->pioro.szerokosc,
                  s.znajdz<Linia>(n("Pozioma2"))->pioro.szerokosc);
        struct {
            int nr;
            double x, y1, y2;
        } pionowe[] = {{1, 13.8, 15.1, 32.5},    {2, 13.8, 37.3, 123.1},   {3, 50.8, 15.1, 32.5},
                       {4, 50.8, 37.3, 123.1},   {5, 131.8, 15.1, 32.5},   {6, 131.8, 37.3, 123.1},
                       {7, 87.8, 15.3, 134.9},   {8, 102.7, 15.3, 134.9},  {9, 155.8, 15.3, 134.9},
                       {10, 171.4, 15.3, 134.9}, {11, 187.1, 15.3, 134.9}, {12, 117.5, 15.3, 122.7},
                       {13, 109.3, 27.3, 122.8}, {14, 202.9, 123.0, 134.9}};
        for (auto p : pionowe)
            odcinek(s, n(qPrintable(QStringLiteral("Pionowa%1").arg(p.nr))), p.x, p.y1 + d, p.x,
                    p.y2 + d);
        // Short horizontal segments: two at 27.0 mm inside the headings, and three at 134.7 mm,
        // below the frame's 123.1 mm bottom.
        struct {
            int nr;
            double y, x1, x2;
        } krotkie[] = {{1, 27.0, 88.1, 117.7},
                       {2, 27.0, 156.1, 203.2},
                       {3, 134.7, 51.6, 102.9},
                       {4, 134.7, 155.8, 171.9},
                       {5, 134.7, 187.1, 203.5}};
        for (auto k : krotkie)
            odcinek(s, n(qPrintable(QStringLiteral("Krotka%1").arg(k.nr))), k.x1, k.y + d, k.x2,
                    k.y + d);
    }
}

struct PoleRzedu {
    const char* nazwa;
    double x, y, szer; // y of row 0
    Poziomo poziomo;
};

TEST(UkladKsiazki, RowFieldsFollowThePitchInBothCopies)
{
    Wiersz w = wiersz("Jan Nowak", "10,00", "5,50");
    w[kPobranie] = "3,00";
    w[kUwagi] = "ZPO";
    w[kNrNadawczy] = "00017";
    w[kMasa] = "1,250";
    QList<Wiersz> wiersze;
    for (int i = 0; i < 10; ++i)
        wiersze << w;
    const Strona s = raportKsiazki(numerowane(wiersze), ustawienia(), "Velkora").strony.front();
    const PoleRzedu pola[] = {
        {"Lp", 11.4, 40.2, 2.4, Poziomo::Prawo},
        {"Adresat", 14.6, 38.9, 36.0, Poziomo::Lewo},
        {"Miejsce", 51.6, 38.9, 36.0, Poziomo::Lewo},
        {"Wartosc", 87.8, 40.2, 14.3, Poziomo::Prawo},
        {"Kg", 102.9, 40.2, 6.2, Poziomo::Prawo},
        {"G", 110.6, 40.2, 6.7, Poziomo::Lewo},
        {"Waska", 117.8, 40.2, 13.3, Poziomo::Prawo},
        {"Szeroka", 132.0, 38.6, 23.6, Poziomo::Srodek},
        {"Oplata", 154.5, 40.2, 15.9, Poziomo::Prawo},
        {"Pobranie", 171.7, 40.2, 14.3, Poziomo::Prawo},
        {"OplataPobranie", 186.3, 40.2, 15.9, Poziomo::Prawo},
    };
    for (int kopia : {0, 1})
        for (int k : {0, 1, 8})
            for (const PoleRzedu& p : pola) {
                const QString nazwa = nazwaWKopii(nazwaWiersza(p.nazwa, k), kopia);
                wPolozeniu(s, nazwa, p.x, p.y + k * 8.47, kopia * kPrzesuniecieKopiiMm);
                EXPECT_NEAR(naMm(tekst(s, nazwa).ramka.width()), p.szer, kTol) << qPrintable(nazwa);
                EXPECT_EQ(tekst(s, nazwa).poziomo, p.poziomo) << qPrintable(nazwa);
            }
    // The tenth slot's number box is wider, its right edge where the others end.
    wPolozeniu(s, "Lp9", 10.1, 40.2 + 9 * 8.47);
    // The other slots end at 11.4 + 2.4 = 13.8 mm as well.
    EXPECT_NEAR(naMm(tekst(s, "Lp9").ramka.right()), 13.8, kTol);
    // The tenth ordinal, "10.", has three characters.
    EXPECT_EQ(tekst(s, "Lp9").tresc, "10.");
    EXPECT_EQ(tekst(s, "Lp0").czcionka.punkty, 7);
    EXPECT_TRUE(tekst(s, "Adresat0").zawijanie);
    EXPECT_TRUE(tekst(s, "Szeroka0").zawijanie);
    // The form's boxes, kept within their row: 0.2 mm above the row's line.
    EXPECT_NEAR(naMm(tekst(s, "Adresat0").ramka.bottom()), 46.0 - 0.2, kTol);
    EXPECT_NEAR(naMm(tekst(s, "Szeroka0").ramka.bottom()), 46.0 - 0.2, kTol);
    // Row 8 ends 0.2 mm above the twelfth horizontal line at 113.8.
    EXPECT_NEAR(naMm(tekst(s, "Adresat8").ramka.bottom()), 113.8 - 0.2, kTol);
    // The last slot ends at the frame's bottom, 123.1 mm, less the same 0.2.
    EXPECT_NEAR(naMm(tekst(s, "Adresat9").ramka.bottom()), 123.1 - 0.2, kTol);
    // What each field holds, in both copies.
    const std::pair<const char*, const char*> tresci[] = {
        {"Lp0", "1."},
        {"Adresat0", "Jan Nowak"},
        {"Miejsce0", "Warszawa"},
        {"Wartosc0", "10,00"},
        {"Kg0", "1"},
        {"G0", "250"},
        {"Waska0", "00017"},
        {"Szeroka0", "ZPO"},
        {"Oplata0", "5,50"},
        {"Pobranie0", "3,00"},
        {"OplataPobranie0", ""},
    };
    // Each field is checked under its own name in the upper copy and under nazwaWKopii(…, 1) in
    // the lower one.
    for (auto [nazwa, tresc] : tresci) {
        EXPECT_EQ(tekst(s, nazwa).tresc, QString::fromUtf8(tresc)) << nazwa;
        EXPECT_EQ(tekst(s, nazwaWKopii(nazwa, 1)).tresc, QString::fromUtf8(tresc)) << nazwa;
    }
}

TEST(UkladKsiazki, PageFieldsAndTheSenderOfEachWorkingCopy)
{
    UstawieniaWydrukuKsiazki u = ustawienia();
    u.data = "Data: 05.03.2024";
    for (int kopiaRobocza : {1, 2}) {
        SCOPED_TRACE(kopiaRobocza);
        u.kopiaRobocza = kopiaRobocza;
        const Strona s = raportKsiazki(ksiazkaN(1), u, "Velkora").strony.front();
        // Card parts are joined by two spaces in the order name, firm, postcode and city, street.
        const QString nadawca =
            QString::fromUtf8("Jan Kowalski  Firma  00-001 Warszawa  ul. Polna 1");
        const QString rachunek =
            kopiaRobocza == 2 ? QStringLiteral("nr rachunku bankowego: 12 3456") : QString();
        for (int kopia : {0, 1}) {
            const double d = kopia * kPrzesuniecieKopiiMm;
            const auto n = [&](const char* nazwa) { return nazwaWKopii(nazwa, kopia); };
            wPolozeniu(s, n("Data"), 8.5, 6.3, d);
            EXPECT_EQ(tekst(s, n("Data")).tresc, "Data: 05.03.2024");
            // On the dotted line in both working copies; the account line above the dots.
            wPolozeniu(s, n("Nadawca"), 64.6, 9.5, d);
            wPolozeniu(s, n("RachunekNadawcy"), 64.6, 6.2, d);
            EXPECT_EQ(tekst(s, n("RachunekNadawcy")).tresc, rachunek);
            // The account line ends above the sender's top at 9.5 mm and left of the attachment
            // label at 166.2 mm.
            EXPECT_LE(naMm(tekst(s, n("RachunekNadawcy")).ramka.bottom()), 9.5 + d + kTol);
            EXPECT_LE(naMm(tekst(s, n("RachunekNadawcy")).ramka.right()), 166.2);
            // The sender box ends at 64.6 + 138.4 = 203.0 mm, is bold and does not wrap.
            EXPECT_NEAR(naMm(tekst(s, n("Nadawca")).ramka.width()), 138.4, kTol);
            EXPECT_TRUE(tekst(s, n("Nadawca")).czcionka.pogrubiona);
            EXPECT_FALSE(tekst(s, n("Nadawca")).zawijanie);
            EXPECT_EQ(tekst(s, n("Nadawca")).tresc, nadawca);
            // The carried-in totals stand at 33.1 mm and the carried-out ones at 127.3, all
            // right-aligned in 15.9 mm boxes.
            for (auto [nazwa, x, y] : {std::tuple{"PrzeniesienieWartosc", 86.3, 33.1},
                                       std::tuple{"PrzeniesienieOplata", 154.5, 33.1},
                                       std::tuple{"DoPrzeniesieniaWartosc", 86.3, 127.3},
                                       std::tuple{"DoPrzeniesieniaOplata", 154.5, 127.3},
                                       std::tuple{"DoPrzeniesieniaOplataPobranie", 186.3, 127.3}}) {
                wPolozeniu(s, n(nazwa), x, y, d);
                EXPECT_NEAR(naMm(tekst(s, n(nazwa)).ramka.width()), 15.9, kTol);
                EXPECT_EQ(tekst(s, n(nazwa)).poziomo, Poziomo::Prawo);
            }
        }
    }
}

TEST(UkladKsiazki, SenderTextLeavesOutWhatTheCardLacks)
{
    const QStringList bezFirmy = {"Jan Kowalski", "", "ul. Polna 1", "00-001 Warszawa"};
    EXPECT_EQ(tekstNadawcy(bezFirmy), "Jan Kowalski  00-001 Warszawa  ul. Polna 1");
    const QStringList firmaBezNazwiska = {"", "Firma", "ul. Polna 1", "00-001 Warszawa"};
    EXPECT_EQ(tekstNadawcy(firmaBezNazwiska), "Firma  00-001 Warszawa  ul. Polna 1");
}

TEST(UkladKsiazki, TotalsCarryOverPages)
{
    const struct {
        int n;
        int strony;
    } przypadki[] = {{0, 1}, {10, 1}, {11, 2}, {21, 3}};
    for (auto p : przypadki) {
        SCOPED_TRACE(p.n);
        const raport::Raport r = raportKsiazki(ksiazkaN(p.n), ustawienia(), "Velkora");
        ASSERT_EQ(int(r.strony.size()), p.strony);
        for (int i = 0; i < p.strony; ++i) {
            const Strona& s = r.strony[i];
            const int przed = 10 * i, po = qMin(p.n, 10 * i + 10);
            EXPECT_EQ(tekst(s, "PrzeniesienieWartosc").tresc, QStringLiteral("%1,00").arg(przed));
            EXPECT_EQ(tekst(s, "DoPrzeniesieniaWartosc").tresc, QStringLiteral("%1,00").arg(po));
            EXPECT_EQ(tekst(s, "PrzeniesienieOplata").tresc,
                      QString::number(przed * 0.5, 'f', 2).replace('.', ','));
            EXPECT_EQ(tekst(s, "DoPrzeniesieniaOplata").tresc,
                      QString::number(po * 0.5, 'f', 2).replace('.', ','));
            // The lower copy's total, under its "_2" name, repeats the upper one.
            EXPECT_EQ(tekst(s, "DoPrzeniesieniaOplata_2").tresc,
                      tekst(s, "DoPrzeniesieniaOplata").tresc);
        }
    }
    // The last page of 21 rows: one row numbered "21.", the other slots empty.
    const Strona trzecia = raportKsiazki(ksiazkaN(21), ustawienia(), "Velkora").strony[2];
    EXPECT_EQ(tekst(trzecia, "Lp0").tresc, "21.");
    EXPECT_EQ(tekst(trzecia, "Adresat0").tresc, "A21");
    // Unused slots on the last page are blank texts, not missing items.
    EXPECT_EQ(tekst(trzecia, "Lp1").tresc, "");
    EXPECT_EQ(tekst(trzecia, "Adresat9").tresc, "");
    const Strona druga = raportKsiazki(ksiazkaN(11), ustawienia(), "Velkora").strony[1];
    // The second page starts at ordinal 11.
    EXPECT_EQ(tekst(druga, "Lp0").tresc, "11.");
}

TEST(UkladKsiazki, TotalsOfTheExampleAndUnparseableCells)
{
    QList<Wiersz> w = {wiersz("A", "10,00", "x"), wiersz("B", "5,50", "")};
    for (int i = 0; i < 9; ++i)
        w << wiersz("C", "abc", "1,25");
    const raport::Raport r = raportKsiazki(numerowane(w), ustawienia(), "Velkora");
    EXPECT_EQ(tekst(r.strony[0], "PrzeniesienieWartosc").tresc, "0,00");
    EXPECT_EQ(tekst(r.strony[0], "DoPrzeniesieniaWartosc").tresc, "15,50");
    EXPECT_EQ(tekst(r.strony[1], "PrzeniesienieWartosc").tresc, "15,50");
    EXPECT_EQ(tekst(r.strony[1], "DoPrzeniesieniaOplata").tresc, "11,25");
}

TEST(UkladKsiazki, FontSizeRules)
{
    const QString czterdziesci(40, 'x'), czterdziesciJeden(41, 'x');
    Wiersz a = wiersz(czterdziesci), b = wiersz(czterdziesciJeden);
    b[kMiasto] = czterdziesciJeden;
    a[kUwagi] = "ZPO";
    b[kUwagi] = "abcdefghijklmnopqrst"; // 20 characters
    const Strona s = raportKsiazki(numerowane({a, b}), ustawienia(), "Velkora").strony.front();
    EXPECT_EQ(tekst(s, "Adresat0").czcionka.punkty, 8);
    EXPECT_EQ(tekst(s, "Miejsce0").czcionka.punkty, 8);
    EXPECT_EQ(tekst(s, "Adresat1").czcionka.punkty, 7);
    EXPECT_EQ(tekst(s, "Miejsce1").czcionka.punkty, 7);
    EXPECT_EQ(tekst(s, "Adresat1_2").czcionka.punkty, 7);
    EXPECT_EQ(tekst(s, "Szeroka0").tresc, "ZPO");
    EXPECT_EQ(tekst(s, "Szeroka0").czcionka.punkty, 8);
    EXPECT_EQ(tekst(s, "Szeroka1").tresc, "abcdefghijklmno\npqrst");
    EXPECT_EQ(tekst(s, "Szeroka1").czcionka.punkty, 7);
    EXPECT_EQ(tekst(s, "Szeroka1_2").czcionka.punkty, 7);

    const struct {
        int dlugosc, jednaLinia;
        double punkty;
        int linie;
    } granice[] = {{13, 14, 8, 1}, {14, 14, 7, 2}, {15, 16, 8, 1}, {16, 16, 7, 2}, {60, 14, 7, 2}};
    for (auto g : granice) {
        const auto [t, p] = tekstSzerokiejKolumny(QString(g.dlugosc, 'n'), g.jednaLinia);
        EXPECT_EQ(p, g.punkty) << g.dlugosc;
        EXPECT_EQ(t.count('\n') + 1, g.linie) << g.dlugosc;
        EXPECT_LE(t.size(), 51); // characters 51 and on are not printed
    }
}

TEST(UkladKsiazki, WeightSplitsIntoKilogramsAndGrams)
{
    const struct {
        const char* masa;
        const char* kg;
        const char* g;
    } przypadki[] = {{"1,250", "1", "250"}, {"", "", ""},        {"abc", "", ""},
                     {"0,5", "0", "500"},   {"2", "2", "0"},     {"3.007", "3", "7"},
                     {"0,0005", "0", "0"},  {"0,0015", "0", "2"}};
    for (auto p : przypadki) {
        const auto [kg, g] = kgIGramy(p.masa);
        EXPECT_EQ(kg, p.kg) << p.masa;
        EXPECT_EQ(g, p.g) << p.masa;
    }
}

TEST(UkladKsiazki, SwapExchangesTheColumnsAndHeadings)
{
    UstawieniaWydrukuKsiazki u = ustawienia();
    u.zamiana = true;
    Wiersz krotki = wiersz("A"), dlugi = wiersz("B");
    krotki[kUwagi] = "ZPO";
    krotki[kNrNadawczy] = "00017";
    dlugi[kNrNadawczy] = "RR123456789012PL"; // 16 characters
    const Strona s = raportKsiazki(numerowane({krotki, dlugi}), u, "Velkora").strony.front();
    for (int kopia : {0, 1}) {
        const auto n = [&](const char* nazwa) { return nazwaWKopii(nazwa, kopia); };
        EXPECT_EQ(tekst(s, n("NaglowekSzerokiej")).tresc, "Nr nadawczy");
        EXPECT_EQ(tekst(s, n("NaglowekWaskiej1")).tresc, "Uwagi");
        EXPECT_EQ(tekst(s, n("NaglowekWaskiej2")).tresc, "");
        EXPECT_EQ(tekst(s, n("Szeroka0")).tresc, "00017");
        EXPECT_EQ(tekst(s, n("Szeroka0")).czcionka.punkty, 8);
        EXPECT_EQ(tekst(s, n("Waska0")).tresc, "ZPO");
        EXPECT_EQ(tekst(s, n("Szeroka1")).tresc, "RR123456789012P\nL");
        EXPECT_EQ(tekst(s, n("Szeroka1")).czcionka.punkty, 7);
    }
}

TEST(UkladKsiazki, LowerCopyBlankedByTheCopiesBoxOfTheActiveWorkingCopy)
{
    // ile_standard / ile_pobranie as item indexes: 0 = "1", 1 = "2".
    EXPECT_FALSE(dwieKopieNaArkuszu(1, 0, 1));
    // For working copy 1 the second argument decides, and for copy 2 the third; index 1, meaning
    // "2", gives two copies.
    EXPECT_TRUE(dwieKopieNaArkuszu(1, 1, 0));
    EXPECT_FALSE(dwieKopieNaArkuszu(2, 1, 0));
    EXPECT_TRUE(dwieKopieNaArkuszu(2, 0, 1));

    // With dwieKopie off, the lower copy is still laid out but blank: its texts are empty, and its
    // lines and frame are drawn white.
    UstawieniaWydrukuKsiazki u = ustawienia();
    u.dwieKopie = false;
    const Strona s = raportKsiazki(ksiazkaN(3), u, "Velkora").strony.front();
    int dolne = 0;
    for (const raport::Element& e : s.elementy()) {
        if (!e.nazwa.endsWith("_2"))
            continue;
        ++dolne;
        // Only texts, lines and rectangles are checked for blanking; any other item is only
        // counted.
        if (const Tekst* t = e.jako<Tekst>()) {
            EXPECT_TRUE(t->tresc.isEmpty()) << qPrintable(e.nazwa);
        } else if (const Linia* l = e.jako<Linia>()) {
            EXPECT_EQ(l->pioro.kolor, QColor(Qt::white)) << qPrintable(e.nazwa);
        } else if (const raport::Prostokat* p = e.jako<raport::Prostokat>()) {
            EXPECT_EQ(p->pioro.kolor, QColor(Qt::white)) << qPrintable(e.nazwa);
        }
    }
    // Half of all items carry the "_2" suffix, so the lower copy has as many items as the upper
    // one.
    EXPECT_EQ(dolne * 2, int(s.elementy().size()));
    // The upper copy is whole.
    EXPECT_EQ(tekst(s, "Adresat0").tresc, "A1");
    EXPECT_EQ(tekst(s, "NaglowekLp").tresc, "Lp");
    EXPECT_EQ(s.znajdz<Linia>("Pozioma1")->pioro.kolor, QColor(Qt::black));
}

// A full page of the longest texts a book holds: 80-character names and places, long notes in
// the narrow column (swapped), 20-digit post numbers, amounts of nine digits, an unbroken run
// of letters. Every text lies inside its box, fits at 6 points or is cut (a dispatch number
// never), and on paper no word crosses a line of the grid or covers another word.
TEST(UkladKsiazki, EveryTextOfAFullPageStaysInsideItsBox)
{
    QList<Wiersz> wiersze;
    // Row 3 gets 80 W's and row 9 a 25-digit number, longer than the dispatch field; the other
    // rows get a 20-digit one.
    for (int i = 0; i < kWierszyNaStronie; ++i) {
        Wiersz w;
        w[kAdresat] =
            QString::fromUtf8("Spółdzielnia Mieszkaniowa „Zorza” Zakład Usług Remontowych "
                              "Jaźwiński %1")
                .arg(i)
                .left(80);
        w[kMiasto] = i == 3 ? QString(80, 'W')
                            : QString::fromUtf8("90-001 Łódź ul. Piotrkowska 128/130 lok. 15, "
                                                "wejście od podwórza, III piętro")
                                  .left(80);
        w[kWartosc] = "123456,78";
        w[kPobranie] = "99999,99";
        w[kUwagi] = QString::fromUtf8("Za potwierdzeniem odbioru, do rąk własnych adresata");
        w[kNrNadawczy] = i == 9 ? QString("1234567890123456789012345") : "00659007734101234567";
        w[kOplata] = "12345,67";
        w[kMasa] = "12345,678";
        w[kId] = QString::number(i + 1);
        wiersze << w;
    }
    UstawieniaWydrukuKsiazki u = ustawienia();
    // A long firm name and working copy 2, so both the sender line and the account line are
    // printed at full length.
    u.kartaNadawcy[1] = QString::fromUtf8("Przedsiębiorstwo Handlowo-Usługowe „Kowalski i "
                                          "Synowie” Spółka Jawna");
    u.kopiaRobocza = 2;
    u.data = "Data: 05.03.2024";
    for (bool zamiana : {true, false}) {
        SCOPED_TRACE(zamiana ? "swapped" : "as on the form");
        u.zamiana = zamiana;
        const raport::Raport r = raportKsiazki(numerowane(wiersze), u, "Velkora");
        const Strona& s = r.strony.front();
        for (const raport::Element& e : s.elementy()) {
            const Tekst* t = e.jako<Tekst>();
            // Empty texts, such as unused slots, have nothing that could overflow.
            if (!t || t->tresc.isEmpty())
                continue;
            // Each text is laid out at its print box's width, wrapping only where it wraps and is
            // not fitted. It must fit the box within 0.05 and be no smaller than 6 points.
            const QRectF ramka = raport::ramkaWydruku(*t);
            const QSizeF rozmiar =
                raport::UkladTekstu(*t, ramka.width(), t->zawijanie && !t->dopasuj).rozmiar();
            EXPECT_LE(rozmiar.width(), ramka.width() + 0.05) << qPrintable(e.nazwa);
            EXPECT_LE(rozmiar.height(), ramka.height() + 0.05) << qPrintable(e.nazwa);
            EXPECT_GE(t->czcionka.punkty, 6) << qPrintable(e.nazwa);
        }
        // Amounts and weights shrink but keep every digit.
        EXPECT_EQ(tekst(s, "Kg0").tresc, "12345");
        EXPECT_EQ(tekst(s, "Wartosc0").tresc, "123456,78");
        // Ten values of 123456,78 sum to 1234567,80, printed whole.
        EXPECT_EQ(tekst(s, "DoPrzeniesieniaWartosc").tresc, "1234567,80");
        // Numbers whole, in whichever column they stand.
        for (int k = 0; k < kWierszyNaStronie; ++k) {
            const Tekst& t = tekst(s, nazwaWiersza(zamiana ? "Szeroka" : "Waska", k));
            // Line breaks from wrapping are removed before comparing, so a number split over two
            // lines still counts as whole.
            EXPECT_EQ(QString(t.tresc).remove('\n'), wiersze[k][kNrNadawczy]) << k;
        }

        POMIN_BEZ_POPPLERA();
        // Writes the page to a PDF and takes its words, with their boxes, from poppler::slowa.
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath("k.pdf");
        ASSERT_TRUE(raport::zapiszPdf(r, pdf).udany);
        // The grid's lines as thin boxes, in points as pdftotext gives the words.
        constexpr double naPunkty = 0.75;
        QList<QRectF> linie;
        for (const raport::Element& e : s.elementy()) {
            if (const Linia* l = e.jako<Linia>()) {
                // Each line becomes a box widened by half its pen on every side, and a rectangle's
                // four sides are added the same way.
                const double g = l->pioro.szerokosc / 2;
                linie
                    << QRectF(l->odcinek.p1(), l->odcinek.p2()).normalized().adjusted(-g, -g, g, g);
            } else if (const auto* p = e.jako<raport::Prostokat>()) {
                const QRectF b = p->ramka;
                const double g = p->pioro.szerokosc / 2;
                for (QLineF bok :
                     {QLineF(b.topLeft(), b.topRight()), QLineF(b.bottomLeft(), b.bottomRight()),
                      QLineF(b.topLeft(), b.bottomLeft()), QLineF(b.topRight(), b.bottomRight())})
                    linie << QRectF(bok.p1(), bok.p2()).normalized().adjusted(-g, -g, g, g);
            }
        }
        // Scales the boxes by 0.75, into the points the words are given in.
        for (QRectF& l : linie)
            l = QRectF(l.topLeft() * naPunkty, l.size() * naPunkty);
        // A word's box holds the font's ascent and descent; its ink stays well inside them.
        const auto tusz = [](const QRectF& r) { return r.adjusted(0.5, 0.8, -0.5, -0.8); };
        const QList<QPair<QString, QRectF>> slowa = poppler::slowa(pdf);
        ASSERT_GT(slowa.size(), 100);
        const QRegularExpression kropki("^\\.+$");
        // Every word's ink must miss every grid line. Dotted words are then left out of the
        // word-against-word check.
        for (qsizetype i = 0; i < slowa.size(); ++i) {
            const auto& [slowo, ramka] = slowa[i];
            for (const QRectF& l : linie)
                EXPECT_FALSE(tusz(ramka).intersects(l))
                    << qPrintable(slowo) << " crosses a line at " << l.x() / naPunkty << ","
                    << l.y() / naPunkty;
            // The sender is written on its dotted line, as on the form.
            if (kropki.match(slowo).hasMatch())
                continue;
            // Each pair of words is compared once, with j always after i.
            for (qsizetype j = i + 1; j < slowa.size(); ++j) {
                if (!kropki.match(slowa[j].first).hasMatch()) {
                    EXPECT_FALSE(tusz(ramka).intersects(tusz(slowa[j].second)))
                        << qPrintable(slowo) << " covers " << qPrintable(slowa[j].first);
                }
            }
        }
        // The account line of the "pobrania" copy stands clear above the sender's dots.
        int rachunki = 0;
        for (const auto& [slowo, ramka] : slowa) {
            if (slowo != "rachunku")
                continue;
            ++rachunki;
            for (const auto& [kr, rk] : slowa) {
                // Dots whose top lies less than 30 points below the account word's top are the
                // sender's dots under it, and the word's ink must end above theirs.
                if (kropki.match(kr).hasMatch() && rk.top() > ramka.top() &&
                    rk.top() - ramka.top() < 30) {
                    EXPECT_LE(tusz(ramka).bottom(), tusz(rk).top());
                }
            }
        }
        EXPECT_EQ(rachunki, 2); // both copies
    }
}

} // namespace
