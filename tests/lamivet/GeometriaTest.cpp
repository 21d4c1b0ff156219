// Where things go: the miniature, the label page, the sample and its lines.
#include "GraniceArkusza.h"
#include "Miniatura.h"
#include "Probka.h"
#include "StronaEtykiet.h"
#include "UkladOkna.h"
#include "baza/KatalogEtykiet.h"

#include <climits>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// Builds a sheet type from eight text fields in this order: name "T", label width, label height,
// count, columns, top margin, first offset and second offset. Decimals are written with a comma.
TypArkusza arkusz(const QString& szer, const QString& wys, const QString& ilosc,
                  const QString& kolumny, const QString& gora, const QString& l1, const QString& l2)
{
    return TypArkusza::zPol({"T", szer, wys, ilosc, kolumny, gora, l1, l2});
}

// The reference sheet: 24 labels of 70 x 37 mm in 3 columns, 4,5 mm from the top, with column
// offsets of 0 and 70 mm.
const TypArkusza k3x8 = arkusz("70,00", "37,00", "24", "3", "4,50", "0,00", "70,00");

TEST(Miniatura, PositionsStandAtTheirMillimetres)
{
    // Each case pairs a sheet and a 1-based label number with the rectangle the miniature must
    // give it. The expected rectangles show one pixel per millimetre inside a 1 px border: label 8
    // of k3x8 has its top at 5 + 7 x 37 = 264, and label 9 has its left at 1 + 70 = 71.
    const struct {
        const char* opis;
        TypArkusza a;
        int n;
        QRect pozycja;
    } przypadki[] = {
        {"24 in 3, first", k3x8, 1, QRect(1, 5, 70, 37)},
        {"24 in 3, foot of column 1", k3x8, 8, QRect(1, 264, 70, 37)},
        {"24 in 3, top of column 2", k3x8, 9, QRect(71, 5, 70, 37)},
        {"24 in 3, last", k3x8, 24, QRect(141, 264, 70, 37)},
        {"offsets truncated", arkusz("70", "37", "24", "3", "4,5", "4,9", "74,9"), 9,
         QRect(75, 5, 70, 37)},
        {"offsets truncated, first column", arkusz("70", "37", "24", "3", "4,5", "4,9", "74,9"), 1,
         QRect(5, 5, 70, 37)},
        {"second offset 0: columns touch", arkusz("70", "37", "24", "3", "0", "3", "0"), 9,
         QRect(74, 1, 70, 37)},
        {"10 in 3: a fourth column", arkusz("70", "37", "10", "3", "0", "0", "70"), 10,
         QRect(211, 1, 70, 37)},
        {"fewer labels than columns: one column", arkusz("70", "37", "2", "3", "0", "0", "70"), 2,
         QRect(1, 38, 70, 37)},
    };
    // The cases trace as follows. Offsets of 4,5 and 4,9 are cut to 4, so column 1 and the top
    // both sit at 1 + 4 = 5, and 74,9 puts column 2 at 1 + 74 = 75. A second offset of 0 makes the
    // columns touch, at 1 + 3 + 70 = 74. Ten labels in 3 columns give 10 / 3 = 3 rows, so label 10
    // opens a fourth column at 1 + 3 x 70 = 211. Two labels in 3 columns stay in one column, with
    // label 2 at 1 + 37 = 38.
    for (const auto& p : przypadki) {
        const auto u = ukladMiniatury(p.a);
        // ukladMiniatury returns either the layout or a message. Every case here must give the
        // layout.
        ASSERT_TRUE(std::holds_alternative<UkladMiniatury>(u)) << p.opis;
        const auto& m = std::get<UkladMiniatury>(u);
        // The size is checked before indexing, so a short list fails the case instead of reading
        // past its end.
        ASSERT_GE(m.pozycje.size(), p.n) << p.opis;
        EXPECT_EQ(m.pozycje[p.n - 1], p.pozycja) << p.opis;
    }
    // The layout holds one rectangle per label, and a request for 150 labels is capped at 100.
    EXPECT_EQ(std::get<UkladMiniatury>(ukladMiniatury(k3x8)).pozycje.size(), 24);
    const auto duzo = ukladMiniatury(arkusz("10", "10", "150", "10", "0", "0", "10"));
    EXPECT_EQ(std::get<UkladMiniatury>(duzo).pozycje.size(), 100);
}

