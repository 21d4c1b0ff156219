// Every element the placement and envelope tables list, at its place for two margin settings,
// with its text and size; and nothing else among the labels.
#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "printing/UkladOgolny.h"

#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>

namespace {

using velkora::druk::DaneWydruku;

// Texts the fixture's inputs give.
const QString KW = "=12,50";
// SL is KW's amount in words and SW is WA's; each pair comes from the amount and the second amount
// of the shared test data.
const QString SL = "dwanaście, 50/100";
const QString WA = "=345,00";
const QString SW = "trzysta czterdzieści pięć, 00/100";
const QString TY = "Faktura 7/2024";
const QString TEL_N = "22 111 11 11", TEL_A = "42 222 22 22";
const QString NIP_N = "111-111-11-11", NIP_A = "222-222-22-22";
// Used for labels a form places but leaves without text, for example all four amount and phone
// labels of form 12.
const QString PUSTY = "";

// A label: box size 0 means it sizes itself to its text. A block copy or picture: only the
// position and the width (and the height for pictures) count.
struct E {
    QString nazwa;
    // Design position before the margin offset is added; w and h stay 0 for self-sizing labels.
    int x, y, w = 0, h = 0;
    // Only checked for labels; blocks and pictures leave it at 0.
    double pt = 0;
    QString tekst = {};
    bool pogrubiona = false;
};

// druk is the form number and opcja1 goes into opcje[0]. elementy lists every label the form must
// show, because any other label found on the page fails the test.
struct Przypadek {
    int druk;
    bool opcja1 = false;
    std::vector<E> elementy;
};

// Height 0 means the block's height is not compared.
E blok(const QString& nazwa, int x, int y, int w)
{
    return {nazwa, x, y, w};
}

// The table is built once and kept; ZL, SLK and BANK are only read while it is built.
const std::vector<Przypadek>& przypadki()
{
    // BANK joins the envelope's bank name and account, as dane() sets them, with one space; ZL and
    // SLK are the amount and words with their envelope prefixes.
    const QString ZL = "ZŁ: 12,50", SLK = "słownie: dwanaście, 50/100",
                  BANK = "PKO BP 11 1020 1026 0000 0000 0000 0001";
    // Form 4 is listed twice: with opcja1 set, the first and second amount pairs exchange places,
    // KW taking (50, 185) and WA (330, 165). Forms 19 and 20 expect identical layouts. Form 9's
    // QRLabel106 joins KW and SL with 38 spaces, and envelopes 15 to 18 also place pictures and a
    // bold 16 pt label.
    static const std::vector<Przypadek> p = {
        {4,
         false,
         {blok("QRRichText1", 10, 85, 220),
          blok("QRRichText101", 260, 240, 220),
          {"QRLabel8", 120, 65, 0, 0, 10, TEL_N},
          {"QRLabel9", 370, 220, 0, 0, 10, TEL_A},
          {"QRLabel2", 50, 185, 0, 0, 10, WA},
          {"QRLabel106", 20, 205, 200, 55, 8, SW},
          {"QRLabel101", 330, 165, 0, 0, 12, KW},
          {"QRLabel105", 280, 185, 200, 55, 8, SL}}},
        {4,
         true,
         {blok("QRRichText1", 10, 85, 220),
          blok("QRRichText101", 260, 240, 220),
          {"QRLabel8", 120, 65, 0, 0, 10, TEL_N},
          {"QRLabel9", 370, 220, 0, 0, 10, TEL_A},
          {"QRLabel101", 50, 185, 0, 0, 12, KW},
          {"QRLabel105", 20, 205, 200, 55, 8, SL},
          {"QRLabel2", 330, 165, 0, 0, 10, WA},
          {"QRLabel106", 280, 185, 200, 55, 8, SW}}},
        {7,
         false,
         {blok("QRRichText1", 30, 50, 250),
          blok("QRRichText2", 370, 55, 175),
          blok("QRRichText101", 30, 200, 240),
          blok("QRRichText102", 370, 190, 175),
          {"QRLabel101", 160, 135, 0, 0, 10, KW},
          {"QRLabel102", 400, 152, 0, 0, 10, KW},
          {"QRLabel103", 600, 165, 0, 0, 10, PUSTY},
          {"QRLabel105", 50, 160, 260, 120, 8, SL}}},
        {8,
         false,
         {blok("QRRichText1", 30, 50, 250),
          blok("QRRichText2", 370, 55, 175),
          blok("QRRichText3", 580, 75, 175),
          blok("QRRichText101", 30, 200, 240),
          blok("QRRichText102", 370, 190, 175),
          blok("QRRichText103", 580, 190, 175),
          {"QRLabel101", 160, 135, 0, 0, 10, KW},
          {"QRLabel102", 400, 152, 0, 0, 10, KW},
          {"QRLabel103", 600, 165, 0, 0, 10, KW},
          {"QRLabel105", 50, 160, 260, 120, 8, SL}}},
        {9,
         false,
         {blok("QRRichText1", 100, 335, 220),
          blok("QRRichText2", 880, 150, 200),
          blok("QRRichText101", 100, 405, 220),
          blok("QRRichText102", 420, 295, 200),
          blok("QRRichText103", 880, 335, 200),
          {"QRLabel101", 150, 255, 0, 0, 10, KW},
          {"QRLabel103", 950, 250, 0, 0, 10, KW},
          {"QRLabel3", 470, 355, 370, 40, 9, TY},
          {"QRLabel4", 420, 395, 430, 30, 9, "00-950 Warszawa  ul. Długa 5 / 2"},
          {"QRLabel5", 420, 215, 430, 30, 9, "Jan Kowalski"},
          {"QRLabel105", 100, 290, 200, 55, 8, SL},
          {"QRLabel106", 420, 250, 400, 55, 9, KW + QString(38, ' ') + SL},
          {"QRLabel107", 920, 270, 180, 70, 8, SL}}},
        {10,
         false,
         {blok("QRRichText1", 170, 160, 350),
          {"QRLabel6", 300, 270, 0, 0, 10, "00-950 Warszawa", true}}},
        {11,
         false,
         {blok("QRRichText1", 60, 77, 270),
          blok("QRRichText101", 360, 190, 300),
          {"QRLabel3", 500, 165, 180, 50, 7, TY},
          {"QRLabel8", 200, 45, 0, 0, 10, TEL_N},
          {"QRLabel9", 490, 140, 0, 0, 10, TEL_A},
          {"QRLabel2", 120, 365, 0, 0, 10, WA},
          {"QRLabel101", 120, 385, 0, 0, 12, KW}}},
        {12,
         false,
         {blok("QRRichText1", 40, 85, 220),
          blok("QRRichText101", 300, 305, 260),
          {"QRLabel8", 150, 70, 0, 0, 10, PUSTY},
          {"QRLabel9", 430, 290, 0, 0, 10, PUSTY},
          {"QRLabel2", 125, 200, 0, 0, 10, PUSTY},
          {"QRLabel101", 125, 230, 0, 0, 12, PUSTY}}},
        {13,
         false,
         {blok("QRRichText1", 90, 90, 250),
          blok("QRRichText101", 90, 175, 250),
          {"QRLabel3", 90, 260, 250, 40, 9, TY}}},
        {14,
         false,
         {blok("QRRichText1", 60, 85, 250),
          blok("QRRichText101", 60, 155, 250),
          {"QRLabel3", 60, 230, 250, 40, 9, TY}}},
        {19,
         false,
         {blok("QRRichText1", 50, 135, 330),
          blok("QRRichText101", 420, 135, 330),
          blok("QRRichText201", 50, 315, 210),
          {"QRLabel8", 230, 110, 0, 0, 10, TEL_N},
          {"QRLabel9", 580, 110, 0, 0, 10, TEL_A},
          {"QRLabel117", 250, 210, 0, 0, 10, NIP_N},
          {"QRLabel118", 600, 210, 0, 0, 10, NIP_A},
          {"QRLabel101", 160, 295, 0, 0, 12, KW}}},
        {20,
         false,
         {blok("QRRichText1", 50, 135, 330),
          blok("QRRichText101", 420, 135, 330),
          blok("QRRichText201", 50, 315, 210),
          {"QRLabel8", 230, 110, 0, 0, 10, TEL_N},
          {"QRLabel9", 580, 110, 0, 0, 10, TEL_A},
          {"QRLabel117", 250, 210, 0, 0, 10, NIP_N},
          {"QRLabel118", 600, 210, 0, 0, 10, NIP_A},
          {"QRLabel101", 160, 295, 0, 0, 12, KW}}},
        {21,
         false,
         {blok("QRRichText1", 50, 180, 330),
          blok("QRRichText101", 420, 180, 330),
          blok("QRRichText201", 445, 660, 310),
          {"QRLabel8", 220, 250, 0, 0, 10, TEL_N},
          {"QRLabel9", 580, 250, 0, 0, 10, TEL_A},
          {"QRLabel117", 70, 250, 0, 0, 10, NIP_N},
          {"QRLabel118", 450, 250, 0, 0, 10, NIP_A},
          {"QRLabel101", 400, 610, 0, 0, 12, KW},
          {"QRLabel105", 340, 630, 420, 55, 8, SL}}},
        {31,
         false,
         {blok("QRRichText1", 375, 240, 170),
          blok("QRRichText101", 275, 90, 250),
          {"QRLabel3", 275, 200, 0, 0, 10, TY},
          {"QRLabel8", 375, 320, 0, 0, 10, TEL_N},
          {"QRLabel9", 355, 165, 0, 0, 10, TEL_A},
          {"QRLabel101", 155, 235, 0, 0, 12, KW}}},
        {15,
         false,
         {blok("QRRichText1", 70, 70, 260),
          blok("QRRichText101", 690, 550, 260),
          {"QRRichText5", 750, 70, 245, 125},
          {"QRLabel1", 120, 500, 0, 0, 16, "POLECONY", true},
          {"QRImage2", 110, 530, 150, 50},
          {"QRImage3", 110, 370, 158, 85},
          {"QRLabel101", 150, 455, 0, 0, 12, ZL},
          {"QRLabel102", 30, 473, 0, 0, 9, SLK},
          {"QRLabel105", 30, 485, 0, 0, 9, BANK},
          {"QRImage4", 110, 580, 150, 50},
          {"QRImage5", 260, 530, 67, 64},
          {"QRImage6", 110, 320, 150, 50}}},
        {16,
         false,
         {blok("QRRichText1", 50, 50, 260),
          blok("QRRichText101", 440, 380, 260),
          {"QRRichText5", 500, 50, 245, 125},
          {"QRLabel1", 120, 360, 0, 0, 16, "POLECONY", true},
          {"QRImage2", 110, 390, 150, 50},
          {"QRImage3", 110, 230, 158, 85},
          {"QRLabel101", 150, 315, 0, 0, 12, ZL},
          {"QRLabel102", 30, 333, 0, 0, 9, SLK},
          {"QRLabel105", 30, 345, 0, 0, 9, BANK},
          {"QRImage4", 110, 440, 150, 50},
          {"QRImage5", 260, 230, 67, 64},
          {"QRImage6", 110, 180, 150, 50}}},
        {17,
         false,
         {blok("QRRichText1", 40, 40, 260),
          blok("QRRichText101", 270, 260, 260),
          {"QRRichText5", 320, 40, 245, 125},
          {"QRLabel1", 70, 245, 0, 0, 16, "POLECONY", true},
          {"QRImage2", 20, 275, 100, 33},
          {"QRImage3", 80, 150, 100, 50},
          {"QRLabel101", 90, 205, 0, 0, 9, ZL},
          {"QRLabel102", 30, 220, 0, 0, 7, SLK},
          {"QRLabel105", 30, 230, 0, 0, 7, BANK},
          {"QRImage4", 120, 275, 100, 33},
          {"QRImage5", 200, 155, 47, 45},
          {"QRImage6", 80, 115, 100, 33}}},
        {18,
         false,
         {blok("QRRichText1", 40, 40, 260),
          blok("QRRichText101", 440, 260, 260),
          {"QRRichText5", 500, 40, 245, 125},
          {"QRLabel1", 70, 245, 0, 0, 16, "POLECONY", true},
          {"QRImage2", 20, 275, 100, 33},
          {"QRImage3", 80, 150, 100, 50},
          {"QRLabel101", 90, 205, 0, 0, 9, ZL},
          {"QRLabel102", 30, 220, 0, 0, 7, SLK},
          {"QRLabel105", 30, 230, 0, 0, 7, BANK},
          {"QRImage4", 120, 275, 100, 33},
          {"QRImage5", 200, 155, 47, 45},
          {"QRImage6", 80, 115, 100, 33}}},
    };
    return p;
}

bool zamienia(int druk)
{
    // These forms add the offset as (v, h) instead of (h, v). With margins "101"/"-37" (h 50, v
    // -18), form 7's block at (30, 50) is expected at (12, 100).
    return druk == 7 || druk == 8 || druk == 9 || (druk >= 15 && druk <= 18);
}

// Margin box texts and the (h, v) they give before any exchange.
struct Marginesy {
    // lewy and gorny are the margin texts as typed; h and v are half of each, cut toward zero, so
    // -37 gives -18 and 101 gives 50.
    QString lewy, gorny;
    int h, v;
};
// The second setting moves elements by -250/750, and positions are still expected to shift by the
// full amount.
const Marginesy kMarginesy[] = {{"101", "-37", 50, -18}, {"-500", "1500", -250, 750}};

class Polozenia : public ::testing::Test {
protected:
    DaneWydruku dane(const Przypadek& p, const Marginesy& m)
    {
        // Shared data for the form and margins; opcje[0] then takes the case's option, and every
        // envelope switch is turned on together with an amount, bank and account.
        DaneWydruku d = dane_testowe::dane(p.druk, m.lewy, m.gorny);
        d.opcje[0] = p.opcja1;
        // The layout is pointed at the fixture's directory, which zapiszSymbole fills before any
        // page is laid out.
        d.katalogDanych = katalog.katalog();
        d.koperta = {true, true, true,    true,     true,
                     true, true, "12,50", "PKO BP", "11 1020 1026 0000 0000 0000 0001"};
        return d;
    }

