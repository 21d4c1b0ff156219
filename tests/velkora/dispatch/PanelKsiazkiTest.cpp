/*
 * Drives the shipping-book panel through its widgets, keyboard shortcuts and public slots, and
 * checks the grid, the header and the amount fields against expected text. A fixture shows a
 * PanelKsiazki built over a stub neighbourhood that supplies the current addressee and records
 * every addressee ID the panel asks to load. A test directory, scripted message answers and
 * scripted dialogs stand in for the disk, confirmations and modal windows. Each test calls start()
 * before acting. After every change, working copy 1 or 2 on disk is compared byte for byte with
 * the book's rows encoded as CP1250 lines, so the grid and the file must stay in step. Later tests
 * cover the row editor's Enter and Tab walk, the narrow two-row layout and the minimum column
 * widths.
 */
#include "dispatch/PanelKsiazki.h"

#include "Poppler.h"
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Pomocnicze.h"
#include "baza/Baza.h"
#include "core/PlikTekstowy.h"
#include "dispatch/LiniaKn.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/RejestrKsiazki.h"
#include "dispatch/SasiedztwoKsiazki.h"
#include "dispatch/SiatkaKsiazki.h"
#include "dispatch/UkladKsiazki.h"
#include "dispatch/uEdycjaKsiazki.h"
#include "dispatch/uPodgladKsiazki.h"
#include "dispatch/uTemp.h"
#include "raport/Eksport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using core::Odpowiedz;

