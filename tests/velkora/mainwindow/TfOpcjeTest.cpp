// The program options window: loading into its controls, the font list, the choice rules,
// closing with and without changes, live hints, layout.
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"
#include "core/Ustawienia.h"
#include "printing/CzcionkaDruku.h"
#include "mainwindow/PlikLogo.h"
#include "mainwindow/UmowaZPoczta.h"
#include "mainwindow/uOpcje.h"
#include "mainwindow/uZaawansowane.h"
#include "ui/Podpowiedzi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace velkora;
using core::Odpowiedz;

namespace {

// The save question shown when the options window closes with changes.
const QString kPytanie = QString::fromUtf8("Czy zapisać wprowadzone zmiany ?");
// The font list given to the window. Arial CE is at index 1, plain Arial at index 2 and Times at
// index 3.
const QStringList kCzcionki = {"Courier", "Arial CE", "Arial", "Times"};

// Before each test: clears the settings, loads kCzcionki and resets the controls with ClearData.
// katalog and komunikaty are declared before okno, so they are built before the window and
// destroyed after it.
class Opcje : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::ustawienia()->clear();
        okno.wypelnijCzcionki(kCzcionki);
        okno.ClearData();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Writes admin.vek in the data directory, one line per item, and fails the test if the write
    // fails.
    void zapiszAdmin(const QStringList& linie)
    {
        ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/admin.vek"), linie));
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    TfOpcje okno;
};

// Defaults: RadioButton6 ticked, hints at 5 and one copy of each kind. The font is Arial CE at
// index 1, which domyslnaCzcionka prefers to plain Arial.
TEST_F(Opcje, DefaultsTickNoDatingAndSelectTheFirstArial)
{
    EXPECT_EQ(okno.windowTitle(), "Ustawienia programu");
    EXPECT_TRUE(okno.RadioButton6->isChecked());
    EXPECT_FALSE(okno.RadioButton4->isChecked() || okno.RadioButton5->isChecked());
    EXPECT_EQ(okno.TrackBar1->value(), 5);
    EXPECT_EQ(okno.FONTCombo->currentText(), "Arial CE");
    EXPECT_EQ(okno.ile_standard->currentText(), "1");
    EXPECT_EQ(okno.ile_pobranie->currentText(), "1");
    EXPECT_EQ(okno.opcje().czcionka, 1);
}

TEST_F(Opcje, LoadConfigPutsTheFileIntoTheControls)
{
    // The file alternates section headers and values. [NO DATE] 0 removes the tick from
    // RadioButton6, and [USER REG] 1 ticks CheckBox8 and leaves CheckBox7 clear.
    zapiszAdmin(
        {"[PRINTER]",      "1", "[AUTODATE]", "1", "[USER REG]", "1", "[LOGO PATH]", "d:\\logo.bmp",
         "[HINT TIMEOUT]", "8", "[FONT]",     "3", "[NO DATE]",  "0", "[POBRANIE]",  "1",
         "[AUTOKOD]",      "1", "[UWAGI]",    "1"});
    okno.LoadConfig();
    EXPECT_TRUE(okno.CheckBox1->isChecked());
    EXPECT_TRUE(okno.RadioButton4->isChecked());
    EXPECT_FALSE(okno.RadioButton6->isChecked());
    EXPECT_FALSE(okno.CheckBox7->isChecked());
    EXPECT_TRUE(okno.CheckBox8->isChecked());
    EXPECT_EQ(okno.Edit1->text(), "d:\\logo.bmp");
    EXPECT_EQ(okno.TrackBar1->value(), 8);
    EXPECT_EQ(okno.FONTCombo->currentText(), "Times");
    EXPECT_EQ(okno.ile_pobranie->currentIndex(), 1);
    EXPECT_TRUE(okno.CheckBox4->isChecked());
    EXPECT_TRUE(okno.CheckBox12->isChecked());

    okno.b_Powrot->click(); // the snapshot is what was loaded: nothing to ask
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
}

// [NO DATE] 0 alone leaves all three dating buttons unticked, so the group allows no choice at
// all.
TEST_F(Opcje, AllDatingChoicesCanBeOff)
{
    zapiszAdmin({"[NO DATE]", "0"});
    okno.LoadConfig();
    for (QRadioButton* r : {okno.RadioButton4, okno.RadioButton5, okno.RadioButton6})
        EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
}

// One case for choosing a font: the file's [FONT] value, the index and name saved by
// zapamietajCzcionke, and the combo index expected.
struct PrzypadekCzcionki {
    const char* opis;
    const char* wartosc; // nullptr: no [FONT] line
    ZapisanaCzcionka zapisana;
    int wybrana;
};

class Czcionka : public Opcje, public ::testing::WithParamInterface<PrzypadekCzcionki> {};

TEST_P(Czcionka, SelectsFromTheFileAndTheSavedName)
{
    const PrzypadekCzcionki& p = GetParam();
    zapamietajCzcionke(p.zapisana.indeks, p.zapisana.nazwa);
    // Without a [FONT] case, the file still gets another section, so the file exists.
    zapiszAdmin(p.wartosc ? QStringList{"[FONT]", p.wartosc} : QStringList{"[PREVIEW]", "1"});
    okno.LoadConfig();
    EXPECT_EQ(okno.FONTCombo->currentIndex(), p.wybrana) << p.opis;
}

// Traced cases: with "3" and a saved {3, Courier}, the index is ours but Courier is now at 0, so 0
// is chosen. With "2", the index is not the saved one, so 2 is kept. With Verdana missing, 3 is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Pliki, Czcionka,
    ::testing::Values(
        PrzypadekCzcionki{"no [FONT]: the first Arial", nullptr, {}, 1},
        PrzypadekCzcionki{"not a number: the first Arial", "Times", {}, 1},
        PrzypadekCzcionki{"an index", "3", {}, 3},
        PrzypadekCzcionki{"an index beyond the list selects nothing", "9", {}, -1},
        PrzypadekCzcionki{"a negative index selects nothing", "-1", {}, -1},
        PrzypadekCzcionki{"our index whose font moved follows the name", "3", {3, "Courier"}, 0},
        PrzypadekCzcionki{"our index whose font is gone keeps the index", "3", {3, "Verdana"}, 3},
        PrzypadekCzcionki{"someone else's index wins over our name", "2", {3, "Courier"}, 2}));

