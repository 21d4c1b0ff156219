// The shared steps of the generic layout: offsets, paper, derived texts, formatted address
// blocks, REWERS and the mask.
#include "printing/UkladOgolny.h"

#include "DaneTestowe.h"
#include "KomunikatySkrypt.h"
#include "printing/Maski.h"
#include "raport/Jednostki.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

// Each margin is halved and cut toward zero: 7 gives 3 and -7 gives -3, so 1/-1 gives (0, 0).
// Forms 7 to 9 and 15 to 18 return (v, h): form 7 with 101/20 gives (10, 50). A margin that is not
// a number or is empty zeroes both.
TEST(Przesuniecia, HalfTheMarginTowardZeroAndExchangedOnSomeForms)
{
    const struct {
        int druk;
        QString lewy, gorny;
        QPointF hv;
    } przypadki[] = {
        {10, "0", "0", {0, 0}},
        {10, "7", "-7", {3, -3}},
        {10, "101", "-101", {50, -50}},
        {4, "-500", "1500", {-250, 750}},
        {31, "1", "-1", {0, 0}},
        {7, "101", "20", {10, 50}},
        {8, "101", "20", {10, 50}},
        {9, "101", "20", {10, 50}},
        {15, "-500", "0", {0, -250}},
        {16, "2", "4", {2, 1}},
        {17, "2", "4", {2, 1}},
        {18, "2", "4", {2, 1}},
        {19, "2", "4", {1, 2}},
        {10, "abc", "40", {0, 0}},
        {10, "40", "", {0, 0}},
        // Landscape slips turn the margins: the top one moves across, the left one up.
        {1, "2", "4", {2, -1}},
        {28, "2", "4", {2, -1}},
        {29, "-7", "10", {5, 3}},
        {30, "2", "4", {2, -1}},
    };
    // The last two fields are the paper boxes, left at "0" so only the margins matter.
    for (const auto& p : przypadki)
        EXPECT_EQ(przesuniecia(p.druk, {p.lewy, p.gorny, "0", "0"}), p.hv)
            << p.druk << " " << p.lewy.toStdString() << "/" << p.gorny.toStdString();
}

// Zero boxes keep the form's design page: landscape A4 for 7 and 15, portrait A4 for 10, 14 and
// 21, 210 x 148 for 11 and 19. Boxes hold tenths of a millimetre with the tenths dropped, so 1489
// gives 148, not 148.9. A box that is not a number, or "5", keeps the design page.
TEST(Papier, StandardSheetsAndCustomSizesInWholeMillimetres)
{
    const struct {
        int druk;
        QString szerokosc, wysokosc;
        double mmSzer, mmWys;
    } przypadki[] = {
        {7, "0", "0", 297, 210},
        {15, "0", "0", 297, 210},
        {10, "0", "0", 210, 297},
        {14, "0", "0", 210, 297},
        {21, "0", "0", 210, 297},
        {11, "0", "0", 210, 148},
        {19, "0", "0", 210, 148},
        {4, "2105", "1489", 210, 148},
        {31, "1000", "2000", 100, 200},
        {5, "1480", "1050", 148, 105},
        // No paper in the boxes: the design page stays.
        {4, "x", "1050", 297, 210},
        {31, "5", "1050", 297, 210},
        {40, "0", "0", 210, 297},
    };
    for (const auto& p : przypadki) {
        const QSizeF r = papier(p.druk, {"0", "0", p.szerokosc, p.wysokosc}).rozmiar();
        // naMm converts page units; the 0.5 tolerance covers unit rounding but not a kept tenth.
        EXPECT_NEAR(raport::naMm(r.width()), p.mmSzer, 0.5) << p.druk;
        EXPECT_NEAR(raport::naMm(r.height()), p.mmWys, 0.5) << p.druk;
    }
}