// A sheet that cannot land on A4 is refused before anything is placed: blank or cut labels
// are wasted sheets. Every sheet the catalogue ships lies within the limits.
TEST(GraniceArkusza, ImpossibleSheetsAreRefusedNamingThem)
{
    // Every catalogue row must pass the limits, so a limit made too tight shows up here as a
    // refused shipped sheet.
    for (const QStringList& r : baza::katalogEtykiet()) {
        const TypArkusza a = TypArkusza::zPol(r);
        EXPECT_EQ(odmowaArkusza(a), std::nullopt) << a.Nazwa.toStdString();
    }
    // These edge sheets are accepted: 100 labels of 10 mm in 10 columns, and one label covering
    // the whole 210 x 297 mm page.
    EXPECT_EQ(odmowaArkusza(arkusz("10", "10", "100", "10", "0", "0", "10")), std::nullopt);
    EXPECT_EQ(odmowaArkusza(arkusz("210", "297", "1", "1", "0", "0", "0")), std::nullopt);
    const struct {
        const char* opis;
        TypArkusza a;
    } przypadki[] = {
        {"width 0", arkusz("0", "37", "24", "3", "0", "0", "70")},
        {"width negative", arkusz("-70", "37", "24", "3", "0", "0", "70")},
        {"height negative", arkusz("70", "-37", "24", "3", "0", "0", "70")},
        {"height 99 999 999 999", arkusz("70", "99999999999", "24", "3", "0", "0", "70")},
        {"1 000 columns", arkusz("70", "37", "24", "1000", "0", "0", "70")},
        {"more columns than labels", arkusz("70", "37", "2", "3", "0", "0", "70")},
        {"no columns", arkusz("70", "37", "24", "0", "0", "0", "70")},
        {"count 0", arkusz("70", "37", "0", "1", "0", "0", "70")},
        {"count 101", arkusz("10", "2", "101", "1", "0", "0", "10")},
        {"count 2 000 000 000", arkusz("70", "37", "2000000000", "3", "0", "0", "70")},
        {"count not whole", arkusz("70", "37", "24,5", "3", "0", "0", "70")},
        {"negative top margin", arkusz("70", "37", "24", "3", "-1", "0", "70")},
        {"negative left margin", arkusz("70", "37", "24", "3", "0", "-1", "70")},
        {"one row too many for A4", arkusz("70", "37", "27", "3", "0,5", "0", "70")},
        {"columns past the right edge", arkusz("71", "37", "24", "3", "0", "0", "71")},
        {"a fourth column of the rest", arkusz("70", "37", "10", "3", "0", "0", "70")},
        {"not a number", arkusz("siedem", "37", "24", "3", "0", "0", "70")},
    };
    for (const auto& p : przypadki) {
        const auto o = odmowaArkusza(p.a);
        // Each refusal must name the sheet in Polish quotes, here „T”.
        ASSERT_TRUE(o) << p.opis;
        EXPECT_TRUE(o->contains(QString::fromUtf8("„T”"))) << p.opis;
        // The miniature and the page still place it without overflowing: the editor shows it.
        ukladMiniatury(p.a);
        // geometria may give nothing for an unreadable sheet. When it does give a geometry,
        // position 100 with the largest shift must still be placed.
        if (const auto g = geometria(p.a))
            miejscePozycji(*g, 100, INT_MAX);
    }
}

