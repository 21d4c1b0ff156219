// The ZUS slip: which character lands in which box for each fund, the drawn slip per form,
// the dialog's defaults, checks and zus.vek.
#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "Poppler.h"
#include "printing/ZusRaport.h"
#include "raport/Eksport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

// Box columns and rows of the upper slip.
const std::vector<double> K = {148, 167, 186, 205, 224, 243, 262, 281, 300, 319, 338, 357, 376, 395,
                               414, 433, 452, 471, 490, 509, 528, 547, 566, 585, 604, 622, 640};
// Each value is the y of a row's box tops, passed as the y argument of pole. R05 and R05b are the
// two rows of the payer's name. The payer's lower slip is read with the same values plus a dy of
// 398.
enum Wiersz { R01 = 108, R03 = 140, R04 = 172, R05 = 204, R05b = 236, R06 = 268, R09 = 300 };

// Text of the box whose top left corner is at (x, y); '?' when there is no box there.
QString znak(const raport::Strona& s, double x, double y)
{
    // The first text element named QRLabel… whose top left corner is at (x, y) wins. Shapes,
    // headings and other elements at that corner are ignored, so they never count as a box.
    for (const raport::Element& e : s.elementy())
        if (const auto* t = e.jako<raport::Tekst>();
            t && e.nazwa.startsWith("QRLabel") && t->ramka.topLeft() == QPointF(x, y))
            return t->tresc;
    // This differs from an empty box, which returns "". Callers can therefore tell an unused box
    // from a place with no box at all.
    return "?";
}

// Boxes od..do of a row, an empty box read as '_'.
QString pole(const raport::Strona& s, double y, int od, int ddo, double dx = 0, double dy = 0)
{
    // Box numbers are 1-based, so od and ddo must lie in 1..27 to index K. dx and dy shift every
    // box. For example, pole(s, R01, 1, 2, 5, -10) reads (153, 98) and (172, 98).
    QString wynik;
    for (int k = od; k <= ddo; ++k) {
        const QString z = znak(s, K[size_t(k - 1)] + dx, y + dy);
        wynik += z.isEmpty() ? "_" : z;
    }
    return wynik;
}

// Defaults are set for a fixed day, 10 June 2024. The expected period (May 2024, shown as
// "2024.05" or "052024") therefore comes from this date, not from today.
DaneZus daneZus()
{
    DaneZus d;
    ustawDomyslneZus(d, QDate(2024, 6, 10));
    d.nazwa = "Biuro Bilans";
    d.identyfikator = "80010112345";
    d.nip = "1111111111";
    d.rachunek = "11102010260000000000000001";
    d.nrDecyzji = "DEC/7";
    return d;
}

// Margins are passed as text. The left and top margins are "0" unless a test moves the slip.
DaneWydruku druk(int numer, const QString& lewy = "0", const QString& gorny = "0")
{
    return dane_testowe::dane(numer, lewy, gorny);
}

TEST(ZusSlip, ThreeFundsGiveThreePagesWithTheirOwnAccountTypeAndAmount)
{
    DaneZus d = daneZus();
    const QString konta[] = {"83101010230000261395100000", "78101010230000261395200000",
                             "73101010230000261395300000"};
    const QString kwoty[] = {"1200,00", "300,55", "75,10"};
    const int typy[] = {0, 2, 5};
    // tylkoCyfry is false, so the whole 26-digit account is printed instead of the three digits of
    // digit mode.
    for (int f = 0; f < 3; ++f) {
        d.wplaty[f].konto = konta[f];
        d.wplaty[f].tylkoCyfry = false;
        d.wplaty[f].kwota = kwoty[f];
        d.wplaty[f].typ = typy[f];
    }
    // One print comes back per ticked fund, each with its own one-page report, amount and notes.
    const auto wydruki = wydrukiZus(d, druk(24));
    ASSERT_EQ(wydruki.size(), 3u);
    const QString litery = "SUE";
    const QString uwagi[] = {"społeczne: 2024.05  Faktura 7/2024",
                             "zdrowotne: 2024.05  Faktura 7/2024",
                             "fundusz pracy: 2024.05  Faktura 7/2024"};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(wydruki[f].raport.strony.size(), 1u);
        const raport::Strona& s = wydruki[f].raport.strony[0];
        EXPECT_EQ(pole(s, R01, 1, 26), konta[f]);
        // The amount starts at box 16 and the boxes after it stay empty. For example, "1200,00"
        // fills boxes 16–22 and leaves 23–27 as '_'.
        EXPECT_EQ(pole(s, R03, 16, 27), kwoty[f].leftJustified(12, '_'));
        EXPECT_EQ(pole(s, R09, 1, 1), litery[f]);
        EXPECT_EQ(wydruki[f].kwota, kwoty[f]);
        EXPECT_EQ(wydruki[f].uwagi, uwagi[f]);
        // The payer's slip repeats the bank's.
        EXPECT_EQ(pole(s, R01, 1, 26, 0, 398), konta[f]);
        EXPECT_EQ(pole(s, R09, 1, 1, 0, 398), litery[f]);
    }
    // raportZus joins the same three slips into one report of three pages.
    EXPECT_EQ(raportZus(d, druk(24)).strony.size(), 3u);
}

