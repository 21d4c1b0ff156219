// Window positions: the corrections against the screen and the first-use defaults.
#include "ui/PolozenieFormy.h"

#include "core/Ustawienia.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using ui::Polozenie;
using ui::polozeniePoczatkowe;
using ui::poprawPolozenie;

namespace {

// One correction case: the saved rectangle and the screen size go in, with the minimum size fixed
// at 200×100 by the test below; opis names the case in failure output.
struct Przypadek {
    const char* opis;
    QRect zapisane;
    QSize ekran;
    Polozenie oczekiwane;
};

class Korekta : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Korekta, CorrectsAgainstScreen)
{
    const Przypadek& p = GetParam();
    EXPECT_EQ(poprawPolozenie(p.zapisane, QSize(200, 100), p.ekran), p.oczekiwane) << p.opis;
}

const QSize xga(1024, 768);

// Worked numbers from the cases: on 1024×768 a left edge of 768 (three quarters of 1024) stays,
// while 769 with width 400 is centred to (1024-400)/2 = 312; a top of 577 with height 300 passes
// 576 and gives (768-300)/2 = 234. A size within 10 of the screen on both axes maximises, and a
// size below the minimum is raised to it.
INSTANTIATE_TEST_SUITE_P(
    Reguly, Korekta,
    ::testing::Values(
        Przypadek{"kept", {100, 50, 600, 400}, xga, {{100, 50, 600, 400}, false}},
        Przypadek{
            "left at three quarters stays", {768, 50, 200, 400}, xga, {{768, 50, 200, 400}, false}},
        Przypadek{"left beyond three quarters is centred",
                  {769, 50, 400, 300},
                  xga,
                  {{312, 50, 400, 300}, false}},
        // 1366 * 3 / 4 = 1024.5 rounds to the even 1024.
        Przypadek{"three quarters rounded half to even",
                  {1025, 0, 400, 300},
                  {1366, 768},
                  {{483, 0, 400, 300}, false}},
        Przypadek{"top beyond three quarters is centred",
                  {10, 577, 400, 300},
                  xga,
                  {{10, 234, 400, 300}, false}},
        Przypadek{"negative position", {-8, -30, 600, 400}, xga, {{0, 0, 600, 400}, false}},
        Przypadek{
            "centred oversize goes to 0", {900, 0, 1200, 300}, xga, {{0, 0, 1024, 300}, false}},
        Przypadek{"too wide", {0, 0, 1100, 500}, xga, {{0, 0, 1024, 500}, false}},
        Przypadek{"too high", {0, 0, 500, 900}, xga, {{0, 0, 500, 768}, false}},
        Przypadek{"oversize maximises", {0, 0, 1300, 1000}, xga, {{0, 0, 1024, 768}, true}},
        Przypadek{"screen minus 10 maximises", {0, 0, 1014, 758}, xga, {{0, 0, 1014, 758}, true}},
        Przypadek{"width short of it", {0, 0, 1013, 758}, xga, {{0, 0, 1013, 758}, false}},
        Przypadek{"height short of it", {0, 0, 1014, 757}, xga, {{0, 0, 1014, 757}, false}},
        Przypadek{"below the minimum size", {10, 10, 50, 50}, xga, {{10, 10, 200, 100}, false}}));

// fMain and fHelp start maximised at their current rectangle; fDodaj and fDialog are centred at
// the minimum size, (1024-300)/2 = 362 and (768-200)/2 = 284; fOpcje fills the screen without the
// maximised flag.
TEST(PolozeniePoczatkowe, DependsOnWindowName)
{
    const QRect biezace(5, 5, 400, 300);
    const QSize minimum(300, 200);
    for (const char* nazwa : {"fMain", "fHelp"})
        EXPECT_EQ(polozeniePoczatkowe(nazwa, biezace, minimum, xga), (Polozenie{biezace, true}))
            << nazwa;
    for (const char* nazwa : {"fDodaj", "fDialog"})
        EXPECT_EQ(polozeniePoczatkowe(nazwa, biezace, minimum, xga),
                  (Polozenie{{362, 284, 300, 200}, false}))
            << nazwa;
    EXPECT_EQ(polozeniePoczatkowe("fOpcje", biezace, minimum, xga),
              (Polozenie{{0, 0, 1024, 768}, false}));
}

class PolozenieOkna : public ::testing::Test {
protected:
    // Clears the stored settings so each case starts as a first use and no saved geometry carries
    // over between tests.
    void SetUp() override { core::ustawienia()->clear(); }
};

TEST_F(PolozenieOkna, CloseThenOpenRestoresInAnyCase)
{
    QWidget okno;
    okno.setObjectName("fListaAdresatow");
    okno.setGeometry(60, 40, 320, 240);
    // The action text varies in letter case across these tests (CLOSE, Open, close, open), and
    // each form is accepted.
    ui::PolozenieFormy("CLOSE", &okno);
    {
        auto s = core::ustawienia();
        EXPECT_EQ(s->value("fListaAdresatow/Left").toInt(), 60);
        EXPECT_EQ(s->value("fListaAdresatow/Height").toInt(), 240);
    }
    okno.setGeometry(0, 0, 500, 400);
    ui::PolozenieFormy("Open", &okno);
    EXPECT_EQ(okno.geometry(), QRect(60, 40, 320, 240));
}

TEST_F(PolozenieOkna, ClosedMaximisedReopensMaximised)
{
    QWidget okno;
    okno.setObjectName("fPodglad");
    // Waits until the window is exposed so its maximised state is real before the close saves it.
    okno.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ui::PolozenieFormy("close", &okno);
    okno.showNormal();
    okno.setGeometry(10, 10, 300, 200);
    ui::PolozenieFormy("open", &okno);
    EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
}

TEST_F(PolozenieOkna, UnreadableValueCountsAsFirstUse)
{
    // A position that does not read as a number makes fMain behave as on first use, which for
    // fMain means maximised.
    core::ustawienia()->setValue("fMain/Left", "abc");
    QWidget okno;
    okno.setObjectName("fMain");
    ui::PolozenieFormy("open", &okno);
    EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
}

} // namespace
