// The main window's layout rules, checked on the rectangles for several window sizes.
#include "mainwindow/UkladMain.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace velkora;

namespace {

// Returns the first x past the rectangle rather than its last column: x 10, width 5 gives 15. So a
// check of the form `x == prawa(a) - 1` means the widget overlaps its left neighbour by one pixel.
int prawa(const QRect& r)
{
    return r.x() + r.width();
}

// One layout case: the client area passed to ukladMain, the window height that the vertical sizes
// are derived from, and the Panel5 height expected for that height.
struct Rozmiar {
    QSize obszar;
    int wysokoscOkna;
    int panel5; // window height / 768 × 216, rounded half to even
};

class Uklad : public ::testing::TestWithParam<Rozmiar> {};

TEST_P(Uklad, HeightsFollowWindowHeight)
{
    const UkladMain u = ukladMain(GetParam().obszar, GetParam().wysokoscOkna);
    EXPECT_EQ(u.Panel5.height(), GetParam().panel5);
    // The card height is Panel5 less 38, capped at 178. For 1080 this gives 304 - 38 = 266, capped
    // to 178. For the minimum it gives 164 - 38 = 126.
    EXPECT_EQ(u.nadawca.karta.height(), std::min(GetParam().panel5 - 38, 178));
    EXPECT_EQ(u.adresat.karta.height(), u.nadawca.karta.height());
    // Panel1 stacks Panel5 and Panel14 plus 64 more pixels, and Panel5 sits at its bottom.
    EXPECT_EQ(u.Panel1.height(), u.Panel5.height() + u.Panel14.height() + 64);
    EXPECT_EQ(u.Panel5.y() + u.Panel5.height(), u.Panel1.height()) << "Panel5 ends Panel1";
    // PanelDolny starts where Panel1 ends, and PanelPrzyciskow follows it down to the bottom of
    // the area, so the three fill the height with no gap.
    EXPECT_EQ(u.PanelDolny.y(), u.Panel1.height());
    EXPECT_EQ(u.PanelDolny.y() + u.PanelDolny.height(), u.PanelPrzyciskow.y());
    EXPECT_EQ(u.PanelPrzyciskow.y() + u.PanelPrzyciskow.height(), GetParam().obszar.height());
    EXPECT_EQ(u.ListaDrukow.height(), u.PanelDrukow.height() - 33);
}

TEST_P(Uklad, HalvesAndTopRow)
{
    const int w = GetParam().obszar.width();
    const UkladMain u = ukladMain(GetParam().obszar, GetParam().wysokoscOkna);
    // Integer halving: for width 1025 the halves are 512 each, so together they cover 1024
    // columns.
    const int pol = w / 2;
    EXPECT_EQ(u.nadawca.panel, QRect(0, 0, pol, u.Panel5.height()));
    EXPECT_EQ(u.adresat.panel, QRect(pol, 0, pol, u.Panel5.height()));

    // b_Sortowanie overlaps b_ListaNadawcow by one pixel and ends one past the middle, overlapping
    // b_ListaAdresatow, which starts at the middle.
    EXPECT_EQ(u.b_Sortowanie.x(), prawa(u.b_ListaNadawcow) - 1);
    EXPECT_EQ(prawa(u.b_Sortowanie), pol + 1);
    EXPECT_EQ(u.b_ListaAdresatow.x(), pol);
    EXPECT_EQ(u.b_GrupyAdresatow.x(), prawa(u.b_ListaAdresatow) - 1);
    EXPECT_EQ(u.GrupyAdresatow.x(), prawa(u.b_GrupyAdresatow) - 1);
    EXPECT_EQ(prawa(u.GrupyAdresatow), w - 10);
    EXPECT_EQ(u.Lista_adresatow.x(), 0);
    EXPECT_EQ(u.Lista_adresatow.width(), u.Panel4.width());

    for (const UkladPolowki& p : {u.nadawca, u.adresat}) {
        // The three card buttons run right to left from 4 pixels inside the card's right edge, and
        // each overlaps its right neighbour by one pixel.
        EXPECT_EQ(prawa(p.usun), prawa(p.karta) - 4);
        EXPECT_EQ(prawa(p.edytuj), p.usun.x() + 1);
        EXPECT_EQ(prawa(p.dodaj), p.edytuj.x() + 1);
        EXPECT_LT(p.dodaj.y() + p.dodaj.height(), p.karta.y()) << "buttons above the card";
        // The value column is the card width less 120 and 16.
        EXPECT_EQ(p.kolumnaWartosci, p.karta.width() - 120 - 16);
    }
}

TEST_P(Uklad, BottomBar)
{
    const int w = GetParam().obszar.width();
    const UkladMain u = ukladMain(GetParam().obszar, GetParam().wysokoscOkna);
    // nearbyint rounds in the current mode, normally to nearest even. For width 804 this is 794 /
    // 8 = 99.25, so 99. For 1024 it is 1014 / 8 = 126.75, so 127.
    const int b = static_cast<int>(std::nearbyint((w - 10) / 8.0));
    EXPECT_EQ(u.BitBtn1.x(), 8);
    for (const QRect& r :
         {u.BitBtn1, u.Ilosc_egz, u.Panel10, u.BitBtn2, u.BitBtn3, u.BitBtn4, u.BitBtn5})
        EXPECT_EQ(r.width(), b);
    EXPECT_EQ(u.Ilosc_egz.x(), prawa(u.BitBtn1) - 1);
    EXPECT_EQ(u.Panel10.x(), prawa(u.Ilosc_egz) - 1);
    // BitBtn2 is the one button that starts exactly at its neighbour's right edge instead of
    // overlapping it.
    EXPECT_EQ(u.BitBtn2.x(), prawa(u.Panel10));
    EXPECT_EQ(u.BitBtn3.x(), prawa(u.BitBtn2) - 1);
    EXPECT_EQ(u.BitBtn4.x(), prawa(u.BitBtn3) - 1);
    EXPECT_EQ(u.BitBtn5.x(), prawa(u.BitBtn4) - 1);
    // BitBtn6 is not among the fixed-width seven, so it takes up the rounding remainder. At 804
    // wide, BitBtn5 ends at 696, so BitBtn6 starts at 695 and must end at 794.
    EXPECT_EQ(u.BitBtn6.x(), prawa(u.BitBtn5) - 1);
    EXPECT_EQ(prawa(u.BitBtn6), w - 10);
    EXPECT_EQ(prawa(u.ComboBox3), u.PanelTytulu.width() - 10);
}

TEST_P(Uklad, ListOfFormsTakesWhatItAsksWithinBounds)
{
    const int w = GetParam().obszar.width();
    // Each request pairs with the width it should get: clamped up to kSzerokoscDrukow and down to
    // half the width, with the lower bound winning when the two cross. A request of 0 grows, a
    // request of w shrinks to w / 2, and one below half is kept.
    struct {
        int prosba, szerokosc;
    } const przypadki[] = {
        {0, kSzerokoscDrukow},
        {kSzerokoscDrukow, kSzerokoscDrukow},
        {std::max(kSzerokoscDrukow, w / 2 - 1), std::max(kSzerokoscDrukow, w / 2 - 1)},
        {w, std::max(kSzerokoscDrukow, w / 2)}};
    for (const auto& p : przypadki) {
        const UkladMain u = ukladMain(GetParam().obszar, GetParam().wysokoscOkna, p.prosba);
        EXPECT_EQ(u.PanelDrukow.width(), p.szerokosc) << p.prosba;
        EXPECT_EQ(u.ListaDrukow.width(), p.szerokosc) << p.prosba;
        // The title and book panels take whatever lies right of the list, up to the right edge.
        EXPECT_EQ(u.PanelTytulu.x(), p.szerokosc) << p.prosba;
        EXPECT_EQ(prawa(u.PanelTytulu), w) << p.prosba;
        EXPECT_EQ(prawa(u.PanelKsiazki), w) << p.prosba;
    }
}

// The first case is the smallest area; the 1025 case checks integer halving of an odd width.
INSTANTIATE_TEST_SUITE_P(
    Rozmiary, Uklad,
    ::testing::Values(Rozmiar{{804, 540}, 584, 164},   // the minimum: 164.25
                      Rozmiar{{1024, 700}, 768, 216},  //
                      Rozmiar{{1025, 560}, 592, 166},  // 166.5 rounds to even; odd width
                      Rozmiar{{1280, 600}, 624, 176},  // 175.5 rounds to even
                      Rozmiar{{1920, 1000}, 1080, 304} // 303.75; cards stop at 178
                      ));

} // namespace