TEST(ZusSlip, OnlyTickedFundsPrintInFundOrder)
{
    DaneZus d = daneZus();
    d.wplaty[0].drukuj = false;
    const auto wydruki = wydrukiZus(d, druk(3));
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_EQ(wydruki[0].fundusz, FunduszZus::Zdrowotne);
    EXPECT_EQ(wydruki[1].fundusz, FunduszZus::Pracy);
    // Fund 0 is unticked and the other two keep fund order. The account is in digit mode: "73"
    // goes in boxes 1–2, "3" in box 21, and every other box is empty.
    EXPECT_EQ(pole(wydruki[1].raport.strony[0], R01, 1, 26), "73__________________3_____");
}

TEST(ZusSlip, DigitModePutsTheThreeDigitsInColumnsOneTwoAndTwentyOne)
{
    const raport::Strona s = stronaZus(daneZus(), FunduszZus::Spoleczne, druk(3));
    EXPECT_EQ(pole(s, R01, 1, 26), "83__________________1_____");
}

// In transfer mode, row 04 carries the payer's own account. In R03, box 9 holds the X, box 11 has
// no box, and boxes 12–14 hold PLN. In cash mode, row 04 carries the amount 123,45 spelled digit
// by digit, and the X moves to box 10.
TEST(ZusSlip, TransferAndCashFillFieldsZeroTwoToZeroFour)
{
    DaneZus d = daneZus();
    d.wplaty[0].kwota = "123,45";
    const raport::Strona przelew = stronaZus(d, FunduszZus::Spoleczne, druk(3));
    EXPECT_EQ(pole(przelew, R04, 1, 26), d.rachunek);
    EXPECT_EQ(pole(przelew, R03, 9, 14), "X_?PLN");

    d.przelew = false;
    const raport::Strona gotowka = stronaZus(d, FunduszZus::Spoleczne, druk(3));
    EXPECT_EQ(pole(gotowka, R04, 1, 26), "*JED*DWA*TRZ*ZŁ*CZT*PIE*GR");
    EXPECT_EQ(pole(gotowka, R03, 16, 27), "123,45______");
    EXPECT_EQ(pole(gotowka, R03, 9, 10), "_X");
}

TEST(ZusSlip, OptionsOffLeaveTheMarksEmpty)
{
    DaneZus d = daneZus();
    // The mark at (612, 337) lies outside the K columns, so it is read with znak directly.
    EXPECT_EQ(znak(stronaZus(d, FunduszZus::Spoleczne, druk(3)), 612, 337), "0 0");
    d.znakX = d.pln = d.zera = false;
    const raport::Strona s = stronaZus(d, FunduszZus::Spoleczne, druk(3));
    // With znakX, pln and zera off, the X, PLN and the mark at (612, 337) all become empty boxes.
    // The box positions themselves stay.
    EXPECT_EQ(pole(s, R03, 9, 14), "__?___");
    EXPECT_EQ(znak(s, 612, 337), "");
}