TEST(Miniatura, ASheetThatCannotBeLaidOutGivesAMessage)
{
    // For zero columns, a fractional count, non-numeric columns or a non-numeric width,
    // ukladMiniatury returns a message rather than a layout.
    for (const TypArkusza& a : {arkusz("70", "37", "24", "0", "0", "0", "70"),
                                arkusz("70", "37", "24,5", "3", "0", "0", "70"),
                                arkusz("70", "37", "24", "x", "0", "0", "70"),
                                arkusz("siedem", "37", "24", "3", "0", "0", "70")})
        EXPECT_TRUE(std::holds_alternative<QString>(ukladMiniatury(a)))
            << a.pola().join('|').toStdString();
}

GeometriaArkusza geometria3x8()
{
    // This is dereferenced without a check because k3x8 is a valid sheet.
    return *geometria(k3x8);
}

TEST(StronaEtykiet, PositionsFollowTheSheetGeometry)
{
    const auto g20 = *geometria(arkusz("10", "10", "100", "20", "0", "0", "10"));
    // Values are 96 dpi units, about 3,78 per millimetre, and every top carries a constant 6. For
    // position 10 (index 9) with 8 rows per column: column 1, row 1, left 70 mm giving 265, top
    // 4,5 + 37 = 41,5 mm giving 157. A margin of 4,5 mm gives 17. Shift 1 adds 0 + 1 and shift 10
    // adds 3 + 10. In g20, 100 labels over 20 columns give 5 rows, so position 80 sits in column
    // 15, row 4: left 150 mm giving 567, top 40 mm giving 151. Positions 81 to 100 stay in column
    // 15 and run downward, with row 24 at 240 mm giving 907.
    const struct {
        const char* opis;
        GeometriaArkusza g;
        int p, s;
        int kolumna, wiersz, lewa, gora;
    } przypadki[] = {
        {"position 1, shift 1", geometria3x8(), 1, 1, 0, 0, 0, 6 + 17 + 0 + 1},
        {"position 1, shift 0", geometria3x8(), 1, 0, 0, 0, 0, 6 + 17},
        {"position 10", geometria3x8(), 10, 1, 1, 1, 265, 6 + 157 + 0 + 1},
        {"shift 10 enters twice", geometria3x8(), 1, 10, 0, 0, 0, 6 + 17 + 3 + 10},
        {"20 columns: position 80 in column 16", g20, 80, 0, 15, 4, 567, 6 + 151},
        {"20 columns: position 81 goes on below", g20, 81, 0, 15, 5, 567, 6 + 189},
        {"20 columns: position 100 in row 25", g20, 100, 0, 15, 24, 567, 6 + 907},
    };
    for (const auto& c : przypadki) {
        const MiejscePozycji m = miejscePozycji(c.g, c.p, c.s);
        EXPECT_EQ(m.kolumna, c.kolumna) << c.opis;
        EXPECT_EQ(m.wiersz, c.wiersz) << c.opis;
        EXPECT_EQ(m.lewa, c.lewa) << c.opis;
        EXPECT_EQ(m.gora, c.gora) << c.opis;
    }
}

TEST(StronaEtykiet, ALowPositionIsPlacedWithoutDrift)
{
    // 8 rows of 35 mm from a 10 mm margin: the foot row starts at 255 mm. Rounded steps of
    // nearest(35 k) = 132 would put it at 10 k + 7 x 132 units, half a millimetre high.
    const auto g = *geometria(arkusz("70", "35", "24", "3", "10", "0", "70"));
    const MiejscePozycji m = miejscePozycji(g, 8, 0);
    // Converts back to millimetres after removing the constant 6. A tolerance of 0,14 mm is just
    // over half a unit (0,132 mm).
    const double mm = (m.gora - 6) * 25.4 / 96;
    EXPECT_NEAR(mm, 255.0, 0.14);
    // The foot row must equal the whole 255 mm rounded once, not a sum of rounded steps.
    EXPECT_EQ(m.gora - 6, jednostki(255.0));
    // Whatever the row, the error stays under half a unit.
    for (int p = 1; p <= 8; ++p)
        EXPECT_NEAR((miejscePozycji(g, p, 0).gora - 6) * 25.4 / 96, 10 + (p - 1) * 35.0, 0.14) << p;
}

