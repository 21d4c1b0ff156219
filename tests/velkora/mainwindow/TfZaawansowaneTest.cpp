// The advanced options window: loading, defaults, the colour field, closing with changes and the
// contract text that goes to the main window's holder.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"
#include "mainwindow/UmowaZPoczta.h"
#include "mainwindow/uZaawansowane.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace velkora;
using core::Odpowiedz;

namespace {

// The question shown when the advanced options window closes with changes.
const QString kPytanie =
    QString::fromUtf8("Ustawienia zostały zmienione. Czy zapisać wprowadzone zmiany?");

// The contract holder starts with "stara treść", so emptying it is visible. LoadConfig runs before
// each test, with no advanced.vek present.
class Zaawansowane : public ::testing::Test {
protected:
    void SetUp() override { okno.LoadConfig(); }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    // Declared before okno, so the holder outlives the window that holds a pointer to it.
    UmowaZPoczta umowa{"stara treść"};
    TfZaawansowane okno{&umowa};
};

// With no file: 100 widths with 460 selected, black, and an empty contract holder.
TEST_F(Zaawansowane, MissingFileGivesDefaultsAndEmptiesTheHolder)
{
    EXPECT_EQ(okno.windowTitle(), "Zaawansowane ustawienia programu");
    EXPECT_EQ(okno.ComboBox1->count(), 100);
    EXPECT_EQ(okno.ComboBox1->currentText(), "460");
    EXPECT_EQ(okno.szerokosc(), 460);
    EXPECT_EQ(okno.kolor(), QColor(Qt::black));
    EXPECT_TRUE(umowa.tekst.isEmpty());
}

TEST_F(Zaawansowane, LoadConfigFillsTheControlsAndTheHolder)
{
    // Index 99 selects 500; the other tests give index 0 → 401 and index 7 → 408. 32768 is 128 <<
    // 8, which reads as green 128 in the R | G<<8 | B<<16 packing. The empty contract line is
    // dropped.
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/advanced.vek"),
                                  {"99", "32768", "Umowa nr 5", "", "z dnia 1.02.2024"}));
    okno.LoadConfig();
    EXPECT_EQ(okno.ComboBox1->count(), 100) << "the list is filled once, not appended to";
    EXPECT_EQ(okno.szerokosc(), 500);
    EXPECT_EQ(okno.kolor(), QColor(0, 128, 0));
    EXPECT_EQ(okno.RichEdit1->toPlainText(), "Umowa nr 5\nz dnia 1.02.2024");
    EXPECT_EQ(umowa.tekst, "Umowa nr 5\nz dnia 1.02.2024");
}

// 100 is one past the last index, 99.
TEST_F(Zaawansowane, IndexOutsideTheListSelectsNothing)
{
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/advanced.vek"), {"100"}));
    okno.LoadConfig();
    EXPECT_EQ(okno.ComboBox1->currentIndex(), -1);
}

TEST_F(Zaawansowane, DefaultButtonsAndColourField)
{
    std::optional<QColor> wybrany = QColor(10, 20, 30);
    QColor poczatkowy;
    // The hook receives the current colour and returns an optional, where nullopt means the dialog
    // was cancelled. opcje().kolor packs red into the low byte: 10 | 20<<8 | 30<<16.
    okno.wybierzKolor = [&](const QColor& c, QWidget*) {
        poczatkowy = c;
        return wybrany;
    };
    okno.ComboBox1->setCurrentIndex(3);
    QTest::mouseClick(okno.Panel3, Qt::LeftButton);
    EXPECT_EQ(poczatkowy, QColor(Qt::black));
    EXPECT_EQ(okno.kolor(), QColor(10, 20, 30));
    EXPECT_EQ(okno.opcje().kolor, 10 | 20 << 8 | 30 << 16);
    EXPECT_EQ(okno.Panel3->palette().color(QPalette::Window), QColor(10, 20, 30));
    wybrany.reset(); // the dialog cancelled
    QTest::mouseClick(okno.Panel3, Qt::LeftButton);
    EXPECT_EQ(okno.kolor(), QColor(10, 20, 30));

    // The two default buttons reset the width to 460 and the colour to black.
    okno.b_Domyslna1->click();
    EXPECT_EQ(okno.ComboBox1->currentText(), "460");
    okno.b_Domyslna2->click();
    EXPECT_EQ(okno.kolor(), QColor(Qt::black));
}

