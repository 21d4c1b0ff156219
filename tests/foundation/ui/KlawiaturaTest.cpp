// The keyboard rules of every window: Enter presses the focused button and leaves fields alone;
// Esc that closes a pop-up is not the window's Esc. And the focus mark a focused button shows.
#include "ui/Klawiatura.h"

#include "ui/Kontrolki.h"
#include "ui/StylSuity.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with a field, a suite push button beside a default one, and a tool button.
class Okno : public ::testing::Test {
protected:
    // Keyboard handling is switched on before the dialog is built, then the dialog is shown and
    // activated; key clicks need an active window, so the fixture stops at once if activation
    // never comes.
    void SetUp() override
    {
        ui::wlaczKlawiature();
        auto* uklad = new QVBoxLayout(&okno);
        pole = new QLineEdit(&okno);
        przycisk = ui::przycisk(&okno, "przycisk", "&Zapisz");
        domyslny = new QPushButton("OK", &okno);
        // A default button is what a dialog presses on Enter from a field, so the last case can
        // tell the dialog's Enter apart from the suite button's.
        domyslny->setDefault(true);
        narzedzie = new QToolButton(&okno);
        for (QWidget* w : {static_cast<QWidget*>(pole), static_cast<QWidget*>(przycisk),
                           static_cast<QWidget*>(domyslny), static_cast<QWidget*>(narzedzie)})
            uklad->addWidget(w);
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    QDialog okno;
    QLineEdit* pole = nullptr;
    QPushButton *przycisk = nullptr, *domyslny = nullptr;
    QToolButton* narzedzie = nullptr;
};

TEST_F(Okno, EnterPressesTheFocusedButtonOnly)
{
    // Each case gives the widget to focus, the key with its modifiers, and the clicks expected on
    // the suite button, the tool button and the default button, in that order.
    struct Przypadek {
        const char* opis;
        QWidget* fokus;
        Qt::Key klawisz;
        Qt::KeyboardModifiers modyfikatory;
        int przycisk, narzedzie, domyslny;
    };
    const Przypadek przypadki[] = {
        {"Return on the suite button", przycisk, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
        {"keypad Enter on the suite button", przycisk, Qt::Key_Enter, Qt::KeypadModifier, 1, 0, 0},
        {"Return on a tool button", narzedzie, Qt::Key_Return, Qt::NoModifier, 0, 1, 0},
        {"Ctrl+Return is no press", przycisk, Qt::Key_Return, Qt::ControlModifier, 0, 0, 0},
        {"Space keeps pressing as ever", przycisk, Qt::Key_Space, Qt::NoModifier, 1, 0, 0},
        // A field leaves Enter to the dialog: its default button, never the suite button.
        {"Return in a field", pole, Qt::Key_Return, Qt::NoModifier, 0, 0, 1},
    };
    for (const Przypadek& p : przypadki) {
        // Shown again on every pass so each case starts from a visible window.
        okno.show();
        p.fokus->setFocus();
        // The spies are made anew for each case, so every count covers this one key click only.
        QSignalSpy kp(przycisk, &QPushButton::clicked), kn(narzedzie, &QToolButton::clicked),
            kd(domyslny, &QPushButton::clicked);
        QTest::keyClick(p.fokus, p.klawisz, p.modyfikatory);
        EXPECT_EQ(kp.count(), p.przycisk) << p.opis;
        EXPECT_EQ(kn.count(), p.narzedzie) << p.opis;
        EXPECT_EQ(kd.count(), p.domyslny) << p.opis;
    }
}

TEST_F(Okno, DisabledOrUnfocusedButtonIsNotPressed)
{
    przycisk->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // przyciskDlaEnter names the button Enter should press, or nullptr. Only the focused, enabled
    // suite button on a KeyPress qualifies; the unfocused default button, a field and a KeyRelease
    // give nullptr.
    EXPECT_EQ(ui::przyciskDlaEnter(przycisk, &enter), przycisk);
    EXPECT_EQ(ui::przyciskDlaEnter(domyslny, &enter), nullptr);
    EXPECT_EQ(ui::przyciskDlaEnter(pole, &enter), nullptr);
    QKeyEvent puszczenie(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(ui::przyciskDlaEnter(przycisk, &puszczenie), nullptr);
    przycisk->setEnabled(false);
    EXPECT_EQ(ui::przyciskDlaEnter(przycisk, &enter), nullptr);
}

TEST_F(Okno, EscClosingADropDownLeavesTheWindowsEscAlone)
{
    auto* lista = new QComboBox(&okno);
    lista->addItems({"jeden", "dwa", "trzy"});
    okno.layout()->addWidget(lista);
    // Stands for the window's own Esc: its activated count shows whether an Esc reached the
    // window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &okno);
    QSignalSpy zamkniecie(esc, &QShortcut::activated);

    lista->setFocus();
    lista->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The key goes to the popup's focus widget when it has one, where a real Esc would land.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(zamkniecie.count(), 0);

    // Nothing open: Esc is the window's again.
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(zamkniecie.count(), 1);
}

TEST(EscDlaPopupu, TakesOnlyTheKeyOfferedWhileAPopupIsOpen)
{
    ui::EscDlaPopupu esc;
    QKeyEvent sprawdzenie(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent inny(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent litera(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    QKeyEvent nacisniecie(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    // zajety claims an Esc ShortcutOverride only while a popup is open, and never another key such
    // as A.
    EXPECT_FALSE(esc.zajety(&sprawdzenie, false));
    EXPECT_FALSE(esc.zajety(&litera, true));
    EXPECT_TRUE(esc.zajety(&sprawdzenie, true));
    // Offered on to the widgets after the drop-down, which has closed by then.
    EXPECT_TRUE(esc.zajety(&sprawdzenie, false));
    // Same key and type but a different object, so it is not taken for the claimed one; after it
    // and the KeyPress have come by, the first event is no longer claimed either.
    EXPECT_FALSE(esc.zajety(&inny, false));
    EXPECT_FALSE(esc.zajety(&nacisniecie, false));
    EXPECT_FALSE(esc.zajety(&sprawdzenie, false));
}

TEST(StylSuity, FocusedButtonShowsItsMarkWithoutTheTabKey)
{
    // Two buttons made alike, with only one focused: any difference between their pictures comes
    // from the focus mark alone.
    ui::stylSuity();
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* a = ui::przycisk(&okno, "a", "&Dodaj");
    auto* b = ui::przycisk(&okno, "b", "&Dodaj");
    uklad->addWidget(a);
    uklad->addWidget(b);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    a->setFocus(Qt::OtherFocusReason); // as the Enter chains move it, not by Tab
    // Makes sure a is the only one of the two carrying focus.
    b->clearFocus();
    ASSERT_TRUE(a->hasFocus());
    EXPECT_NE(a->grab().toImage(), b->grab().toImage());
}

} // namespace