// The name fills row R05 and then R05b, 27 boxes each. Exactly 27 characters leave R05b empty. A
// 57-character name shows its first 54, and the trailing "CCC" appears in neither row.
TEST(ZusSlip, PayerNameFillsTwoRowsOfTwentySevenBoxes)
{
    const struct {
        QString nazwa, wiersz1, wiersz2;
    } przypadki[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1", QString(27, '_')},
        {QString(27, 'A') + QString(27, 'B') + "CCC", QString(27, 'A'), QString(27, 'B')},
    };
    for (const auto& p : przypadki) {
        DaneZus d = daneZus();
        d.nazwa = p.nazwa;
        const raport::Strona s = stronaZus(d, FunduszZus::Spoleczne, druk(3));
        EXPECT_EQ(pole(s, R05, 1, 27), p.wiersz1);
        EXPECT_EQ(pole(s, R05b, 1, 27), p.wiersz2);
    }
}

TEST(ZusSlip, RowsSixAndNineHoldNipIdentifierPeriodAndNumbers)
{
    DaneZus d = daneZus();
    d.typIdentyfikatora = 3;
    d.nrDeklaracji = "01X";
    d.wplaty[0].typ = 7;
    const raport::Strona s = stronaZus(d, FunduszZus::Spoleczne, druk(3));
    // The NIP takes boxes 1–10. Box 12 holds the mark chosen by typIdentyfikatora 3, and the
    // identifier starts at box 14.
    EXPECT_EQ(pole(s, R06, 1, 27), "1111111111?1?80010112345___"); // ? = no box
    // Box 1 shows B for payment type 7. Boxes 3–4 hold the declaration number, boxes 6–11 the
    // period (May 2024), and the decision number starts at box 13.
    EXPECT_EQ(pole(s, R09, 1, 27), "B?01?052024?DEC/7__________");
}

TEST(ZusSlip, MarginHalvesMoveEveryElement)
{
    // Each margin moves elements by half its value. A left margin of 11 moves them by 5, and a top
    // margin of -20 moves them by -10. QRShape2 therefore goes from (144, 44) to (149, 34).
    const raport::Strona s = stronaZus(daneZus(), FunduszZus::Spoleczne, druk(27, "11", "-20"));
    EXPECT_EQ(pole(s, R01, 1, 2, 5, -10), "83");
    EXPECT_EQ(s.znajdz<raport::Prostokat>("QRShape2")->ramka, QRectF(149, 34, 508, 315));
}

// Form 3 draws nothing of the slip itself: pen width 0, white lines, no fill, no header. Forms 24
// and 27 draw it in red and in grey respectively.
TEST(ZusSlip, DrawnSlipColoursPerForm)
{
    const struct {
        int druk;
        double pioro;
        QColor linie, podpisy;
        std::optional<QColor> tlo;
        QString naglowek;
    } przypadki[] = {
        {3, 0, Qt::white, Qt::black, std::nullopt, ""},
        {24, 1, Qt::red, Qt::red, QColor(255, 221, 221), "Zakład Ubezpieczeń Społecznych"},
        {27, 1, Qt::black, QColor(128, 128, 128), QColor(192, 192, 192),
         "Zakład Ubezpieczeń Społecznych"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.druk);
        raport::Strona s = stronaZus(daneZus(), FunduszZus::Spoleczne, druk(p.druk));
        const auto tla = s.wszystkie("QRShape2");
        ASSERT_EQ(tla.size(), 2u); // bank's and payer's slip
        EXPECT_EQ(tla[0]->jako<raport::Prostokat>()->ramka, QRectF(144, 44, 508, 315));
        // The payer's background lies 398 below the bank's. This is the same dy the other tests
        // use to read the lower slip.
        EXPECT_EQ(tla[1]->jako<raport::Prostokat>()->ramka, QRectF(144, 442, 508, 315));
        EXPECT_EQ(tla[0]->jako<raport::Prostokat>()->wypelnienie, p.tlo);
        const auto* ramka = s.znajdz<raport::Prostokat>("QRShape1");
        EXPECT_EQ(ramka->ramka, QRectF(112, 40, 567, 402));
        EXPECT_EQ(ramka->pioro.szerokosc, p.pioro);
        EXPECT_EQ(ramka->pioro.kolor, p.linie);
        EXPECT_EQ(s.znajdz<raport::Tekst>("QRL1")->tresc, p.naglowek);
        const auto odcinki = s.wszystkie("QRA2");
        ASSERT_EQ(odcinki.size(), 2u);
        EXPECT_EQ(odcinki[1]->jako<raport::Tekst>()->tresc,
                  p.druk == 3 ? "" : "odcinek dla płatnika");
        // Label colour is checked only on the drawn forms.
        if (p.druk != 3) {
            EXPECT_EQ(s.znajdz<raport::Tekst>("QRL1")->kolor, p.podpisy);
        }
    }
}