namespace {

// Builds expected texts that contain Polish letters from UTF-8 literals, so comparisons do not
// depend on how a plain char* would be converted to QString.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// Stub neighbourhood: each add reads whatever `biezacy` holds at that moment, so tests change it
// between clicks. Each ID the panel asks to load is appended to `wczytani`.
struct Sasiedztwo : SasiedztwoKsiazki {
    // Addressee ID 15 is the value later expected in the loaded-ID list and at the end of a saved
    // line.
    AdresatKsiazki biezacy = adresat("Jan Nowak", "ACME", 15);
    QList<qint64> wczytani;
    AdresatKsiazki biezacyAdresat() const override { return biezacy; }
    void WczytajDaneAdresatazSG(qint64 id) override { wczytani << id; }
};

class Panel : public ::testing::Test {
protected:
    // The panel must be the active window before a test starts, because QTest key clicks reach the
    // grid's shortcuts only in a focused, active window.
    void SetUp() override
    {
        panel.resize(900, 400);
        panel.show();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    }
    QTableWidget* siatka() { return panel.KsiazkaNadawcza_SG; }
    // Takes r as the 1-based row printed in the Lp column and k as a column index. A missing item
    // reads as an empty string, which is how the empty placeholder row shows.
    QString komorka(int r, int k)
    {
        return siatka()->item(r - 1, k) ? siatka()->item(r - 1, k)->text() : QString();
    }
    QString naglowek() { return siatka()->horizontalHeaderItem(kAdresat)->text(); }
    // Reads working copy n as raw bytes. A file that cannot be opened yields a marker that never
    // equals an encoded book, so a missing save fails the comparison instead of matching empty
    // content.
    QByteArray kopia(int n)
    {
        QFile f(panel.kopie().sciezka(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    // Expected content of a working copy: each row as its KN line ending in CRLF, the whole text
    // encoded to CP1250.
    QByteArray plikKsiazki()
    {
        QString t;
        for (const Wiersz& w : panel.ksiazka().wiersze())
            t += liniaKn(w) + "\r\n";
        return core::kodujCp1250(t);
    }
    // Focuses the grid first, because the F-key shortcuts belong to the grid's actions.
    void klawisz(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        siatka()->setFocus();
        QTest::keyClick(siatka(), Qt::Key(k), m);
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    Sasiedztwo sasiedztwo;
    // Declared last, so it is constructed after the stub it refers to and destroyed before it.
    PanelKsiazki panel{sasiedztwo};
};

// start() loads working copy 1 from Nadawcze/standard.kn. Two saved rows give "2." in the last Lp
// cell and "Adresat : 2" in the header. Both amount fields are reset to "0,00", even though Edit4
// held "x".
TEST_F(Panel, StartWczytujeKopie1)
{
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    ASSERT_TRUE(zapiszKsiazke(katalog.sciezka("Nadawcze/standard.kn"), ksiazkaZ(2).wiersze()));
    panel.Edit4->setText("x");
    panel.start();
    EXPECT_EQ(panel.Edit4->text(), "0,00");
    EXPECT_EQ(panel.Edit5->text(), "0,00");
    EXPECT_EQ(siatka()->rowCount(), 2);
    EXPECT_EQ(naglowek(), "Adresat : 2");
    EXPECT_EQ(komorka(2, kLp), "2.");
    EXPECT_TRUE(panel.mKN_1->isChecked());
    EXPECT_EQ(panel.Label7->text(), u("KSIĄŻKA NADAWCZA"));
    EXPECT_EQ(panel.Label38->text(), u("Wpłata/pobranie............."));
    EXPECT_EQ(panel.SpeedButton[0]->toolTip(), u("Dodaj do Książki Nadawczej"));
    EXPECT_TRUE(panel.SpeedButton[6]->isVisible());
    EXPECT_TRUE(siatka()->isColumnHidden(kId));
}

// Without a saved file, the grid still keeps one row, so there is always a current cell. That
// row's Lp is empty and the header counts 0.
TEST_F(Panel, PustaKsiazkaMaJedenPustyWiersz)
{
    panel.start();
    EXPECT_EQ(siatka()->rowCount(), 1);
    EXPECT_EQ(naglowek(), "Adresat : 0");
    EXPECT_EQ(komorka(1, kLp), "");
}

TEST_F(Panel, DodawanieUsuwanieISkrotyZapisujaKopie)
{
    panel.start();
    panel.Edit4->setText("5");
    // Edit4 "5" becomes the first row's value "5,00". Edit4 is reset to "0" before the second add,
    // which shows that each add reads the field at click time; an empty name leaves only the firm
    // in the Adresat cell.
    panel.SpeedButton[0]->click();
    panel.Edit4->setText("0");
    sasiedztwo.biezacy = adresat("", "Firma B", 16);
    panel.SpeedButton[0]->click();
    EXPECT_EQ(siatka()->rowCount(), 2);
    EXPECT_EQ(naglowek(), "Adresat : 2");
    EXPECT_EQ(komorka(1, kAdresat), "Jan Nowak ACME");
    EXPECT_EQ(komorka(1, kWartosc), "5,00");
    EXPECT_EQ(komorka(2, kAdresat), "Firma B");
    EXPECT_EQ(siatka()->currentRow(), 1);
    EXPECT_EQ(kopia(1), plikKsiazki());

    // F5 writes ZPO into the remarks of the current row, which is row 2, the last one added, and
    // the copy is saved again.
    klawisz(Qt::Key_F5);
    EXPECT_EQ(komorka(2, kUwagi), "ZPO");
    EXPECT_EQ(kopia(1), plikKsiazki());

    DialogiSkrypt dialogi;
    // Answers the number prompt that F9 opens. The typed 17 is stored padded to five digits as
    // "00017".
    dialogi.potem<TfTemp>([](TfTemp& t) {
        EXPECT_EQ(t.windowTitle(), "Wpisz numer nadawczy ...");
        t.Edit1->setText("17");
        t.BitBtn2->click();
    });
    klawisz(Qt::Key_F9);
    EXPECT_EQ(komorka(2, kNrNadawczy), "00017");
    siatka()->setCurrentCell(0, 1);
    // F10 on row 1 continues from the last number given, so 17 + 1 is stored as "00018". F12 then
    // clears that row's number.
    klawisz(Qt::Key_F10);
    EXPECT_EQ(komorka(1, kNrNadawczy), "00018");
    klawisz(Qt::Key_F12);
    EXPECT_EQ(komorka(1, kNrNadawczy), "");
    EXPECT_EQ(kopia(1), plikKsiazki());

    // Queues two Tak answers for the confirmations that Ctrl+F8 asks before it clears the remark.
    msg.odpowiedz(Odpowiedz::Tak);
    msg.odpowiedz(Odpowiedz::Tak);
    klawisz(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(komorka(2, kUwagi), "");

    // Delete removes the selected row 1; row 2 becomes "1.".
    msg.odpowiedz(Odpowiedz::Tak);
    klawisz(Qt::Key_Delete);
    EXPECT_EQ(siatka()->rowCount(), 1);
    EXPECT_EQ(komorka(1, kLp), "1.");
    EXPECT_EQ(komorka(1, kAdresat), "Firma B");
    EXPECT_EQ(naglowek(), "Adresat : 1");
    EXPECT_EQ(kopia(1), plikKsiazki());
}

// With three rows and the last one current (index 2), deleting it leaves two rows and current row
// -1. The selection is not moved to the new last row, so F5 then finds no row to mark.
TEST_F(Panel, WybranyZaOstatnimWierszemNieJestPokazany)
{
    panel.start();
    for (int i = 0; i < 3; ++i)
        panel.DodajDoKsiazkiNadawczej();
    siatka()->setCurrentCell(2, 1);
    msg.odpowiedz(Odpowiedz::Tak);
    panel.UsunZKsiazkiNadawczej();
    EXPECT_EQ(siatka()->rowCount(), 2);
    EXPECT_EQ(siatka()->currentRow(), -1);
    klawisz(Qt::Key_F5); // no row: nothing written, nothing added
    EXPECT_EQ(siatka()->rowCount(), 2);
    EXPECT_EQ(komorka(2, kUwagi), "");
}

// A malformed payment amount stops the add. The message names the field, the field is reset to "0"
// and the book stays empty. sprawdzKwotyDoDruku rejects a negative value and names the Wartość
// field.
TEST_F(Panel, BlednaKwotaPrzyDodawaniu)
{
    panel.start();
    panel.Edit5->setText("12,3x");
    panel.DodajDoKsiazkiNadawczej();
    EXPECT_EQ(msg.teksty(), QStringList{u("Błędna wartość w polu: \"Wpłata/pobranie\".")});
    EXPECT_EQ(panel.Edit5->text(), "0");
    EXPECT_TRUE(panel.ksiazka().pusta());
    msg.wyczysc();
    panel.Edit4->setText("-1");
    EXPECT_FALSE(panel.sprawdzKwotyDoDruku());
    EXPECT_EQ(msg.teksty(), QStringList{u("Błędna wartość w polu: \"Wartość\".")});
}

// Alt+F5 asks the neighbourhood to load the addressee of the current row (ID 15). It also puts
// that row's payment back into Edit5, formatted as "3,00".
TEST_F(Panel, KlikniecieIAltF5WczytujaAdresata)
{
    panel.start();
    panel.Edit5->setText("3");
    panel.DodajDoKsiazkiNadawczej();
    panel.Edit5->setText("0,00");
    klawisz(Qt::Key_F5, Qt::AltModifier);
    EXPECT_EQ(sasiedztwo.wczytani, QList<qint64>{15});
    EXPECT_EQ(panel.Edit5->text(), "3,00");
}

// The remark combo is filled from Config/p_adnot.vek, one entry per line, which gives a count of
// 2. Accepting the editor writes the value, the remark and the number (42 padded to "00042") into
// row 1 and mirrors the value into Edit4, replacing "9,99".
TEST_F(Panel, EdycjaWiersza)
{
    QDir().mkpath(katalog.sciezka("Config"));
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/p_adnot.vek"), {"ZPO", "Pilne"}));
    panel.start();
    panel.DodajDoKsiazkiNadawczej();
    panel.Edit4->setText("9,99");
    DialogiSkrypt dialogi;
    dialogi.potem<TfEdycjaKsiazki>([](TfEdycjaKsiazki& d) {
        EXPECT_EQ(d.windowTitle(), u("Poprawka do Książki nadawczej ..."));
        EXPECT_EQ(d.Edit1->text(), "Jan Nowak ACME");
        EXPECT_EQ(d.ComboBox1->count(), 2);
        d.Edit3->setText("7");
        d.ComboBox1->setCurrentText("Pilne");
        d.Edit5->setText("42");
        d.BitBtn2->click();
    });
    panel.KsiazkaNadawcza_SGDblClick();
    EXPECT_EQ(komorka(1, kWartosc), "7");
    EXPECT_EQ(komorka(1, kUwagi), "Pilne");
    EXPECT_EQ(komorka(1, kNrNadawczy), "00042");
    EXPECT_EQ(panel.Edit4->text(), "7");
    EXPECT_EQ(kopia(1), plikKsiazki());
}

// "1.000" and "12,345" in an amount field of the row editor keep it open with the field's
// message; the book changes only once every amount is one.
TEST_F(Panel, EdycjaWierszaOdrzucaKwotyZTrzemaMiejscami)
{
    panel.start();
    panel.DodajDoKsiazkiNadawczej();
    DialogiSkrypt dialogi;
    bool otwarty = false;
    dialogi.potem<TfEdycjaKsiazki>([&](TfEdycjaKsiazki& d) {
        d.Edit3->setText("1.000");
        d.BitBtn2->click();
        d.Edit3->setText("1.5");
        d.Edit6->setText("12,345");
        d.BitBtn2->click();
        // Recorded after the second rejected OK and before the final valid one, so it proves the
        // dialog had not been accepted at that point.
        otwarty = d.result() != QDialog::Accepted;
        d.Edit6->setText("4,50");
        d.BitBtn2->click();
    });
    panel.KsiazkaNadawcza_SGDblClick();
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(msg.teksty(), (QStringList{u("Błędna wartość w polu: \"Wartość\"."),
                                         u("Błędna wartość w polu: \"Opłata\".")}));
    // "1.5" has a single decimal place and is stored exactly as typed.
    EXPECT_EQ(komorka(1, kWartosc), "1.5");
    EXPECT_EQ(komorka(1, kOplata), "4,50");
}

// The post's 20-digit numbers pass a double or a qint64 by: typed in the row editor, saved in the
// working copy and loaded back, printed and registered, they keep every digit, and the line
// still ends in the addressee's ID where Lamivet reads it.
TEST_F(Panel, DwudziestocyfrowyNumerCalyWPlikuWydrukuIRejestrze)
{
    const QString numer = "00659007734101234567";
    panel.start();
    panel.DodajDoKsiazkiNadawczej();
    DialogiSkrypt dialogi;
    dialogi.potem<TfEdycjaKsiazki>([&](TfEdycjaKsiazki& d) {
        d.ComboBox1->setCurrentText("ZPO");
        d.Edit5->setText(numer);
        d.BitBtn2->click();
    });
    panel.KsiazkaNadawcza_SGDblClick();
    EXPECT_EQ(komorka(1, kNrNadawczy), numer);
    // Ctrl+K twice: saved as working copy 1, loaded back from it.
    QTest::keyClick(&panel, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(panel.mKN_1->isChecked());
    EXPECT_EQ(komorka(1, kNrNadawczy), numer);
    EXPECT_EQ(komorka(1, kUwagi), "ZPO");
    // The row's line takes the first 256 bytes of the copy, and its fields sit at fixed offsets.
    const QByteArray linia = kopia(1).left(256);
    EXPECT_EQ(linia.mid(224, 8), "01234567");
    // The remark is padded to 35 characters and followed by '#' and the number's first 12 digits.
    // Bytes 224–231 hold the last 8 digits, and 12 + 8 gives the whole 20-digit number.
    EXPECT_EQ(linia.mid(176, 48), QByteArray("ZPO").leftJustified(35) + "#006590077341");
    EXPECT_EQ(linia.right(8), "00000015"); // Lamivet's addressee ID

    // Printed whole in its column, on paper too (wrapped within it, so read without breaks).
    UstawieniaWydrukuKsiazki u;
    // The narrow layout and the swapped layout (zamiana true) put the number in differently named
    // text items, so both are checked.
    for (bool zamiana : {false, true}) {
        u.zamiana = zamiana;
        const raport::Raport r = raportKsiazki(panel.ksiazka().wiersze(), u, "Velkora");
        const raport::Tekst* t =
            r.strony.front().znajdz<raport::Tekst>(zamiana ? "Szeroka0" : "Waska0");
        ASSERT_TRUE(t);
        // The item may wrap the number over several lines, so line breaks are removed before
        // comparing.
        EXPECT_EQ(QString(t->tresc).remove('\n'), numer);
        if (!poppler::dostepny())
            continue;
        QTemporaryDir tmp;
        ASSERT_TRUE(raport::zapiszPdf(r, tmp.filePath("k.pdf")).udany);
        // The words standing in the number's box, top to bottom.
        const QRectF ramka(t->ramka.topLeft() * 0.75, t->ramka.size() * 0.75);
        QString naPapierze;
        for (const auto& [slowo, miejsce] : poppler::slowa(tmp.filePath("k.pdf")))
            if (ramka.contains(miejsce.center()))
                naPapierze += slowo;
        EXPECT_EQ(naPapierze, numer) << zamiana;
    }

    // Registers the book through its own named connection. Exactly one record is added, and its
    // Uwagi holds "R-", the full number and the remark.
    baza::Polaczenie polaczenie{"rejestr_numeru"};
    ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Vederov}));
    EXPECT_EQ(DodajDoVederovuKsiazkeNadawcza({polaczenie.db(), {false, false}, false},
                                             panel.ksiazka().wiersze(), 3, {},
                                             QDateTime::currentDateTime())
                  .dodane,
              1);
    QSqlQuery q(polaczenie.db());
    ASSERT_TRUE(q.exec("SELECT Uwagi FROM vederov"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "R-" + numer + " ZPO");
}

// Ctrl+K toggles between working copies 1 and 2. Copy 2 starts empty, and Edit5 keeps "8" on the
// way there; an add is then saved to copy 2. Switching back reloads copy 1's single row and resets
// Edit5 to "0,00".
TEST_F(Panel, CtrlKPrzelaczaKopie)
{
    panel.start();
    panel.DodajDoKsiazkiNadawczej();
    panel.Edit5->setText("8");
    QTest::keyClick(&panel, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(panel.mKN_2->isChecked());
    EXPECT_FALSE(panel.mKN_1->isChecked());
    EXPECT_TRUE(panel.ksiazka().pusta());
    EXPECT_EQ(panel.Edit5->text(), "8");
    sasiedztwo.biezacy = adresat("Pobranie", "", 77);
    panel.DodajDoKsiazkiNadawczej();
    EXPECT_EQ(kopia(2), plikKsiazki());
    QTest::keyClick(&panel, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(panel.mKN_1->isChecked());
    EXPECT_EQ(panel.Edit5->text(), "0,00");
    EXPECT_EQ(komorka(1, kAdresat), "Jan Nowak ACME");
    EXPECT_EQ(siatka()->rowCount(), 1);
}

TEST_F(Panel, ZapisIWczytanieKsiazkiPrzezPodglad)
{
    panel.start();
    panel.DodajDoKsiazkiNadawczej();
    panel.DodajDoKsiazkiNadawczej();
    const QString nazwa = katalog.sciezka("Nadawcze/dzien.kn");
    DialogiSkrypt dialogi;
    dialogi.potem<QFileDialog>([&](QFileDialog& d) {
        // The dialog proposes a name that ends in ".kn". Selecting a name without the extension
        // still produces dzien.kn.
        EXPECT_TRUE(d.selectedFiles().value(0).endsWith(".kn"));
        d.selectFile(katalog.sciezka("Nadawcze/dzien"));
        static_cast<QDialog&>(d).accept();
    });
    panel.ZapiszKsiazkeNadawcza(0);
    ASSERT_TRUE(QFile::exists(nazwa));

    dialogi.potem<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(nazwa);
        static_cast<QDialog&>(d).accept();
    });
    dialogi.potem<TfPodgladKsiazki>([](TfPodgladKsiazki& d) {
        EXPECT_EQ(d.windowTitle(), "dzien.kn");
        EXPECT_EQ(d.Ksiazka_SG->rowCount(), 2);
        EXPECT_EQ(d.Ksiazka_SG->horizontalHeaderItem(kAdresat)->text(), "Adresat : 2");
        EXPECT_FALSE(d.FileListBox1->findItems("standard.kn", Qt::MatchExactly).isEmpty());
        d.BitBtn2->click();
    });
    // Besides this Nie, the preview's OK loads dzien.kn, so 2 kept rows + 2 loaded rows give 4,
    // and copy 1 is saved again.
    msg.odpowiedz(Odpowiedz::Nie); // keep the rows, append the loaded ones
    panel.WczytajKsiazkeNadawcza(0);
    EXPECT_EQ(siatka()->rowCount(), 4);
    EXPECT_EQ(komorka(4, kLp), "4.");
    EXPECT_EQ(naglowek(), "Adresat : 4");
    EXPECT_EQ(kopia(1), plikKsiazki());
    EXPECT_EQ(msg.teksty(), QStringList{u("Czy usunąć widoczną zawartość Książki Nadawczej?")});
}

// SpeedButton[6] opens a help window found by its object name, and the window stays on top. Its
// BitBtn2 copies the shortcut list, with CRLF line ends, to the clipboard and shows one message.
TEST_F(Panel, PodpowiedzKopiujeDoSchowka)
{
    panel.SpeedButton[6]->click();
    auto* okno = qobject_cast<QWidget*>(panel.findChild<QWidget*>("fPodpowiedz"));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), u(" Książka nadawcza - skróty klawiaturowe"));
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowStaysOnTopHint);
    okno->findChild<QPushButton*>("BitBtn2")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        u("Skróty klawiaturowe Książki nadawczej VELKORA\r\n\r\nF2 - ")));
    EXPECT_EQ(msg.teksty().size(), 1);
    okno->close();
}