// Exact "Arial CE" is preferred, then "Arial", then "Liberation Sans". Names must match exactly,
// including case. The result is -1 when none of them is present or the list is empty.
TEST(DomyslnaCzcionka, ArialFirstThenItsMetricTwin)
{
    struct {
        const char* opis;
        QStringList rodziny;
        int wybrana;
    } const przypadki[] = {
        {"Arial CE before Arial", {"Courier", "Arial CE", "Arial"}, 1},
        {"Arial before its twin", {"Liberation Sans", "Arial"}, 1},
        {"no Arial: Liberation Sans", {"DejaVu Sans", "Liberation Sans", "Liberation Serif"}, 1},
        {"names must match exactly", {"Arial Black", "arial", "Liberation Sans Narrow"}, -1},
        {"none of them", {"DejaVu Sans"}, -1},
        {"no fonts", {}, -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(domyslnaCzcionka(p.rodziny), p.wybrana) << p.opis;
}

// Index 9 is beyond the four fonts, so nothing is selected. Printing and the preview panel then
// fall back to Arial.
TEST_F(Opcje, NothingSelectedPrintsWithArial)
{
    okno.ustawOpcje({.czcionka = 9});
    EXPECT_EQ(okno.FONTCombo->currentIndex(), -1);
    EXPECT_EQ(okno.czcionkaDruku(), "Arial");
    EXPECT_EQ(okno.FONTPanel->font().family(), "Arial");
}

// Saving writes 40 lines with [FONT] and 3 at positions 28 and 29 (counted from zero). It also
// stores the index and name that the font cases above read back.
TEST_F(Opcje, SaveKeepsTheFontNameBesideTheIndex)
{
    okno.FONTCombo->setCurrentIndex(3);
    EXPECT_EQ(okno.FONTPanel->font().family(), "Times");
    okno.show();
    okno.b_Zapisz->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
    const auto linie = core::wczytajLinie(katalog.sciezka("Config/admin.vek"));
    ASSERT_TRUE(linie);
    ASSERT_EQ(linie->size(), 40);
    EXPECT_EQ(linie->mid(28, 2), (QStringList{"[FONT]", "3"}));
    const ZapisanaCzcionka zapisana = wczytajZapisanaCzcionke();
    EXPECT_EQ(zapisana.indeks, 3);
    EXPECT_EQ(zapisana.nazwa, "Times");
}

// The three dating buttons are exclusive. Clicking the ticked one does not remove its tick.
TEST_F(Opcje, DatingChoicesAreOneGroup)
{
    okno.RadioButton4->click();
    EXPECT_FALSE(okno.RadioButton6->isChecked());
    okno.RadioButton5->click();
    EXPECT_FALSE(okno.RadioButton4->isChecked());
    okno.RadioButton5->click(); // clicking the ticked one keeps it
    EXPECT_TRUE(okno.RadioButton5->isChecked());
}

// CheckBox7 and CheckBox8 always hold opposite values. Clicking one toggles it and sets the other
// to the opposite, as each step of the list shows.
TEST_F(Opcje, RegisterChoicesStayOpposite)
{
    struct Krok {
        QCheckBox* klikniety;
        bool autoRej, potwierdzenie;
    };
    const Krok kroki[] = {{okno.CheckBox7, true, false},
                          {okno.CheckBox8, false, true},
                          {okno.CheckBox8, true, false},
                          {okno.CheckBox7, false, true}};
    for (const Krok& k : kroki) {
        k.klikniety->click();
        EXPECT_EQ(okno.CheckBox7->isChecked(), k.autoRej)
            << k.klikniety->objectName().toStdString();
        EXPECT_EQ(okno.CheckBox8->isChecked(), k.potwierdzenie);
    }
}

// One answer and what follows it: whether the window stays open, whether admin.vek is written and
// whether the edits remain.
struct PrzypadekPowrotu {
    Odpowiedz odpowiedz;
    bool otwarte, zapisane, zmianyZostaja;
};

class Powrot : public Opcje, public ::testing::WithParamInterface<PrzypadekPowrotu> {};

// Makes three changes and presses Esc. Tak saves and closes. Nie closes and puts back the loaded
// values. Anuluj keeps the window open with the edits.
TEST_P(Powrot, AsksWhenSomethingChanged)
{
    const PrzypadekPowrotu& p = GetParam();
    okno.show();
    okno.CheckBox2->click();
    okno.TrackBar1->setValue(0);
    okno.Edit1->setText("logo.bmp");
    komunikaty.odpowiedz(p.odpowiedz);
    QTest::keyClick(&okno, Qt::Key_Escape);

    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});
    EXPECT_EQ(okno.isVisible(), p.otwarte);
    EXPECT_EQ(QFile::exists(katalog.sciezka("Config/admin.vek")), p.zapisane);
    EXPECT_EQ(okno.CheckBox2->isChecked(), p.zmianyZostaja);
    EXPECT_EQ(okno.TrackBar1->value(), p.zmianyZostaja ? 0 : 5);
    EXPECT_EQ(okno.Edit1->text(), p.zmianyZostaja ? "logo.bmp" : "");
    if (p.zapisane) {
        // The clicked CheckBox2 is read back from the saved file as potwierdzenieDruku.
        EXPECT_TRUE(core::wczytajOpcjeProgramu().potwierdzenieDruku);
    }
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, Powrot,
                         ::testing::Values(PrzypadekPowrotu{Odpowiedz::Tak, false, true, true},
                                           PrzypadekPowrotu{Odpowiedz::Nie, false, false, false},
                                           PrzypadekPowrotu{Odpowiedz::Anuluj, true, false, true}));