Probka probka7037()
{
    // This sample is sized for 70 x 37 mm labels and is shared by the tests below.
    Probka p;
    p.WymiaryEtykiet(wymiaryProbki(70, 37));
    return p;
}

TEST(Probka, SampleSizesFollowTheLabel)
{
    EXPECT_EQ(wymiaryProbki(70, 37), QSize(266, 122));
    EXPECT_EQ(wymiaryProbki(99.1, 38.1), QSize(376, 125));
    EXPECT_EQ(wymiaryProbki(48.5, 25.4), QSize(182, 82)); // 48,5 rounds to the even 48
    const Probka p = probka7037();
    // Each line's text area is the sample width of 266 less 2, starting at x = 1.
    for (const LiniaPodgladu& l : p.linie) {
        EXPECT_EQ(l.szerokosc, 264);
        EXPECT_EQ(l.lewa, 1);
    }
}

TEST(Probka, KerningStacksSwitchedOnLinesOneOrTwoRowsHigh)
{
    // These are font heights in pixels. One row of text takes 8 plus this height, and two rows
    // take 10 plus twice it.
    EXPECT_EQ(wysokoscCzcionki(10), 13);
    EXPECT_EQ(wysokoscCzcionki(11), 15);
    // A text wider than the sample less 2 takes two rows.
    const MiaraTekstu miara = [](const FormatLinii&, const QString& t) { return t.size() * 10.0; };
    Probka p = probka7037();
    p.przesuniecie = 1;
    p.linie[1].tekst = "krotki";
    p.linie[2].tekst = QString(27, 'x'); // 270 > 264
    p.linie[3].format.punkty = 10;
    p.Kerning(miara);
    EXPECT_FALSE(p.linie[0].widoczna);
    EXPECT_FALSE(p.linie[4].widoczna);
    EXPECT_EQ(p.linie[1].gora, 1 + 0 - 4);
    EXPECT_EQ(p.linie[1].wysokosc, 8 + 15);
    EXPECT_EQ(p.linie[2].gora, -3 + 23);
    EXPECT_EQ(p.linie[2].wysokosc, 10 + 2 * 15);
    EXPECT_EQ(p.linie[3].gora, 20 + 40);
    EXPECT_EQ(p.linie[3].wysokosc, 8 + 13);
    // Shortened, the line is one row again; switching line 1 on pushes the others down.
    p.linie[2].tekst = "ul. Długa 12";
    p.wlaczone[0] = true;
    p.Kerning(miara);
    EXPECT_EQ(p.linie[2].wysokosc, 8 + 15);
    EXPECT_EQ(p.linie[1].gora, -3 + 23);
}

TEST(Probka, MeasuredAtNinetySixDotsPerInch)
{
    // The same text measures the same on any screen: twice the size, about twice the width.
    FormatLinii f;
    f.czcionka = "Liberation Sans";
    f.punkty = 10;
    // This uses the real font measure. Results depend on the installed font, so the bounds are
    // wide; the ratio check shows width scales with point size only.
    const double w10 = szerokoscTekstu(f, "Przemysław Górecki");
    f.punkty = 20;
    const double w20 = szerokoscTekstu(f, "Przemysław Górecki");
    EXPECT_GT(w10, 80);
    EXPECT_LT(w10, 140);
    EXPECT_NEAR(w20 / w10, 2.0, 0.05);
}