// Non-zero text gets "=" in front, while zero or empty text gives nothing. Words come only for a
// valid amount that is not negative, so "-3,00" and "abc" get the "=" text but no words.
TEST(TekstyKwot, AmountTextAndWords)
{
    const struct {
        QString pole, tekst, slowa;
    } przypadki[] = {
        {"12,50", "=12,50", "dwanaście, 50/100"},
        {"1234,05", "=1234,05", "jeden tysiąc dwieście trzydzieści cztery, 05/100"},
        {"0,00", "", ""},
        {"0", "", ""},
        {"", "", ""},
        {"-3,00", "=-3,00", ""},
        {"abc", "=abc", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(tekstKwoty(p.pole), p.tekst) << p.pole.toStdString();
        EXPECT_EQ(slowaKwoty(p.pole), p.slowa) << p.pole.toStdString();
    }
}

// Lines of a formatted block with their weight and size.
struct Linia {
    QString tekst;
    bool pogrubiona;
    double pt;
    bool operator==(const Linia&) const = default;
};
std::vector<Linia> linie(const raport::BlokTekstu& b)
{
    // The block's content is parsed as HTML, and each paragraph becomes one Linia.
    QTextDocument doc;
    doc.setHtml(b.tresc);
    std::vector<Linia> wynik;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        // Only the first fragment's format is read, so formatting that changes within a line is
        // not seen.
        const QTextCharFormat f = blok.begin().fragment().charFormat();
        // Non-breaking spaces become spaces before trimming; weight 700 or more counts as bold.
        wynik.push_back({blok.text().replace(QChar::Nbsp, ' ').trimmed(), f.fontWeight() >= 700,
                         f.fontPointSize()});
    }
    return wynik;
}

TEST(BlokiFormatowane, LinesWithTheirWeightAndSizeAndThePostcodeLeftOutOnForm10)
{
    // Base size 10: the firm, postcode and country lines are bold, and the postcode line is two
    // points larger.
    const std::vector<Linia> nadawca = {
        {"Jan Kowalski", false, 10},   {"Biuro Bilans", true, 10}, {"ul. Długa 5 / 2", false, 10},
        {"00-950 Warszawa", true, 12}, {"mazowieckie", false, 10}, {"Polska", true, 10}};
    const raport::Strona s4 = ulozStrone(dane_testowe::dane(4));
    EXPECT_EQ(linie(*s4.znajdz<raport::BlokTekstu>("QRRichText1")), nadawca);
    EXPECT_EQ(s4.znajdz<raport::BlokTekstu>("QRRichText1")->poziomo, raport::Poziomo::Srodek);

    std::vector<Linia> bezKodu = nadawca;
    // The fourth line, the postcode line, is the one form 10 leaves out.
    bezKodu.erase(bezKodu.begin() + 3);
    const raport::Strona s10 = ulozStrone(dane_testowe::dane(10));
    EXPECT_EQ(linie(*s10.znajdz<raport::BlokTekstu>("QRRichText1")), bezKodu);

    // Form 8 refills its blocks as plain text: the postcode line is there.
    const raport::Strona s8 = ulozStrone(dane_testowe::dane(8));
    EXPECT_EQ(s8.znajdz<raport::BlokTekstu>("QRRichText1")->format, Qt::PlainText);
    EXPECT_TRUE(s8.znajdz<raport::BlokTekstu>("QRRichText1")->tresc.contains("00-950 Warszawa"));

    // Envelopes 15 and 16 have base size 12, so the postcode line is 14 pt.
    KomunikatySkrypt msg;
    for (int druk : {15, 16}) {
        const raport::Strona s = ulozStrone(dane_testowe::dane(druk));
        const auto l = linie(*s.znajdz<raport::BlokTekstu>("QRRichText101"));
        // ASSERT stops the test here, before indexing l[3], if the block does not have six lines.
        ASSERT_EQ(l.size(), 6u);
        EXPECT_EQ(l[3], (Linia{"90-113 Łódź", true, 14})) << druk;
        EXPECT_EQ(l[0].pt, 12) << druk;
    }
}

TEST(BlokiFormatowane, EmptyRowsGiveNoLineExceptStreetAndPostcode)
{
    DaneWydruku d = dane_testowe::dane(12);
    // Eleven empty rows, with only the postcode row then filled.
    d.kartaNadawcy = QStringList(11, QString());
    d.kartaNadawcy[3] = "00-001 Warszawa";
    const auto l = linie(*ulozStrone(d).znajdz<raport::BlokTekstu>("QRRichText1"));
    // The empty street row still gives an empty line, while the other empty rows give none.
    EXPECT_EQ(l, (std::vector<Linia>{{"", false, 10}, {"00-001 Warszawa", true, 12}}));
}

// Every element of a page as (name, kind, box, text) for comparing whole pages.
QStringList opis(const raport::Strona& s)
{
    // One line per element, "name x,y wxh text"; pictures contribute an empty text, so two pages
    // compare equal only if every element's place, size and text match in the same order.
    QStringList o;
    for (const raport::Element& e : s.elementy()) {
        QString tekst;
        QRectF ramka;
        if (auto* t = e.jako<raport::Tekst>())
            tekst = t->tresc, ramka = t->ramka;
        else if (auto* b = e.jako<raport::BlokTekstu>())
            tekst = b->tresc, ramka = b->ramka;
        else if (auto* obraz = e.jako<raport::Obraz>())
            ramka = obraz->ramka;
        o << QString("%1 %2,%3 %4x%5 %6")
                 .arg(e.nazwa)
                 .arg(ramka.x())
                 .arg(ramka.y())
                 .arg(ramka.width())
                 .arg(ramka.height())
                 .arg(tekst);
    }
    return o;
}