// Lists the shortcuts of the grid's actions in their order, so both the set of shortcuts and their
// order are checked.
TEST_F(Panel, MenuMaWszystkieSkroty)
{
    QStringList skroty;
    for (QAction* a : siatka()->actions())
        skroty << a->shortcut().toString();
    EXPECT_EQ(skroty, QStringList({"F2", "F3", "F4", "Ctrl+F4", "F5", "F6", "F7", "F8", "Ctrl+F8",
                                   "F9", "F10", "F11", "F12", "Ctrl+F12", "Alt+F1", "Alt+F2",
                                   "Alt+F3", "Alt+F4", "Alt+F5"}));
    EXPECT_TRUE(panel.mHistoria->isEnabled());
}

} // namespace

// A narrow panel (the main window at its smallest) puts the heading and the speed buttons on a
// second row; a wide one keeps one row. Either way nothing is squeezed below its size.
TEST_F(Panel, NarrowPanelTakesTwoRowsOfControls)
{
    panel.start();
    // Inside a window, as in the main window, whose layout sets its width.
    QWidget okno;
    panel.setParent(&okno);
    // As a window of its own it took its one-row layout's width as its minimum.
    panel.setMinimumSize(0, 0);
    panel.show();
    okno.resize(1100, 500);
    okno.show();
    // Returning to 400 after 1000 checks that the layout goes back to two rows, not just that it
    // starts that way.
    for (const int szerokosc : {400, 1000, 400}) {
        panel.setGeometry(0, 0, szerokosc, 400);
        QApplication::processEvents();
        // The threshold 500 only separates the tested widths; a width of 400 must give two rows
        // and 1000 must give one.
        const bool dwaWiersze = szerokosc < 500;
        EXPECT_EQ(panel.SpeedButton[0]->y() > panel.RadioButton1->y(), dwaWiersze) << szerokosc;
        for (QWidget* w : std::initializer_list<QWidget*>{panel.Label7, panel.RadioButton1,
                                                          panel.RadioButton2})
            EXPECT_GE(w->width(), w->sizeHint().width())
                << szerokosc << " " << w->objectName().toStdString();
        // The last speed button must end inside the panel at every width, so nothing is pushed
        // past the right edge.
        EXPECT_LE(panel.SpeedButton[6]->geometry().right(), szerokosc) << szerokosc;
    }
    panel.setParent(nullptr); // the fixture owns it
}