TEST(Probka, ABoldLineThatWrapsPrintedBoldGetsTwoRows)
{
    // Fits the 70 x 37 mm sample (264 pixels for the text) in regular style, not in bold.
    Probka p = probka7037();
    p.wlaczone = {false, true, false, false, false};
    LiniaPodgladu& l = p.linie[1];
    l.tekst = "Spółdzielnia Mieszkaniowa „Zorza”";
    l.format.czcionka = "Liberation Sans";
    l.format.punkty = 12;
    // Both asserts check the premise first, so a font that measures differently stops the test
    // instead of misjudging the wrap.
    ASSERT_LT(szerokoscTekstu(l.format, l.tekst), 264);
    p.Kerning();
    // One row at 12 pt is 8 + 16; two rows in bold are 10 + 2 x 16.
    EXPECT_EQ(l.wysokosc, 8 + 16);
    l.format.pogrubiona = true;
    ASSERT_GT(szerokoscTekstu(l.format, l.tekst), 264);
    p.Kerning();
    EXPECT_EQ(l.wysokosc, 10 + 2 * 16);
}

TEST(Probka, FontRewriteRecordsTheFormatOfTheEditedLineOnly)
{
    Probka p = probka7037();
    FormatLinii panel;
    panel.czcionka = "Liberation Sans";
    panel.punkty = 12;
    panel.pogrubiona = true;
    p.FontRewrite(2, panel, 7, 7, Wyrownanie::Srodek);
    EXPECT_TRUE(p.linie[2].format.pogrubiona);
    EXPECT_EQ(p.linie[2].format.punkty, 12);
    // The record holds both list indexes and the colour, then bold as "1" and three "0" flags.
    // Alignment code "2" means centre, and the last two fields keep their placeholders.
    const ZapisFormatu oczekiwany = {
        "7", "7", QString::number(kKolorTekstuOkna), "1", "0", "0", "0", "2", "Label69", "Label70"};
    EXPECT_EQ(p.zapisy[2], oczekiwany);
    for (int j : {0, 1, 3, 4}) {
        EXPECT_EQ(p.zapisy[j], zapisPoczatkowy()) << j;
        EXPECT_FALSE(p.linie[j].format.pogrubiona) << j;
    }
    // With no alignment the code is "0". Prawo writes "3" and also becomes the line's alignment.
    p.FontRewrite(2, panel, 7, 7, std::nullopt);
    EXPECT_EQ(p.zapisy[2][7], "0");
    p.FontRewrite(2, panel, 7, 7, Wyrownanie::Prawo);
    EXPECT_EQ(p.zapisy[2][7], "3");
    EXPECT_EQ(p.linie[2].format.wyrownanie, Wyrownanie::Prawo);
}

