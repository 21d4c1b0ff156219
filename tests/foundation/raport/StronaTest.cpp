/*
 * Tests the unit conversions and the page model of the report library. It checks how millimetres
 * and points convert to 1/96-inch layout units, and the paper size, orientation and QPageLayout a
 * Strona gives a printer. It also checks how named items are found, moved and copied.
 * stronaZNazwami builds the landscape A4 sheet that the lookup, move and copy tests start from:
 * one item of each kind, plus one name used twice.
 */
#include "raport/Jednostki.h"
#include "raport/Raport.h"

#include <gtest/gtest.h>

using namespace raport;

namespace {

TEST(Jednostki, MillimetresAndPointsConvertToUnitsOfOneNinetySixthInch)
{
    struct Przypadek {
        double mm, jednostki;
    };
    // 25.4 mm is one inch, which is 96 units. Every other value is mm × 96 / 25.4, for example 210
    // × 96 / 25.4 ≈ 793.700787. Each value is converted both ways to check that the inverse holds.
    const Przypadek przypadki[] = {
        {0, 0}, {1, 3.779528}, {25.4, 96}, {100, 377.952756}, {210, 793.700787}, {297, 1122.519685},
    };
    for (const auto& p : przypadki) {
        EXPECT_NEAR(zMm(p.mm), p.jednostki, 1e-6) << p.mm;
        EXPECT_NEAR(naMm(p.jednostki), p.mm, 1e-6) << p.mm;
    }
    EXPECT_DOUBLE_EQ(zPunktow(72), 96);
    EXPECT_DOUBLE_EQ(naPunkty(96), 72);
    // The arguments are in millimetres: x 25.4 → 96, y 12.7 → 48, width 50.8 → 192, height 6.35 →
    // 24.
    EXPECT_EQ(prostokatMm(25.4, 12.7, 50.8, 6.35), QRectF(96, 48, 192, 24));
}

TEST(Strona, PaperSizeInUnitsOrientationAndWhatThePrinterIsTold)
{
    struct Przypadek {
        const char* opis;
        Strona strona;
        QSize jednostki; // rounded
        QPageLayout::Orientation orientacja;
        QPageSize::PageSizeId format;
    };
    // A5 landscape is 210 × 148 mm, which is about 793.7 × 559.4 units. A custom size equal to A4
    // is reported as A4, and a custom size wider than it is tall is reported as landscape.
    const Przypadek przypadki[] = {
        {"A4", Strona::a4(), {794, 1123}, QPageLayout::Portrait, QPageSize::A4},
        {"A4 poziomo",
         Strona::a4(QPageLayout::Landscape),
         {1123, 794},
         QPageLayout::Landscape,
         QPageSize::A4},
        {"A5 poziomo",
         Strona::a5(QPageLayout::Landscape),
         {794, 559},
         QPageLayout::Landscape,
         QPageSize::A5},
        {"100 x 150 mm",
         Strona::wymiaryMm(100, 150),
         {378, 567},
         QPageLayout::Portrait,
         QPageSize::Custom},
        {"150 x 100 mm",
         Strona::wymiaryMm(150, 100),
         {567, 378},
         QPageLayout::Landscape,
         QPageSize::Custom},
        {"210 x 297 mm",
         Strona::wymiaryMm(210, 297),
         {794, 1123},
         QPageLayout::Portrait,
         QPageSize::A4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(p.strona.rozmiar().toSize(), p.jednostki);
        EXPECT_EQ(p.strona.orientacja(), p.orientacja);
        const QPageLayout uklad = p.strona.ukladPapieru();
        EXPECT_EQ(uklad.pageSize().id(), p.format);
        EXPECT_EQ(uklad.orientation(), p.orientacja);
        // Margins must be zero so that the printer's page and the sheet coincide; the full
        // rectangle in millimetres then converts back to the sheet size.
        EXPECT_EQ(uklad.margins(), QMarginsF(0, 0, 0, 0));
        const QSizeF mm = uklad.fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(zMm(mm.width()), p.strona.rozmiar().width(), 1e-6);
        EXPECT_NEAR(zMm(mm.height()), p.strona.rozmiar().height(), 1e-6);
    }
}

Strona stronaZNazwami()
{
    Strona s = Strona::a4(QPageLayout::Landscape);
    s.dodaj("QRLabel101", Tekst{.ramka = {40, 25, 100, 20}, .tresc = "=12,50"});
    s.dodaj("QRShape29", Prostokat{.ramka = {10, 10, 500, 300}});
    s.dodaj("QRRichText3", BlokTekstu{.ramka = {590, 25, 250, 150}, .tresc = "pierwszy"});
    // A second item with the same name, so lookups by name have to deal with duplicates.
    s.dodaj("QRRichText3", BlokTekstu{.ramka = {590, 422, 250, 150}, .tresc = "drugi"});
    s.dodaj("QRL1", Linia{.odcinek = {0, 100, 1123, 100}});
    return s;
}

TEST(Strona, FindsItemsByNameAndKind)
{
    Strona s = stronaZNazwami();

    ASSERT_NE(s.znajdz("QRLabel101"), nullptr);
    EXPECT_EQ(s.znajdz<Tekst>("QRLabel101")->tresc, "=12,50");
    // A name that matches but holds another kind gives nullptr, not a pointer of the wrong type.
    EXPECT_EQ(s.znajdz<Prostokat>("QRLabel101"), nullptr) << "a label is not a shape";
    EXPECT_EQ(s.znajdz("QRLabel102"), nullptr);
    // When a name is used twice, znajdz returns the item added first.
    EXPECT_EQ(s.znajdz<BlokTekstu>("QRRichText3")->tresc, "pierwszy") << "the first of the name";

    // wszystkie returns every item with the name in the order they were added; an unknown name
    // gives an empty result.
    const auto bloki = s.wszystkie("QRRichText3");
    ASSERT_EQ(bloki.size(), 2u);
    EXPECT_EQ(bloki[1]->jako<BlokTekstu>()->ramka.top(), 422);
    EXPECT_TRUE(s.wszystkie("QRRichText4").empty());

    // Layout code changes items in place through what it found.
    s.znajdz<Tekst>("QRLabel101")->tresc = "=7,00";
    // The const lookup sees the change, so the pointer refers to the item stored in the page, not
    // to a copy.
    const Strona& staly = s;
    EXPECT_EQ(staly.znajdz<Tekst>("QRLabel101")->tresc, "=7,00");
}

TEST(Strona, MovingAnItemMovesAllOfIt)
{
    Strona s = stronaZNazwami();
    for (Element& e : s.elementy())
        e.przesun(50, -5);
    EXPECT_EQ(s.znajdz<Tekst>("QRLabel101")->ramka, QRectF(90, 20, 100, 20));
    // The line (0,100)-(1123,100) moved by (50,-5) becomes (50,95)-(1173,95).
    EXPECT_EQ(s.znajdz<Linia>("QRL1")->odcinek, QLineF(50, 95, 1173, 95));
    EXPECT_EQ(s.wszystkie("QRRichText3")[1]->jako<BlokTekstu>()->ramka.topLeft(),
              QPointF(640, 417));
}

TEST(Raport, ACopyIsIndependentOfTheOriginal)
{
    Raport oryginal{"Velkora", {stronaZNazwami()}};
    // The copy must be deep. Changing an item, adding an item and adding a page in the copy all
    // leave the original's single page and its text as they were.
    Raport kopia = oryginal;
    kopia.strony[0].znajdz<Tekst>("QRLabel101")->tresc = "zmieniony";
    kopia.strony[0].dodaj("QRLabel1", Tekst{.tresc = "POLECONY"});
    kopia.strony.push_back(Strona::a5());

    EXPECT_EQ(oryginal.strony.size(), 1u);
    EXPECT_EQ(oryginal.strony[0].znajdz<Tekst>("QRLabel101")->tresc, "=12,50");
    EXPECT_EQ(oryginal.strony[0].znajdz("QRLabel1"), nullptr);
}

} // namespace
