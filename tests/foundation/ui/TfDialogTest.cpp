/*
 * Tests the list-editing dialog ui::TfDialog and the free helpers it uses for sorting, font size
 * and the bottom panel. Each fixture test writes three city names to Config/p_miasta.vek in a
 * fresh test directory, loads them into a shown dialog and drives it by calling its click handlers
 * directly. The reply to the next question is queued on msg with odpowiedz, and the texts asked
 * are read back with teksty. dialogi runs a callback on the next TfDodaj input window the dialog
 * opens, so the add and correct paths can be scripted. The last three tests need no window.
 */
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"
#include "ui/EdycjaListy.h"
#include "ui/uDialog.h"
#include "ui/uDodaj.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Converts UTF-8 literals so that Polish letters compare equal to the dialog's QString texts.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class TfDialogTest : public ::testing::Test {
protected:
    // The file must exist before wczytaj reads it by its bare name, and the window is shown so
    // that isVisible can tell whether Back closed it.
    void SetUp() override
    {
        ASSERT_TRUE(core::zapiszLinie(dane.sciezka("Config/p_miasta.vek"), miasta));
        okno.setWindowTitle(u("Lista miejscowości"));
        okno.wczytaj("p_miasta.vek");
        okno.show();
    }
    // Returns the raw bytes of the list file, or an empty array if it cannot be opened, so a test
    // can check that the file was not rewritten at all.
    QByteArray plik() const
    {
        QFile f(dane.sciezka("Config/p_miasta.vek"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Selecting the row in code is followed by a direct call of the click handler, so the button
    // state is worked out from the selection as it would be after a user's click.
    void wybierz(int wiersz)
    {
        okno.ListBox1->setCurrentRow(wiersz, QItemSelectionModel::ClearAndSelect);
        okno.ListBox1Click();
    }

    // okno is declared last, so it is constructed after the directory, message and dialog helpers
    // and destroyed before them.
    KatalogTestowy dane;
    KomunikatySkrypt msg;
    DialogiSkrypt dialogi;
    const QStringList miasta = {u("Łódź"), u("Kraków"), u("Gdańsk")};
    ui::TfDialog okno;
};

TEST_F(TfDialogTest, DeleteAllThenBackAndNoLeavesTheFileUnchanged)
{
    const QByteArray przed = plik();
    okno.UsunWszystko1Click();
    EXPECT_EQ(okno.ListBox1->count(), 0);
    // The answer is queued before BitBtn3Click, because the save question is asked then.
    msg.odpowiedz(core::Odpowiedz::Nie);
    okno.BitBtn3Click();
    EXPECT_EQ(msg.teksty(),
              QStringList{u("Czy zapisać zmiany w zestawieniu : Lista miejscowości ?")});
    EXPECT_FALSE(okno.isVisible());
    // Answering No closes the window and leaves the file byte for byte as it was, even though the
    // list was emptied.
    EXPECT_EQ(plik(), przed);
}

TEST_F(TfDialogTest, BackAsksOnlyWhenChangedAndCancelStays)
{
    okno.BitBtn3Click(); // unchanged: no question
    EXPECT_FALSE(okno.isVisible());

    okno.show();
    // Odwroc1Click changes the list, so Back now asks. Cancel keeps the window open, and Yes saves
    // and closes: the file then reads back as the three names in reverse order.
    okno.Odwroc1Click();
    msg.odpowiedz(core::Odpowiedz::Anuluj);
    okno.BitBtn3Click();
    EXPECT_TRUE(okno.isVisible());
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn3Click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(core::wczytajListe("p_miasta.vek"),
              QStringList({u("Gdańsk"), u("Kraków"), u("Łódź")}));
}

TEST_F(TfDialogTest, MovingTheSecondItemUpMakesItFirstAndDisablesUp)
{
    wybierz(1);
    // Of the three flags, the second goes off at the top of the list and the third at the bottom
    // (wyzej and nizej below). The first goes off only once the last item is deleted.
    EXPECT_EQ(okno.stanPrzyciskow(), (ui::StanPrzyciskow{true, true, true}));
    // Kraków moves from row 1 to row 0 and stays selected, so moving up is no longer possible.
    okno.SpeedButton1Click();
    EXPECT_EQ(okno.elementy(), QStringList({u("Kraków"), u("Łódź"), u("Gdańsk")}));
    EXPECT_EQ(okno.pierwszyWybrany(), 0);
    EXPECT_EQ(okno.stanPrzyciskow(), (ui::StanPrzyciskow{true, false, true}));

    // Row 1 is now Łódź, and moving it down puts it last.
    wybierz(1);
    okno.SpeedButton2Click();
    EXPECT_EQ(okno.elementy(), QStringList({u("Kraków"), u("Gdańsk"), u("Łódź")}));
    EXPECT_EQ(okno.stanPrzyciskow(), (ui::StanPrzyciskow{true, true, false}));

    okno.ListBox1->clearSelection();
    okno.SpeedButton1Click(); // nothing selected: nothing moves
    EXPECT_EQ(okno.elementy(), QStringList({u("Kraków"), u("Gdańsk"), u("Łódź")}));
}

TEST_F(TfDialogTest, DeleteNamesTheFirstSelectedItemAndResetsTheButtons)
{
    EXPECT_FALSE(okno.BitBtn2->isEnabled()); // disabled when shown
    wybierz(2);
    msg.odpowiedz(core::Odpowiedz::Nie);
    // A No answer keeps all three items, and each Yes deletes one.
    okno.BitBtn2Click();
    EXPECT_EQ(okno.ListBox1->count(), 3);
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn2Click();
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn2Click();
    // The second question still names Gdańsk because No removed nothing. Once Gdańsk is gone, the
    // question names Łódź, the first selected item then, which leaves only Kraków.
    EXPECT_EQ(msg.teksty(), QStringList({u("Czy napewno usunąć : \"Gdańsk\" ?"),
                                         u("Czy napewno usunąć : \"Gdańsk\" ?"),
                                         u("Czy napewno usunąć : \"Łódź\" ?")}));
    EXPECT_EQ(okno.elementy(), QStringList{u("Kraków")});
    EXPECT_EQ(okno.stanPrzyciskow(), (ui::StanPrzyciskow{true, false, false}));
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn2Click();
    EXPECT_EQ(okno.stanPrzyciskow(), (ui::StanPrzyciskow{false, false, false}));
}

TEST_F(TfDialogTest, AddingThroughTheInputWindowAppendsAndRefusesDuplicates)
{
    // The callback drives the TfDodaj window that BitBtn1Click opens, so the checks after that
    // call see what it entered.
    dialogi.potem<ui::TfDodaj>([&](ui::TfDodaj& d) {
        EXPECT_EQ(d.BitBtn2->text(), u("&Zapisz"));
        d.Edit1->setText(u("Kraków"));
        d.BitBtn2Click(); // duplicate: refused, window stays
        EXPECT_EQ(d.result(), QDialog::Rejected);
        d.Edit1->setText(u("Opole"));
        d.BitBtn2Click();
    });
    okno.BitBtn1Click();
    // The input window opened for adding carries its own title, unlike the correction window in
    // the last fixture test.
    EXPECT_EQ(dialogi.tytuly(), QStringList{u("Dodaj nową pozycję")});
    EXPECT_EQ(msg.teksty(), QStringList{u("Podana nazwa jest już używana. Podaj inną.")});
    EXPECT_EQ(okno.elementy().last(), u("Opole"));
}

TEST_F(TfDialogTest, EmptyLineOnlyWhenAgreedAndCancelAddsNothing)
{
    dialogi.potem<ui::TfDodaj>([&](ui::TfDodaj& d) {
        // With an empty field, saving asks first. No leaves the input window open, and Yes appends
        // an empty line.
        msg.odpowiedz(core::Odpowiedz::Nie);
        d.BitBtn2Click();
        EXPECT_TRUE(d.isVisible());
        msg.odpowiedz(core::Odpowiedz::Tak);
        d.BitBtn2Click();
    });
    okno.BitBtn1Click();
    EXPECT_EQ(okno.elementy(), miasta + QStringList{QString()});
    dialogi.potem<ui::TfDodaj>([](ui::TfDodaj& d) {
        d.Edit1->setText("Opole");
        // Cancelling clears tekst even after Opole was typed, so the list keeps its four items.
        d.BitBtn1Click();
        EXPECT_EQ(d.tekst(), QString());
    });
    okno.BitBtn1Click();
    EXPECT_EQ(okno.ListBox1->count(), 4);
}

TEST_F(TfDialogTest, CorrectingWithoutChangeIsRefusedAndAChangeReplacesInPlace)
{
    wybierz(1);
    dialogi.potem<ui::TfDodaj>([&](ui::TfDodaj& d) {
        // Opened by a double click on the selected row, the same input window works as a
        // correction. Saving the text unchanged gets the already-used message and keeps the window
        // open, while a changed name replaces row 1 in place.
        EXPECT_EQ(d.BitBtn2->text(), u("&Korekta"));
        EXPECT_EQ(d.tekst(), u("Kraków"));
        d.BitBtn2Click();
        EXPECT_TRUE(d.isVisible());
        d.Edit1->setText(u("Kraków-Nowa Huta"));
        d.BitBtn2Click();
    });
    okno.ListBox1DblClick();
    EXPECT_EQ(dialogi.tytuly(), QStringList{u("Lista miejscowości")});
    EXPECT_EQ(msg.teksty(), QStringList{u("Podana nazwa jest już używana. Podaj inną.")});
    EXPECT_EQ(okno.elementy(), QStringList({u("Łódź"), u("Kraków-Nowa Huta"), u("Gdańsk")}));
    EXPECT_EQ(okno.stanPrzyciskow().wyzej, false);
    EXPECT_EQ(okno.stanPrzyciskow().nizej, false);
}

TEST(EdycjaListy, SortIsPolishAndCaseInsensitive)
{
    QStringList l = {u("Łódź"),   u("lublin"),  u("Żory"),   u("Zabrze"),
                     u("Łańcut"), u("Ćmielów"), u("Cieszyn")};
    // Case is ignored (lublin sorts among the capitals), and each Polish letter comes right after
    // its base letter: C, Ć, then L, Ł, then Z, Ż.
    ui::sortujAlfabetycznie(l);
    EXPECT_EQ(l, QStringList({u("Cieszyn"), u("Ćmielów"), u("lublin"), u("Łańcut"), u("Łódź"),
                              u("Zabrze"), u("Żory")}));
}

TEST(EdycjaListy, FontSizeStaysBetween8And16)
{
    // The size plus the step is clamped to 8..16: 10-2 gives 8, 14+2 gives 16, and a step past
    // either end stays at the bound.
    EXPECT_EQ(ui::rozmiarCzcionki(8, -2), 8);
    EXPECT_EQ(ui::rozmiarCzcionki(10, -2), 8);
    EXPECT_EQ(ui::rozmiarCzcionki(14, +2), 16);
    EXPECT_EQ(ui::rozmiarCzcionki(16, +2), 16);
}

TEST(EdycjaListy, BottomPanelLayout)
{
    // W = 388 - the form's smallest width: u = (388 - 24) / 8 = 45.
    const auto r = ui::ukladDolnegoPanelu(388, 25, 8);
    // The boxes overlap by one pixel. Each starts at the previous left plus width minus one:
    // 12+45-1 = 56 and 56+45-1 = 100. The third and fourth are 2u wide, so they start at 100+90-1
    // = 189 and 189+90-1 = 278.
    EXPECT_EQ(r[0], QRect(12, 8, 45, 25));
    EXPECT_EQ(r[1], QRect(56, 8, 45, 25));
    EXPECT_EQ(r[2], QRect(100, 8, 90, 25));
    EXPECT_EQ(r[3], QRect(189, 8, 90, 25));
    EXPECT_EQ(r[4].left(), 278);
    EXPECT_EQ(r[4].right() + 1, 388 - 11); // stretches to 11 pixels before the edge
}

} // namespace