TEST(StronaEtykiet, MarkingCopiesTheSampleAndAClickClearsIt)
{
    // Every text measures 10 px, so no line wraps.
    const MiaraTekstu miara = [](const FormatLinii&, const QString&) { return 10.0; };
    Probka p = probka7037();
    p.linie[1].tekst = "Firma A";
    p.linie[1].format.przekreslona = true;
    p.Kerning(miara);
    StronaEtykiet s;
    // PrzygotowanieDoDruku toggles a position. Marking returns true and copies the sample as it is
    // at that moment, so later edits change only positions marked afterwards.
    EXPECT_TRUE(s.PrzygotowanieDoDruku(10, geometria3x8(), p));
    p.linie[1].tekst = "Firma B";
    EXPECT_TRUE(s.PrzygotowanieDoDruku(1, geometria3x8(), p));
    // Position 10 owns QRLabel46 ... 50; each marked position keeps its own text.
    EXPECT_EQ(s.linia(47).tekst, "Firma A");
    EXPECT_EQ(s.linia(2).tekst, "Firma B");
    EXPECT_EQ(s.linia(46).lewa, 265);
    EXPECT_EQ(s.linia(46).gora, 164);
    // Line tops follow the sample's heights plus 2, switched-off lines included.
    EXPECT_EQ(s.linia(47).gora, 164 + p.linie[0].wysokosc + 2);
    EXPECT_EQ(s.linia(48).gora, s.linia(47).gora + p.linie[1].wysokosc + 2);
    EXPECT_EQ(s.linia(47).szerokosc, 264);
    EXPECT_TRUE(s.linia(46).widoczna);
    EXPECT_TRUE(s.linia(47).zawijanie);

    // strona builds the page with one text per print line, kLiniiDruku in all, each at the print
    // line height. Unmarked positions, such as 11 with QRLabel51, are hidden.
    const raport::Strona strona = s.strona();
    ASSERT_NE(strona.znajdz<raport::Tekst>("QRLabel47"), nullptr);
    EXPECT_EQ(strona.znajdz<raport::Tekst>("QRLabel47")->tresc, "Firma A");
    EXPECT_EQ(strona.znajdz<raport::Tekst>("QRLabel47")->ramka.height(), kWysokoscLiniiDruku);
    EXPECT_TRUE(strona.znajdz<raport::Tekst>("QRLabel47")->czcionka.przekreslona);
    EXPECT_FALSE(strona.znajdz("QRLabel51")->widoczny);
    EXPECT_EQ(strona.elementy().size(), size_t(kLiniiDruku));

    // Marking an already marked position unmarks it, returns false and empties its five lines,
    // while position 1 stays marked.
    EXPECT_FALSE(s.PrzygotowanieDoDruku(10, geometria3x8(), p));
    EXPECT_FALSE(s.zaznaczona(10));
    for (int n = 46; n <= 50; ++n) {
        EXPECT_FALSE(s.linia(n).widoczna) << n;
        EXPECT_TRUE(s.linia(n).tekst.isEmpty()) << n;
    }
    EXPECT_TRUE(s.zaznaczona(1));
    // 101 is past the last position, so it is refused.
    EXPECT_FALSE(s.PrzygotowanieDoDruku(101, geometria3x8(), p));
    // ClearDrukowanie unmarks every position and hides their lines.
    s.ClearDrukowanie();
    EXPECT_FALSE(s.zaznaczona(1));
    EXPECT_FALSE(s.linia(2).widoczna);
}

TEST(UkladOkna, BottomButtonsShareTheWidth)
{
    // QRect's right() is left + width - 1, so the last button ends 10 px inside the 1280 px width.
    const QList<QRect> r = przyciskiDolne(1280, 30);
    ASSERT_EQ(r.size(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i].width(), 199) << i;
        if (i > 0) {
            EXPECT_EQ(r[i].left(), r[i - 1].right()) << i; // one pixel of overlap
        }
    }
    EXPECT_EQ(r[5].left(), r[4].right());
    EXPECT_EQ(r[5].right(), 1280 - 10 - 1);
}

TEST(UkladOkna, SerialPanelFollowsTheWidth)
{
    // width, each of the first three buttons, "Powrót <Esc>"
    const struct {
        int szerokosc, przycisk, ostatni;
    } przypadki[] = {{600, 134, 186}, {803, 185, 236}, {1281, 304, 357}};
    for (const auto& p : przypadki) {
        const PanelSerii u = panelSerii(p.szerokosc);
        ASSERT_EQ(u.przyciski.size(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(u.przyciski[i].width(), p.przycisk) << p.szerokosc << " " << i;
            EXPECT_EQ(u.przyciski[i].right(), u.przyciski[i + 1].left()) << p.szerokosc << " " << i;
        }
        EXPECT_EQ(u.przyciski[3].width(), p.ostatni) << p.szerokosc;
        EXPECT_EQ(u.przyciski[3].right(), p.szerokosc - 8 - 1) << p.szerokosc;
        EXPECT_EQ(u.wybrani.right(), p.szerokosc - 8 - 1) << p.szerokosc;
        EXPECT_EQ(u.arkusze.right(), p.szerokosc - 8 - 1) << p.szerokosc;
        // The progress bar spans two button widths less 3.
        EXPECT_EQ(u.postep.width(), 2 * p.przycisk - 3) << p.szerokosc;
        EXPECT_GE(u.przyciski[0].left(), 0) << p.szerokosc;
    }
}

} // namespace