TEST(ZusSlip, DrawnSlipPrintsToPdf)
{
    // The test is skipped when Poppler is not available. All three funds are ticked by default,
    // which gives three pages.
    POMIN_BEZ_POPPLERA();
    KatalogTestowy katalog;
    const QString pdf = katalog.sciezka("zus.pdf");
    ASSERT_TRUE(raport::zapiszPdf(raportZus(daneZus(), druk(27)), pdf).udany);
    EXPECT_EQ(poppler::liczbaStron(pdf), 3);
    const QString tekst = poppler::tekst(pdf);
    EXPECT_TRUE(tekst.contains("odcinek dla płatnika"));
    EXPECT_TRUE(tekst.contains("12. Nr decyzji / umowy / tytułu wykonawczego"));
}

TEST(ZusDialog, PeriodIsTheMonthBeforeToday)
{
    const struct {
        QDate dzis;
        QStringList lata;
        QString rok, miesiac;
    } przypadki[] = {
        {QDate(2024, 1, 15), {"2021", "2022", "2023", "2024"}, "2023", "12"},
        {QDate(2024, 3, 31), {"2022", "2023", "2024", "2025"}, "2024", "02"},
    };
    // The period is the month before the given day, as two digits. In January that month falls in
    // the previous year. The year list runs from two years before the period's year to one after:
    // for January 2024 the period is 2023-12 and the list is 2021–2024.
    for (const auto& p : przypadki) {
        const OkresZus o = okresZus(p.dzis);
        EXPECT_EQ(o.lata, p.lata);
        EXPECT_EQ(o.rok, p.rok);
        EXPECT_EQ(o.miesiac, p.miesiac);
    }
}

// Setting a fund's type copies it to that fund and every fund after it in order. Pracy is last, so
// setting it changes only itself.
TEST(ZusDialog, PaymentTypeFollowsToTheFundsBelow)
{
    DaneZus d = daneZus();
    ustawTypWplaty(d, FunduszZus::Spoleczne, 3);
    EXPECT_EQ((std::array{d.wplaty[0].typ, d.wplaty[1].typ, d.wplaty[2].typ}),
              (std::array{3, 3, 3}));
    ustawTypWplaty(d, FunduszZus::Zdrowotne, 5);
    EXPECT_EQ((std::array{d.wplaty[0].typ, d.wplaty[1].typ, d.wplaty[2].typ}),
              (std::array{3, 5, 5}));
    ustawTypWplaty(d, FunduszZus::Pracy, 1);
    EXPECT_EQ(d.wplaty[1].typ, 5);
}

TEST(ZusDialog, FieldChecks)
{
    // Amounts are rewritten with two decimals, and text that is not an amount gives nullopt. For
    // "111-111 11-11", bledyNipZus returns 3, which equals the number of separator characters.
    // Identifiers with a space or a hyphen are rejected.
    EXPECT_EQ(kwotaZus("12,5"), "12,50");
    EXPECT_EQ(kwotaZus("abc"), std::nullopt);
    EXPECT_EQ(bledyNipZus("111-111 11-11"), 3);
    EXPECT_EQ(bledyNipZus("1111111111"), 0);
    EXPECT_FALSE(identyfikatorZusPoprawny("ABC 123"));
    EXPECT_FALSE(identyfikatorZusPoprawny("ABC-123"));
    EXPECT_TRUE(identyfikatorZusPoprawny("ABC123"));
}