namespace {

// Enter walks the enabled fields of the row editor, formatting each number field as leaving it
// does, and the last enabled field's Enter is "&OK"; Tab from "Masa" reaches "&OK" first.
TEST(EdytorWiersza, EnterPrzechodziPolaIZatwierdza)
{
    // Each case pairs a mode with the fields that hold focus, in order, as Enter is pressed.
    struct Przypadek {
        bool zestawienie;
        QStringList pola; // objectName of the field that takes each Enter, in order
    };
    // In book mode Enter visits all eight fields. Summary mode enables only Edit1–Edit3, so the
    // third Enter already accepts the dialog.
    const Przypadek przypadki[] = {
        {false, {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox1", "Edit5", "Edit6", "Edit7"}},
        {true, {"Edit1", "Edit2", "Edit3"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zestawienie ? "zestawienie" : "ksiazka");
        TfEdycjaKsiazki d;
        if (p.zestawienie)
            d.ustawTrybZestawienia();
        d.ustawPola({"Jan", "Warszawa", "7", "", "", "", "", "1,25"});
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.Edit1->setFocus();
        for (const QString& nazwa : p.pola) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            // An editable combo hands focus to its inner line edit, so that edit is mapped back to
            // the combo before names are compared.
            const QWidget* pole = f == d.ComboBox1->lineEdit() ? d.ComboBox1 : f;
            EXPECT_EQ(pole->objectName(), nazwa);
            EXPECT_TRUE(d.isVisible());
            QTest::keyClick(f, Qt::Key_Return);
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Leaving Edit3 formats "7" as "7,00", and the mass field Edit7 takes three decimals, so
        // "1,25" becomes "1,250".
        EXPECT_EQ(d.Edit3->text(), "7,00");
        if (!p.zestawienie) {
            EXPECT_EQ(d.Edit7->text(), "1,250");
        }
    }
}

// Tab from the mass field skips any other widgets and lands on the OK button.
TEST(EdytorWiersza, TabZMasyNaOk)
{
    TfEdycjaKsiazki d;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Edit7->setFocus();
    QTest::keyClick(d.Edit7, Qt::Key_Tab);
    EXPECT_TRUE(d.BitBtn2->hasFocus());
}

// An addressee ID of 0 means no addressee. The add is refused with kBrakAdresata, and the empty
// placeholder row stays.
TEST_F(Panel, DodanieBezAdresataOdmowione)
{
    panel.start();
    sasiedztwo.biezacy.id = 0;
    panel.DodajDoKsiazkiNadawczej();
    EXPECT_TRUE(panel.ksiazka().pusta());
    EXPECT_EQ(msg.teksty(), QStringList{kBrakAdresata});
    EXPECT_EQ(siatka()->rowCount(), 1);
    EXPECT_EQ(komorka(1, kLp), "");
}

} // namespace

namespace {

// Each column takes its share of the grid, but a heading is never cut.
TEST(SiatkaKsiazki, KolumnaNieWezszaNizNaglowek)
{
    QTableWidget s;
    przygotujSiatke(&s);
    // Checks a narrow and a wide grid, since the header rule matters at the narrow width and the
    // share rule at the wide one.
    for (const int szerokosc : {500, 1600}) {
        s.resize(szerokosc, 200);
        ustawSzerokosci(&s);
        // Expected share of each column for the viewport's width. kId is the hidden column and is
        // excluded by the loop's bound.
        const auto udzialy = szerokosciKolumn(s.viewport()->width());
        const QFontMetrics fm = s.horizontalHeader()->fontMetrics();
        for (int k = kWartosc; k < kId; ++k) {
            const QString tekst = s.horizontalHeaderItem(k)->text();
            EXPECT_GT(s.columnWidth(k), fm.horizontalAdvance(tekst)) << tekst.toStdString();
            EXPECT_GE(s.columnWidth(k), udzialy[k]);
        }
    }
}

} // namespace
