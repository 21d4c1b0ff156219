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
    // 200x100 is the minimum size in every case; the last case shows a smaller saved size grown up
    // to it.
    EXPECT_EQ(poprawPolozenie(p.zapisane, QSize(200, 100), p.ekran), p.oczekiwane) << p.opis;
}

const QSize xga(1024, 768);

// On 1024x768 three quarters is 768 across and 576 down. Left 768 stays, while 769 is centred to
// (1024-400)/2 = 312; top 577 becomes (768-300)/2 = 234. Sizes are cut to the screen and negative
// positions go to 0. A window at least the screen minus 10 on both sides, 1014x758 here, is
// maximised.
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

// fMain and fHelp keep their current rectangle and are maximised. fDodaj and fDialog are centred
// at their minimum, (1024-300)/2 = 362 and (768-200)/2 = 284. fOpcje fills the screen.
TEST(PolozeniePoczatkowe, DependsOnWindowName)
{
    const QRect biezace(5, 5, 400, 300);
    const QSize minimum(300, 200);
    const QRect ekran(QPoint(0, 0), xga);
    for (const char* nazwa : {"fMain", "fHelp"})
        EXPECT_EQ(polozeniePoczatkowe(nazwa, biezace, minimum, ekran), (Polozenie{biezace, true}))
            << nazwa;
    for (const char* nazwa : {"fDodaj", "fDialog"})
        EXPECT_EQ(polozeniePoczatkowe(nazwa, biezace, minimum, ekran),
                  (Polozenie{{362, 284, 300, 200}, false}))
            << nazwa;
    EXPECT_EQ(polozeniePoczatkowe("fOpcje", biezace, minimum, ekran),
              (Polozenie{{0, 0, 1024, 768}, false}));
}

// The outer frame of a window placed for the first time, from the outer position and the client
// size that polozeniePoczatkowe gives.
QRect ramkaZewnetrzna(const Polozenie& p, const QMargins& ramka)
{
    // The top-left is kept and the frame margins are added to the size, so the Polozenie's corner
    // is the outer corner of the window.
    return QRect(p.prostokat.topLeft(), p.prostokat.size() + QSize(ramka.left() + ramka.right(),
                                                                   ramka.top() + ramka.bottom()));
}

TEST(PolozeniePoczatkowe, FrameFitsTheAvailableScreen)
{
    // Each case gives the window name, the available screen rectangle, the frame margins and the
    // outer rectangle the window must end with.
    struct {
        const char* opis;
        const char* okno;
        QRect ekran;
        QMargins ramka;
        QRect zewnatrz;
    } const przypadki[] = {
        {"whole screen, title bar on top",
         "fListaAdresatow",
         {0, 0, 1280, 1024},
         {1, 22, 1, 5},
         {0, 0, 1280, 1024}},
        {"a task bar below", "fOpcje", {0, 0, 1280, 994}, {4, 24, 4, 4}, {0, 0, 1280, 994}},
        {"a panel on top of a second screen",
         "fOpcjeBlankietu",
         {1280, 30, 1024, 738},
         {4, 24, 4, 4},
         {1280, 30, 1024, 738}},
        {"no frame known", "fPodglad", {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
        {"centred with its frame",
         "fDodaj",
         {0, 0, 1024, 768},
         {4, 24, 4, 4},
         {358, 270, 308, 228}},
        {"centred on a second screen",
         "fDialog",
         {1280, 30, 1024, 738},
         {4, 24, 4, 4},
         {1280 + 358, 30 + 255, 308, 228}},
    };
    // Worked case: a 300x200 client inside a 4,24,4,4 frame is 308x228 outside. It is centred to
    // (1024-308)/2 = 358 and (768-228)/2 = 270. On the second screen the y is 30 + (738-228)/2 =
    // 285.
    for (const auto& p : przypadki) {
        const Polozenie wynik =
            polozeniePoczatkowe(p.okno, QRect(5, 5, 400, 300), QSize(300, 200), p.ekran, p.ramka);
        EXPECT_FALSE(wynik.maksymalizuj) << p.opis;
        EXPECT_EQ(ramkaZewnetrzna(wynik, p.ramka), p.zewnatrz) << p.opis;
        EXPECT_TRUE(p.ekran.contains(ramkaZewnetrzna(wynik, p.ramka))) << p.opis;
    }
}

TEST(PolozeniePoczatkowe, ScreenSmallerThanTheMinimumKeepsTheMinimum)
{
    // A 640-wide screen less the 8 frame pixels leaves 632, short of the 644 minimum; the minimum
    // wins and the window sits at 0,0.
    const Polozenie p = polozeniePoczatkowe("fOpcje", QRect(), QSize(644, 460),
                                            QRect(0, 0, 640, 480), QMargins(4, 24, 4, 4));
    EXPECT_EQ(p.prostokat, QRect(0, 0, 644, 460));
}

class PolozenieOkna : public ::testing::Test {
protected:
    // Settings are cleared so each test starts as first use.
    void SetUp() override { core::ustawienia()->clear(); }
};

TEST_F(PolozenieOkna, CloseThenOpenRestoresInAnyCase)
{
    QWidget okno;
    okno.setObjectName("fListaAdresatow");
    okno.setGeometry(60, 40, 320, 240);
    // The command word is matched in any case, as the mixed "CLOSE" and "Open" show; values are
    // stored under the window's object name.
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
    okno.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ui::PolozenieFormy("close", &okno);
    okno.showNormal();
    okno.setGeometry(10, 10, 300, 200);
    ui::PolozenieFormy("open", &okno);
    // The maximised state stored on close brings the window back maximised, whatever normal
    // geometry it has meanwhile.
    EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
}

TEST_F(PolozenieOkna, UnreadableValueCountsAsFirstUse)
{
    // A Left that is not a number counts as no saved position, so fMain takes its first-use
    // default and is maximised.
    core::ustawienia()->setValue("fMain/Left", "abc");
    QWidget okno;
    okno.setObjectName("fMain");
    ui::PolozenieFormy("open", &okno);
    EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
}

} // namespace