TEST(ZusDriver, QuestionAndPayerFromTheCards)
{
    QStringList adresat = dane_testowe::kartaAdresata();
    // The question names the person while field 0 of the card is filled, and the company once it
    // is cleared.
    EXPECT_EQ(pytanieOAdresataZus(adresat), "Czy adresatem jest: Anna Żak?");
    adresat[0].clear();
    EXPECT_EQ(pytanieOAdresataZus(adresat), "Czy adresatem jest: Zakład Łączność?");

    QStringList nadawca = dane_testowe::kartaNadawcy();
    nadawca[10] = "ABC 12-34";
    DaneZus d;
    // The payer's name, NIP and account come from the sender's card. The identifier in field 10
    // has its space and hyphen removed: "ABC 12-34" becomes "ABC1234".
    wypelnijPlatnikaZus(d, nadawca);
    EXPECT_EQ(d.nazwa, "Jan Kowalski");
    EXPECT_EQ(d.identyfikator, "ABC1234");
    EXPECT_EQ(d.nip, "1111111111");
    EXPECT_EQ(d.rachunek, "11102010260000000000000001");
}

// Each test gets a fresh catalog. zapiszZusVek and wczytajZusVek take no path and use
// Config/zus.vek inside it, so a test starts with no file.
class ZusVek : public ::testing::Test {
protected:
    KatalogTestowy katalog;
};

TEST_F(ZusVek, WrittenLineByLineAndReadBack)
{
    DaneZus d = daneZus();
    d.wplaty[1].drukuj = false;
    d.przelew = false;
    d.pln = false;
    d.typIdentyfikatora = 4;
    d.wplaty = {WplataZus{true, "1,00", 1, "831", true}, WplataZus{false, "2,50", 6, "782", false},
                WplataZus{true, "0,00", 7, "73101010230000261395300000", false}};
    d.nrDeklaracji = "01";
    d.nrDecyzji = "Łódź/1";
    ASSERT_TRUE(zapiszZusVek(d));

    QFile plik(katalog.sciezka("Config/zus.vek"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // Lines end in CRLF. The file is compared byte for byte, including the bytes of the decision
    // number.
    const QByteArray oczekiwane = "1\r\n0\r\n1\r\n0\r\n\r\n1\r\n0\r\n1\r\n4\r\n1\r\n6\r\n7\r\n\r\n"
                                  "1,00\r\n2,50\r\n0,00\r\n01\r\n831\r\n782\r\n"
                                  "73101010230000261395300000\r\n1\r\n0\r\n0\r\n"
                                  "\xA3\xF3"
                                  "d\x9F/1\r\n";
    EXPECT_EQ(plik.readAll(), oczekiwane);

    DaneZus odczyt;
    ustawDomyslneZus(odczyt, QDate(2024, 6, 10));
    wczytajZusVek(odczyt);
    // The data are read back over the defaults of the same day and compared through their file
    // lines.
    EXPECT_EQ(linieZusVek(odczyt), linieZusVek(d));
}

TEST_F(ZusVek, ShortFileKeepsTheRestAndOnlyOneTicks)
{
    DaneZus d = daneZus();
    // Only the text "1" ticks a fund, so "yes" leaves it off. The file has ten lines, so fields it
    // does not reach keep the values daneZus gave.
    zastosujZusVek(d, {"0", "yes", "1", "1", "ignored", "0", "1", "1", "0", "3"});
    EXPECT_FALSE(d.wplaty[0].drukuj);
    EXPECT_FALSE(d.wplaty[1].drukuj);
    EXPECT_FALSE(d.znakX);
    EXPECT_EQ(d.typIdentyfikatora, 0);
    EXPECT_EQ(d.wplaty[0].typ, 3);
    EXPECT_EQ(d.wplaty[1].typ, 0);
    EXPECT_EQ(d.wplaty[2].konto, "733");
}

TEST_F(ZusVek, MissingFileKeepsTheDefaults)
{
    DaneZus d = daneZus();
    // The catalog is new and has no zus.vek, so reading changes nothing.
    wczytajZusVek(d);
    EXPECT_EQ(linieZusVek(d), linieZusVek(daneZus()));
}

} // namespace