    KatalogTestowy katalog;
    // Records messages raised during layout; the test ends by requiring there were none.
    KomunikatySkrypt msg;
};

TEST_F(Polozenia, EveryListedElementAtItsPlaceWithItsTextAndSize)
{
    // Must run before the first ulozStrone, which reads from this directory.
    dane_testowe::zapiszSymbole(katalog.katalog());
    for (const Przypadek& p : przypadki()) {
        for (const Marginesy& m : kMarginesy) {
            const raport::Strona s = velkora::druk::ulozStrone(dane(p, m));
            const QPointF o = zamienia(p.druk) ? QPointF(m.v, m.h) : QPointF(m.h, m.v);
            // Collects the expected names that turned out to be labels, to compare with every
            // label actually on the page.
            std::set<QString> etykiety;
            for (const E& e : p.elementy) {
                SCOPED_TRACE(QString("form %1 option %2 margins %3/%4: %5")
                                 .arg(p.druk)
                                 .arg(p.opcja1)
                                 .arg(m.lewy, m.gorny, e.nazwa)
                                 .toStdString());
                const raport::Element* el = s.znajdz(e.nazwa);
                // An ASSERT inside the loops ends the whole test, not just this form, when an
                // element is missing.
                ASSERT_TRUE(el);
                const QPointF miejsce = QPointF(e.x, e.y) + o;
                if (const auto* t = el->jako<raport::Tekst>()) {
                    etykiety.insert(e.nazwa);
                    EXPECT_EQ(t->ramka.topLeft(), miejsce);
                    // A listed size means a fixed wrapping box; size 0 means the label sizes
                    // itself to its text.
                    if (e.w > 0) {
                        EXPECT_EQ(t->ramka.size(), QSizeF(e.w, e.h));
                        EXPECT_TRUE(t->zawijanie);
                    } else {
                        EXPECT_TRUE(t->dopasuj);
                    }
                    EXPECT_EQ(t->czcionka.punkty, e.pt);
                    EXPECT_EQ(t->czcionka.pogrubiona, e.pogrubiona);
                    EXPECT_EQ(t->tresc, e.tekst);
                } else if (const auto* b = el->jako<raport::BlokTekstu>()) {
                    EXPECT_EQ(b->ramka.topLeft(), miejsce);
                    EXPECT_EQ(b->ramka.width(), e.w);
                    // Only QRRichText5 lists a height among the blocks.
                    if (e.h > 0) {
                        EXPECT_EQ(b->ramka.height(), e.h);
                    }
                } else if (const auto* obraz = el->jako<raport::Obraz>()) {
                    EXPECT_EQ(obraz->ramka, QRectF(miejsce, QSizeF(e.w, e.h)));
                    // The picture must also have been loaded, not just placed.
                    EXPECT_FALSE(obraz->obraz.isNull());
                } else {
                    ADD_FAILURE() << "unexpected kind of element";
                }
            }
            // Labels a form does not place stay off the page.
            std::set<QString> naStronie;
            // Only labels are compared here, so blocks or pictures missing from the table are not
            // caught by this check.
            for (const raport::Element& el : s.elementy()) {
                if (el.jako<raport::Tekst>())
                    naStronie.insert(el.nazwa);
            }
            EXPECT_EQ(naStronie, etykiety) << "form " << p.druk;
        }
    }
    // Checked once after all forms and both margin settings.
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Polozenia, BlockCopiesPrintTheAddressLinesOfTheirCards)
{
    // Plain blocks: sender lines in copies of A, addressee lines in copies of B, at base - 1 on
    // forms 7-9, 13, 14 and at the base size on 19-21 and 31.
    const QString nadawca = "Jan Kowalski\nBiuro Bilans\nul. Długa 5 / 2\n00-950 Warszawa\nPolska";
    // Five lines each: the plain copies leave out the region row that the formatted blocks print
    // between postcode and country.
    const QString adresat = "Anna Żak\nZakład Łączność\nul. Łąkowa 7\n90-113 Łódź\nNiemcy";
    const struct {
        int druk;
        double pt;
    } zwykle[] = {{7, 9}, {8, 9}, {9, 9}, {13, 9}, {14, 9}, {19, 10}, {20, 10}, {21, 10}, {31, 10}};
    for (const auto& z : zwykle) {
        // The one-argument dane gives the default margins, so no offset enters here.
        const raport::Strona s = velkora::druk::ulozStrone(dane_testowe::dane(z.druk));
        const auto* a = s.znajdz<raport::BlokTekstu>("QRRichText1");
        const auto* b = s.znajdz<raport::BlokTekstu>("QRRichText101");
        ASSERT_TRUE(a && b) << z.druk;
        EXPECT_EQ(a->tresc, nadawca) << z.druk;
        EXPECT_EQ(b->tresc, adresat) << z.druk;
        EXPECT_EQ(a->czcionka.punkty, z.pt) << z.druk;
        EXPECT_EQ(a->poziomo, raport::Poziomo::Lewo) << z.druk;
    }
}

// On forms 19 to 21 the account block and the amount label are filled only when the amount is not
// zero. Forms 19 and 20 show the addressee's account and form 21 the sender's.
TEST_F(Polozenia, AccountLineOfForms19To21OnlyWithAnAmount)
{
    const struct {
        int druk;
        QString kwota;
        QString rachunek;
        QString tekstKwoty;
    } przypadki[] = {
        {19, "12,50", "22 1240 1037 0000 0000 0000 0002", KW},
        {20, "12,50", "22 1240 1037 0000 0000 0000 0002", KW},
        {21, "12,50", "11 1020 1026 0000 0000 0000 0001", KW},
        {19, "0,00", "", ""},
        {21, "0", "", ""},
    };
    for (const auto& p : przypadki) {
        DaneWydruku d = dane_testowe::dane(p.druk);
        // "0,00" and "0" both count as zero and empty both elements.
        d.kwota = p.kwota;
        const raport::Strona s = velkora::druk::ulozStrone(d);
        EXPECT_EQ(s.znajdz<raport::BlokTekstu>("QRRichText201")->tresc, p.rachunek) << p.druk;
        EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel101")->tresc, p.tekstKwoty) << p.druk;
    }
}

} // namespace