TEST(Rewers, ExchangesEveryPayerAndRecipientElement)
{
    KomunikatySkrypt msg;
    // Margins 20/30 give a non-zero offset, so the exchange is checked on moved positions too.
    for (int druk : {4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 31}) {
        DaneWydruku rewers = dane_testowe::dane(druk, "20", "30");
        rewers.rewers = true;
        // Computed after rewers is set, because the envelope options depend on it. The swapped
        // page takes the same options, so only the cards differ.
        rewers.koperta = opcjeKopertyPoczatkowe(rewers);
        rewers.koperta.pobranie = false;
        DaneWydruku zamienione = dane_testowe::dane(druk, "20", "30");
        std::swap(zamienione.kartaNadawcy, zamienione.kartaAdresata);
        zamienione.koperta = rewers.koperta;
        EXPECT_EQ(opis(ulozStrone(rewers)), opis(ulozStrone(zamienione))) << druk;
    }
    // Spot checks that the exchange happened at all.
    DaneWydruku d = dane_testowe::dane(19);
    d.rewers = true;
    const raport::Strona s = ulozStrone(d);
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel8")->tresc, "42 222 22 22");
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel118")->tresc, "111-111-11-11");
    // The same data on form 10 puts the addressee's postcode line into QRLabel6.
    d.druk = 10;
    EXPECT_EQ(ulozStrone(d).znajdz<raport::Tekst>("QRLabel6")->tresc, "90-113 Łódź");
    // The envelope dialog's bank line comes from the addressee under REWERS.
    const OpcjeKoperty k = opcjeKopertyPoczatkowe(d);
    EXPECT_EQ(k.bank, "Bank Pekao");
    EXPECT_EQ(k.rachunek, "22 1240 1037 0000 0000 0000 0002");
}

TEST(Maska, EveryFormHasOneOfTwentyEightAndOthersPrintAsLaidOut)
{
    // Forms 1 to 31 each have a 28-character mask; 0 and 32 have none.
    for (int druk = 1; druk <= 31; ++druk) {
        ASSERT_TRUE(maskaDruku(druk)) << druk;
        EXPECT_EQ(maskaDruku(druk)->size(), 28) << druk;
    }
    EXPECT_FALSE(maskaDruku(0));
    EXPECT_FALSE(maskaDruku(32));
}

TEST(Maska, EmptiesBoldsOrKeepsEachLabelAndLeavesTheDateAlone)
{
    const struct {
        int druk;
        const char* maska;
    } przypadki[] = {{1, "0000000001222211112222222200"},
                     {9, "0011100000101011100000000000"},
                     {10, "0000022000000000000000000000"},
                     {21, "0000000110100010000000000011"}};
    for (const auto& p : przypadki) {
        RaportOgolny r(raport::Strona::a4(), {}, {});
        // Mask position i maps to label i + 1 for i below 9 and to i + 91 from position 10 on, so
        // position 10 is label 101 and position 27 is label 118; position 9 is skipped.
        const auto numer = [](int i) { return i < 9 ? i + 1 : i + 91; };
        for (int i = 0; i < 28; ++i)
            if (i != 9)
                r.ustawTekst(numer(i), "x");
        // Label 10 carries the date and keeps it whatever the mask's character at position 9 is;
        // form 10's mask has '0' there.
        r.ustawTekst(10, "01.02.2024");
        nalozMaske(r, p.druk);
        for (int i = 0; i < 28; ++i) {
            if (i == 9)
                continue;
            const raport::Tekst* t = r.znajdzEtykiete(numer(i));
            // '0' empties the label, '2' keeps the text and makes it bold, and any other character
            // keeps it unbolded.
            EXPECT_EQ(t->tresc, p.maska[i] == '0' ? "" : "x") << p.druk << " " << i;
            EXPECT_EQ(t->czcionka.pogrubiona, p.maska[i] == '2') << p.druk << " " << i;
        }
        EXPECT_EQ(r.znajdzEtykiete(10)->tresc, "01.02.2024");
    }
}

TEST(Maska, IdentifierOutsideTheCatalogueHasNothingPlaced)
{
    // Form 40 has no entry in the catalogue, and the page stays empty.
    const raport::Strona s = ulozStrone(dane_testowe::dane(40));
    EXPECT_TRUE(s.elementy().empty());
}

} // namespace