struct PrzypadekZamkniecia {
    Odpowiedz odpowiedz;
    bool otwarte, zapisane, zmianyZostaja;
};

class Zamykanie : public Zaawansowane, public ::testing::WithParamInterface<PrzypadekZamkniecia> {};

// Changes the width to 401 and edits the contract. Only Tak saves and hands the new text to the
// holder. Nie puts 460 back. Anuluj keeps 401 and leaves the holder empty.
TEST_P(Zamykanie, AsksWhenWidthOrColourChanged)
{
    const PrzypadekZamkniecia& p = GetParam();
    okno.show();
    okno.ComboBox1->setCurrentIndex(0);
    okno.RichEdit1->setPlainText("nowa umowa");
    komunikaty.odpowiedz(p.odpowiedz);
    okno.close();

    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});
    EXPECT_EQ(okno.isVisible(), p.otwarte);
    EXPECT_EQ(QFile::exists(katalog.sciezka("Config/advanced.vek")), p.zapisane);
    EXPECT_EQ(okno.szerokosc(), p.zmianyZostaja ? 401 : 460);
    EXPECT_EQ(umowa.tekst, p.zapisane ? "nowa umowa" : "");
    // Reopening after a save asks nothing, because showing the window takes a new snapshot.
    if (p.zapisane) {
        komunikaty.wyczysc();
        okno.show();
        okno.close();
        EXPECT_TRUE(komunikaty.wszystkie().isEmpty()) << "a new snapshot after saving";
    }
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, Zamykanie,
                         ::testing::Values(PrzypadekZamkniecia{Odpowiedz::Tak, false, true, true},
                                           PrzypadekZamkniecia{Odpowiedz::Nie, false, false, false},
                                           PrzypadekZamkniecia{Odpowiedz::Anuluj, true, false,
                                                               true}));

// Editing only the contract is not counted as a change, so Esc closes without asking.
TEST_F(Zaawansowane, ContractAloneAsksNothing)
{
    okno.show();
    okno.RichEdit1->setPlainText("tylko umowa");
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
}

// The index set before show() becomes part of the snapshot, so closing asks nothing and keeps 408.
TEST_F(Zaawansowane, SnapshotIsTakenWhenShown)
{
    okno.ComboBox1->setCurrentIndex(7);
    okno.show();
    okno.close();
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
    EXPECT_EQ(okno.szerokosc(), 408);
}

TEST_F(Zaawansowane, SaveButtonWritesAndCloses)
{
    okno.show();
    // Index 99 is stored as "99", black as "0", and the contract without its empty line. The
    // holder gets the text unchanged.
    okno.ComboBox1->setCurrentIndex(99);
    okno.RichEdit1->setPlainText("a\n\nb");
    okno.b_Zapisz->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
    EXPECT_EQ(core::wczytajLinie(katalog.sciezka("Config/advanced.vek")),
              (QStringList{"99", "0", "a", "b"}));
    EXPECT_EQ(umowa.tekst, "a\n\nb");
}

TEST_F(Zaawansowane, FailedSaveStillHandsOverTheContract)
{
    // A directory at the file's path makes the write fail. One Blad message follows, and the
    // holder still receives the contract.
    QDir().mkpath(katalog.sciezka("Config/advanced.vek"));
    okno.RichEdit1->setPlainText("umowa");
    okno.SaveConfig();
    ASSERT_EQ(komunikaty.wszystkie().size(), 1);
    EXPECT_EQ(komunikaty.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_EQ(umowa.tekst, "umowa");
}

} // namespace