// Ticking and then unticking returns the window to its loaded state, and the close asks nothing,
// so changes are judged by comparing values.
TEST_F(Opcje, UnchangedWindowClosesWithoutAsking)
{
    okno.show();
    okno.CheckBox3->click();
    okno.CheckBox3->click();
    okno.b_Powrot->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
}

// Hint settings take effect at once: no wake-up delay and a yellow background. A slider value v
// gives v×1000 ms, and 0 gives 500 ms.
TEST_F(Opcje, HintsFollowTheOptionAtOnce)
{
    QWidget cel;
    cel.setToolTip("podpowiedź");
    cel.resize(100, 30);
    cel.show();
    // Hides any tip left over from before, then sends a real tooltip event. Returns true only if
    // the tip is shown with the widget's own text.
    const auto zapytaj = [&] {
        // QToolTip::hideText() only starts a fade; the test needs the hint gone now.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                w->hide();
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), cel.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&cel, &e);
        return QToolTip::isVisible() && QToolTip::text() == cel.toolTip();
    };

    okno.CheckBox9->click();
    okno.TrackBar1->setValue(0);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 128));
    EXPECT_TRUE(zapytaj());
    EXPECT_EQ(ui::stanPodpowiedzi().czasMs, 500);
    okno.TrackBar1->setValue(7);
    EXPECT_EQ(ui::stanPodpowiedzi().czasMs, 7000);

    okno.CheckBox9->click();
    EXPECT_FALSE(zapytaj());
    okno.REStore(); // hints were off in the snapshot too
    EXPECT_FALSE(zapytaj());
    // Hints are turned on without a click, and REStore turns them off again, so restoring
    // reapplies the snapshot rather than only setting the checkbox.
    okno.CheckBox9->setChecked(true);
    EXPECT_TRUE(zapytaj());
    okno.REStore();
    EXPECT_FALSE(zapytaj());
}

// The minimum size is 644×460, so a smaller resize is clamped. At width 900, b_Powrot ends 12 px
// from the right edge. QRect::right() is x + width - 1, so equal values mean the two buttons
// overlap by one pixel.
TEST_F(Opcje, KeepsItsMinimumSizeAndButtonsAtTheRight)
{
    okno.show();
    okno.resize(300, 200);
    EXPECT_EQ(okno.size(), QSize(644, 460));
    okno.resize(900, 600);
    const QRect powrot = okno.b_Powrot->geometry();
    EXPECT_EQ(okno.width() - (powrot.x() + powrot.width()), 12);
    EXPECT_EQ(okno.b_Zapisz->geometry().right(), powrot.left()) << "overlapping by one pixel";
    EXPECT_EQ(okno.b_Zapisz->y(), powrot.y());
}

TEST_F(Opcje, LogoButtonPutsTheChosenFileIntoEdit1)
{
    QString odpowiedz = "/dane/logo.bmp";
    // wybierzLogo replaces the file dialog. An empty answer counts as a cancel and leaves Edit1
    // unchanged.
    okno.wybierzLogo = [&](QWidget*) { return odpowiedz; };
    okno.b_Logo->click();
    EXPECT_EQ(okno.Edit1->text(), "/dane/logo.bmp");
    odpowiedz.clear(); // cancelled
    okno.b_Logo->click();
    EXPECT_EQ(okno.Edit1->text(), "/dane/logo.bmp");
}

TEST(PlikLogo, FilterTakesQtsForm)
{
    // Each "name|pattern" pair becomes one filter and the pairs are joined with ";;". Semicolons
    // inside a pattern become spaces. A name without parentheses gets its pattern added, so
    // "Icons|*.ico" becomes "Icons (*.ico)".
    EXPECT_EQ(filtrQt("All (*.bmp;*.ico)|*.bmp;*.ico|Bitmaps (*.bmp)|*.bmp|Icons|*.ico"),
              "All (*.bmp *.ico);;Bitmaps (*.bmp);;Icons (*.ico)");
}

TEST_F(Opcje, ChangeDateForcesTheFormatsAgainOnlyWhenThePanelStarted)
{
    const std::pair<const char*, bool> przypadki[] = {{"/nonexistent/panel", false},
                                                      {"true", true}};
    // The PanelDaty setting is the command b_ZmienDate runs. A missing program leaves the C
    // locale; "true" starts, and the decimal comma is then forced. The locale is reset on each
    // pass.
    for (const auto& [polecenie, wymuszone] : przypadki) {
        QLocale::setDefault(QLocale::c());
        core::ustawienia()->setValue("PanelDaty", polecenie);
        okno.b_ZmienDate->click();
        EXPECT_EQ(QLocale().decimalPoint() == ",", wymuszone) << polecenie;
    }
}

TEST_F(Opcje, AdvancedOptionsOpenModally)
{
    UmowaZPoczta umowa;
    TfZaawansowane zaawansowane(&umowa, &okno);
    okno.zaawansowane = &zaawansowane;
    DialogiSkrypt dialogi;
    // Rejects the window once it runs. The recorded title shows that b_Zaawansowane opened this
    // dialog.
    dialogi.potem<TfZaawansowane>([](TfZaawansowane& z) { z.reject(); });
    okno.b_Zaawansowane->click();
    EXPECT_EQ(dialogi.tytuly(), QStringList{"Zaawansowane ustawienia programu"});
}

} // namespace
