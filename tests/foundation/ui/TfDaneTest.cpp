/*
 * Drives the address editor TfDane against a test database, with KontekstTestowy playing the main
 * window. The context hands out the database, the list kind, the current ids, the edit mode and
 * the selected list line, and it records every refresh call the editor makes back to it. Questions
 * are answered and messages captured through the fixture's msg, and dialogs through DialogiSkrypt.
 * Tests cover field limits and the Enter order, saving and correcting with group moves and a
 * second workstation, deleting, the clipboard, post-code lookup from a written code book, and the
 * pure helpers behind the editor.
 */
#include "BazaTestowa.h"
#include "DialogiSkrypt.h"
#include "KsiazkaKodowaPx.h"
#include "baza/TabeleAdresowe.h"
#include "core/KsiazkaKodowa.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "core/SprawdzenieRekordu.h"
#include "ui/DaneEdytora.h"
#include "ui/Klawiatura.h"
#include "ui/ZapisDanych.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Short helper for UTF-8 literals with Polish letters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A line of Lista_adresatow: name part, town part, the number in characters 141–148.
QString liniaListy(const QString& nazwa, const QString& miasto, qint64 id)
{
    // Each part is padded or cut by leftJustified with truncation: the name to 49 characters, then
    // two spaces and the town, all of it to 140. The id is then zero-padded to 8, so 15 ends the
    // line as "00000015".
    return (nazwa.leftJustified(49, ' ', true) + "  " + miasto).leftJustified(140, ' ', true) +
           QString::number(id).rightJustified(8, '0');
}

// The main window as the editor sees it: state to set, and every refresh recorded.
struct KontekstTestowy : ui::KontekstEdytora {
    QSqlDatabase db;
    ui::RodzajRekordu rodzaj = ui::RodzajRekordu::Adresat;
    qint64 nadawca = 0, adresat = 0;
    bool edycja = false, autokod = false;
    QString grupa, linia;
    ui::TfDane* okno = nullptr;
    QStringList wywolania;

    QSqlDatabase baza() const override { return db; }
    ui::RodzajRekordu rodzajListy() const override { return rodzaj; }
    qint64 biezacyNadawca() const override { return nadawca; }
    qint64 biezacyAdresat() const override { return adresat; }
    bool trybEdycji() const override { return edycja; }
    void ustawTrybEdycji(bool e) override { edycja = e; }
    QStringList grupy() const override
    {
        QStringList g;
        // Groups are read live from the table, so rows deleted in a test change what the editor
        // gets.
        for (const auto& r : baza::wczytajGrupy(db))
            g << r.Nazwa_grupy;
        return g;
    }
    QString wybranaGrupa() const override { return grupa; }
    QString wybranaLinia() const override { return linia; }
    // An empty selected line stands for an empty list.
    bool listaPusta() const override { return linia.isEmpty(); }
    bool szukanieWgKodu() const override { return autokod; }
    void pokazNadawce(qint64 id) override { wywolania << "pokazNadawce " + QString::number(id); }
    // Like the main window, switching to a record also moves the context's current group and
    // addressee id.
    void pokazAdresata(const QString& g, qint64 id) override
    {
        wywolania << "pokazAdresata " + g + " " + QString::number(id);
        grupa = g;
        adresat = id;
    }
    void odswiezListe() override { wywolania << "odswiezListe"; }
    // Reloading clears the window, then fills it from the database through ustawPola; when the
    // record is missing, the fields stay cleared.
    void wczytajDaneDoEdycji(qint64 id) override
    {
        wywolania << "wczytajDaneDoEdycji " + QString::number(id);
        const auto t =
            rodzaj == ui::RodzajRekordu::Adresat ? baza::Tabela::Adresat : baza::Tabela::Nadawca;
        okno->ClearData();
        if (const auto r = baza::wczytajRekord(db, t, id))
            okno->ustawPola(*r);
    }
    void wybierzPierwszaLinie() override { wywolania << "wybierzPierwszaLinie"; }
};

class TfDaneTest : public BazaTestowa {
protected:
    void SetUp() override
    {
        BazaTestowa::SetUp();
        k.db = db();
        // Two groups are made: KLIENCI holds the Kowalski record, and URZĘDY is the target in the
        // tests that move it.
        klienci = *baza::dodajGrupe(db(), "KLIENCI");
        urzedy = *baza::dodajGrupe(db(), u("URZĘDY"));
        kowalski.Imie = "Jan";
        kowalski.Nazwisko = "Kowalski";
        kowalski.Firma = "Hurtownia";
        kowalski.Miasto = u("Łódź");
        kowalski.Grupa = klienci;
        kowalski.ID = *baza::dodajRekord(db(), baza::Tabela::Adresat, kowalski);
        k.adresat = kowalski.ID;
        k.grupa = "KLIENCI";
        // The name part of this line is what the delete question quotes.
        k.linia = liniaListy("Hurtownia Kowalski Jan", u("Łódź"), kowalski.ID);
        // The context needs the window before any reload can fill it.
        k.okno = &okno;
    }
    void pokaz()
    {
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    qint64 liczba(const char* tabela) const
    {
        return wartosc(QString("SELECT COUNT(*) FROM ") + tabela).toLongLong();
    }

    // k is declared before okno, so it is built first and is already there when TfDane takes it by
    // reference.
    KontekstTestowy k;
    ui::TfDane okno{k};
    core::RekordAdresowy kowalski;
    qint64 klienci = 0, urzedy = 0;
};

TEST_F(TfDaneTest, ShowingPreparesCaptionGroupsAndSaveButton)
{
    // In edit mode both groups are offered, with the record's own group current; the save button
    // reads Korekta.
    k.edycja = true;
    okno.FormShow();
    EXPECT_EQ(okno.windowTitle(), "ADRESAT");
    EXPECT_EQ(okno.ComboBox4->count(), 2);
    EXPECT_EQ(okno.ComboBox4->currentText(), "KLIENCI");
    EXPECT_EQ(okno.Label14->text(), u("Przenieś do grupy . . . . . . . . . ."));
    EXPECT_EQ(okno.BitBtn10->text(), "&Korekta");

    // A sender gets no groups at all, and outside edit mode the save button reads Zapisz.
    k.rodzaj = ui::RodzajRekordu::Nadawca;
    k.edycja = false;
    okno.FormShow();
    EXPECT_EQ(okno.windowTitle(), "NADAWCA");
    EXPECT_EQ(okno.ComboBox4->count(), 0);
    EXPECT_EQ(okno.Label14->text(), u("Dodaj do grupy . . . . . . . . . ."));
    EXPECT_EQ(okno.BitBtn10->text(), "&Zapisz");
}

TEST_F(TfDaneTest, FieldLimitsAndEnterOrder)
{
    const std::pair<QLineEdit*, int> limity[] = {
        {okno.Edit1, 30},  {okno.Edit2, 20},  {okno.Edit3, 40},  {okno.Edit4, 80},
        {okno.Edit9, 60},  {okno.Edit7, 10},  {okno.Edit8, 10},  {okno.Edit5, 20},
        {okno.Edit10, 50}, {okno.Edit11, 40}, {okno.Edit12, 50}, {okno.Edit13, 255}};
    for (const auto& [pole, limit] : limity)
        EXPECT_EQ(pole->maxLength(), limit) << qPrintable(pole->objectName());
    EXPECT_EQ(okno.ComboBox1->lineEdit()->maxLength(), 40);

    pokaz();
    QStringList kolejnosc;
    okno.Edit1->setFocus();
    // Each Return moves the focus on; six presses record the order, and the sixth, from ComboBox1,
    // must land on ComboBox5.
    for (int i = 0; i < 6; ++i) {
        kolejnosc << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(kolejnosc, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit9", "ComboBox1"}));
    // An editable combo box may hold the focus in its line edit, so either one counts.
    EXPECT_EQ(okno.ComboBox5->hasFocus() || okno.ComboBox5->lineEdit()->hasFocus(), true);
}

TEST_F(TfDaneTest, EnteredFieldIsYellowAndBoldUntilLeft)
{
    pokaz();
    okno.Edit3->setFocus();
    EXPECT_EQ(okno.Edit3->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_TRUE(okno.Edit3->font().bold());
    okno.Edit4->setFocus();
    EXPECT_NE(okno.Edit3->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_FALSE(okno.Edit3->font().bold());
}

TEST_F(TfDaneTest, EnterInFirstNameSplitsNameAndSurname)
{
    pokaz();
    // Split at the first space: "Anna" stays, "Maria Nowak" goes to the surname and focus skips
    // it. With no space the surname is left as it was and gets the focus.
    okno.Edit2->setText(u("Anna Maria Nowak"));
    okno.Edit2->setFocus();
    QTest::keyClick(okno.Edit2, Qt::Key_Return);
    EXPECT_EQ(okno.Edit2->text(), "Anna");
    EXPECT_EQ(okno.Edit3->text(), u("Maria Nowak"));
    EXPECT_TRUE(okno.Edit4->hasFocus());

    okno.Edit3->setText("stare");
    okno.Edit2->setText("Anna");
    okno.Edit2->setFocus();
    QTest::keyClick(okno.Edit2, Qt::Key_Return);
    EXPECT_EQ(okno.Edit3->text(), "stare");
    EXPECT_TRUE(okno.Edit3->hasFocus());
}

TEST_F(TfDaneTest, WrongNipOnLeavingIsRefusedAndKeepsTheFocus)
{
    pokaz();
    // Leaving the NIP field with a number that fails the check shows the message and puts the
    // focus back on the field.
    okno.Edit5->setText("123-456-78-90");
    okno.Edit5->setFocus();
    okno.Edit10->setFocus();
    EXPECT_EQ(msg.teksty(), QStringList{"NIP jest niepoprawny ..."});
    EXPECT_TRUE(okno.Edit5->hasFocus());
    msg.wyczysc();
    okno.Edit5->setText("526-000-12-46");
    okno.Edit10->setFocus();
    EXPECT_TRUE(msg.teksty().isEmpty());
    EXPECT_EQ(okno.pola().NIP, "526-000-12-46"); // kept as typed
}

TEST_F(TfDaneTest, SavingWithEveryEditFieldEmptyDoesNothing)
{
    okno.ClearData();
    // Text in a drop-down alone is not content, so nothing is asked and nothing is saved.
    okno.ComboBox1->setEditText(u("Łódź")); // the drop-down boxes do not count
    pokaz();
    const qint64 przed = liczba("adresat");
    okno.BitBtn10Click();
    EXPECT_TRUE(msg.teksty().isEmpty());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(liczba("adresat"), przed);
}

TEST_F(TfDaneTest, SavingANewAddresseePutsItIntoTheChosenGroup)
{
    pokaz();
    okno.ClearData();
    okno.Edit4->setText("Nowa firma");
    okno.ComboBox4->setCurrentText(u("URZĘDY"));
    // Answers the next question with Yes.
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn10Click();
    EXPECT_EQ(msg.teksty(),
              QStringList{u("Czy na pewno dodać do bazy ADRESATÓW, do grupy: \"URZĘDY\"?")});
    const qint64 id = wartosc("SELECT MAX(ID) FROM adresat").toLongLong();
    const auto r = baza::wczytajRekord(db(), baza::Tabela::Adresat, id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Firma, "Nowa firma");
    EXPECT_EQ(r->Grupa, urzedy);
    // A new addressee makes the main window show it in its group; no list refresh is asked for.
    EXPECT_EQ(k.wywolania, QStringList{u("pokazAdresata URZĘDY ") + QString::number(id)});
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(TfDaneTest, AnAccountFailingItsCheckDigitsIsWarnedAboutAndStillSaved)
{
    const struct {
        const char* rachunek;
        // The first account fails its check digits and draws a warning before the question; the
        // second passes, and the foreign IBAN draws no warning. Every case is asked the save
        // question, so msg is never empty.
        bool ostrzezenie;
    } przypadki[] = {
        {"61 1090 1014 0000 0712 1981 2875", true},
        {"61 1090 1014 0000 0712 1981 2874", false},
        {"DE89 3704 0044 0532 0130 00", false},
    };
    pokaz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rachunek);
        okno.ClearData();
        okno.Edit4->setText("Firma z kontem");
        okno.Edit11->setText(p.rachunek);
        okno.ComboBox4->setCurrentText("KLIENCI");
        msg.wyczysc();
        msg.odpowiedz(core::Odpowiedz::Tak);
        okno.BitBtn10Click();
        ASSERT_FALSE(msg.wszystkie().isEmpty());
        EXPECT_EQ(msg.wszystkie().first().rodzaj == Komunikat::Rodzaj::Ostrzezenie, p.ostrzezenie);
        if (p.ostrzezenie) {
            EXPECT_EQ(msg.wszystkie().first().tekst, core::kOstrzezenieRachunku);
        }
        const qint64 id = wartosc("SELECT MAX(ID) FROM adresat").toLongLong();
        EXPECT_EQ(baza::wczytajRekord(db(), baza::Tabela::Adresat, id)->Rachunek, p.rachunek);
        // Saving closes the window, so it is shown again for the next case.
        pokaz();
    }
}

TEST_F(TfDaneTest, EnterInTheGroupBoxGoesToSaveAndEnterThereSaves)
{
    // Keyboard handling must be on for Enter on the focused save button to press it.
    ui::wlaczKlawiature();
    pokaz();
    okno.ClearData();
    okno.Edit4->setText("Nowa firma");
    okno.ComboBox4->setCurrentText(u("URZĘDY"));
    okno.ComboBox4->setFocus();
    QTest::keyClick(okno.ComboBox4, Qt::Key_Return);
    ASSERT_TRUE(okno.BitBtn10->hasFocus());
    msg.odpowiedz(core::Odpowiedz::Tak);
    QTest::keyClick(okno.BitBtn10, Qt::Key_Return);
    EXPECT_EQ(msg.teksty(),
              QStringList{u("Czy na pewno dodać do bazy ADRESATÓW, do grupy: \"URZĘDY\"?")});
    EXPECT_EQ(
        wartosc("SELECT Firma FROM adresat WHERE ID = (SELECT MAX(ID) FROM adresat)").toString(),
        "Nowa firma");
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(TfDaneTest, StreetListShowsWholeNames)
{
    pokaz();
    const QString dluga = u("ul. Księdza Kardynała Stefana Wyszyńskiego Prymasa Tysiąclecia");
    okno.ComboBox5->addItems({u("Żytnia"), dluga});
    okno.ComboBox5->showPopup();
    const QAbstractItemView* widok = okno.ComboBox5->view();
    // The drop-down must be at least as wide as its longest street name.
    EXPECT_GE(widok->viewport()->width(), widok->fontMetrics().horizontalAdvance(dluga));
    okno.ComboBox5->hidePopup();
}

TEST_F(TfDaneTest, SavingASenderAsksWithoutGroupAndNoStops)
{
    k.rodzaj = ui::RodzajRekordu::Nadawca;
    pokaz();
    okno.Edit4->setText("Nadawca");
    // A No leaves nothing saved and the window open; the later Yes saves the first sender, which
    // gets id 1.
    msg.odpowiedz(core::Odpowiedz::Nie);
    okno.BitBtn10Click();
    EXPECT_EQ(msg.teksty(), QStringList{u("Czy na pewno dodać do bazy NADAWCÓW?")});
    EXPECT_EQ(liczba("nadawca"), 0);
    EXPECT_TRUE(okno.isVisible());
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn10Click();
    EXPECT_EQ(liczba("nadawca"), 1);
    EXPECT_EQ(k.wywolania, QStringList{"pokazNadawce 1"});
}

TEST_F(TfDaneTest, CorrectingAnAddresseeIntoAnotherGroupMovesItAndSwitchesTheMainWindow)
{
    k.edycja = true;
    pokaz();
    okno.ustawPola(kowalski);
    okno.Edit12->setText("600 100 200");
    okno.ComboBox4->setCurrentText(u("URZĘDY"));
    // In edit mode the save goes ahead without a question.
    okno.BitBtn10Click(); // no question in edit mode
    EXPECT_TRUE(msg.teksty().isEmpty());
    const auto r = baza::wczytajRekord(db(), baza::Tabela::Adresat, kowalski.ID);
    EXPECT_EQ(r->Grupa, urzedy);
    EXPECT_EQ(r->Telefon, "600 100 200");
    EXPECT_EQ(k.grupa, u("URZĘDY"));
    // A group change first shows the addressee in its new group, then refreshes the list.
    EXPECT_EQ(k.wywolania, QStringList({u("pokazAdresata URZĘDY ") + QString::number(kowalski.ID),
                                        "odswiezListe"}));
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(TfDaneTest, GroupMissingFromTheTableIsReportedAndNothingWritten)
{
    k.edycja = true;
    pokaz();
    okno.ustawPola(kowalski);
    // With the record's group row gone, the save reports it, writes nothing and leaves Telefon as
    // it was.
    ASSERT_TRUE(QSqlQuery(db()).exec("DELETE FROM grupy WHERE Nazwa_grupy = 'KLIENCI'"));
    okno.Edit12->setText("1");
    okno.BitBtn10Click();
    EXPECT_EQ(msg.teksty(), QStringList{"Błąd wczytywania grupy"});
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(baza::wczytajRekord(db(), baza::Tabela::Adresat, kowalski.ID)->Telefon, "");
}

// Two clerks correcting the same addressee, the other one on a connection of its own (another
// workstation): the later save wins; one deleted there meanwhile is reported, never made again.
TEST_F(TfDaneTest, SameRecordCorrectedOnTwoWorkstationsLaterSaveWinsDeletedOneIsNotRecreated)
{
    // A second, separately named connection stands for the other workstation.
    baza::Polaczenie drugie("drugie");
    ASSERT_TRUE(drugie.otworz());
    k.edycja = true;
    pokaz();

    core::RekordAdresowy tam = kowalski;
    tam.Telefon = "111";
    // The other workstation saves first, then this save of 222 overwrites it: the later write
    // wins.
    ASSERT_TRUE(baza::zapiszRekord(drugie.db(), baza::Tabela::Adresat, tam));
    okno.ustawPola(kowalski);
    okno.Edit12->setText("222");
    okno.BitBtn10Click();
    EXPECT_TRUE(msg.teksty().isEmpty()) << msg.teksty().join('\n').toStdString();
    EXPECT_EQ(baza::wczytajRekord(drugie.db(), baza::Tabela::Adresat, kowalski.ID)->Telefon, "222");
    EXPECT_FALSE(okno.isVisible());

    pokaz();
    okno.ustawPola(kowalski);
    // Deleted there first: the save reports kRekordUsuniety and inserts nothing. The window stays
    // open with the typed text, and only the list is refreshed.
    ASSERT_TRUE(baza::usunRekord(drugie.db(), baza::Tabela::Adresat, kowalski.ID));
    okno.Edit12->setText("333");
    k.wywolania.clear();
    okno.BitBtn10Click();
    EXPECT_EQ(msg.teksty(), QStringList{ui::kRekordUsuniety});
    EXPECT_EQ(liczba("adresat"), 0);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.Edit12->text(), "333");
    EXPECT_EQ(k.wywolania, QStringList{"odswiezListe"});
}

TEST_F(TfDaneTest, DeletingAsksWithTheListLinesName)
{
    okno.ustawPola(kowalski);
    msg.odpowiedz(core::Odpowiedz::Nie);
    // BitBtn9Click asked with No keeps the record, and Usuwanie with Yes deletes it and returns
    // Zamknij. Both ask the same question, hence two texts, and both quote the list line's name
    // part.
    okno.BitBtn9Click();
    EXPECT_EQ(liczba("adresat"), 1);
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_EQ(okno.Usuwanie(), ui::PoOperacji::Zamknij);
    EXPECT_EQ(msg.teksty(), QStringList(2, u("Czy na pewno usunąć Hurtownia Kowalski Jan?")));
    EXPECT_EQ(liczba("adresat"), 0);
    EXPECT_EQ(k.wywolania, QStringList({"odswiezListe", "wybierzPierwszaLinie"}));

    msg.wyczysc();
    okno.ClearData();
    // With the fields cleared there is nothing to delete: no question, a message, and the window
    // stays.
    EXPECT_EQ(okno.Usuwanie(), ui::PoOperacji::Zostan);
    EXPECT_EQ(msg.teksty(), QStringList{u("Nie ma nic do usunięcia")});
}

TEST_F(TfDaneTest, NewClearsAndLeavesEditModeBackReloadsTheCurrentRecord)
{
    k.edycja = true;
    pokaz();
    okno.ustawPola(kowalski);
    msg.odpowiedz(core::Odpowiedz::Tak);
    // New leaves edit mode through the context, turns the save button back to Zapisz and empties
    // the fields.
    okno.BitBtn8Click();
    EXPECT_FALSE(k.edycja);
    EXPECT_EQ(okno.BitBtn10->text(), "&Zapisz");
    EXPECT_EQ(okno.Edit4->text(), "");

    okno.Edit4->setText("zmiana porzucona");
    // Esc hides the window, and the current record k.adresat is loaded back, dropping the typed
    // change.
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.Edit4->text(), "Hurtownia");
}

class TfDaneKody : public TfDaneTest {
protected:
    void SetUp() override
    {
        TfDaneTest::SetUp();
        k.autokod = true;
        // Writes two streets for one code into the code book, with lookup by code switched on;
        // each test starts typing in the code field.
        ASSERT_TRUE(demo::zapiszKsiazkeKodowa(core::katalogKsiazkiKodowej(),
                                              {{"00-950", "Warszawa", u("ul. Świętokrzyska 31")},
                                               {"00-950", "Warszawa", "al. Jerozolimskie 1"}}));
        pokaz();
        okno.ClearData();
        okno.Edit9->setFocus();
    }
};

TEST_F(TfDaneKody, SixCharactersFillTownAndSortedStreets)
{
    // The sixth character starts the lookup: the town is filled and the streets are sorted, so
    // "al." comes before "ul. Ś". The first street is chosen, focus moves to the town, and no busy
    // cursor is left behind.
    QTest::keyClicks(okno.Edit9, "00-950");
    EXPECT_EQ(okno.ComboBox1->currentText(), "Warszawa");
    ASSERT_EQ(okno.ComboBox5->count(), 2);
    EXPECT_EQ(okno.ComboBox5->itemText(0), "al. Jerozolimskie 1");
    EXPECT_EQ(okno.ComboBox5->currentIndex(), 0);
    EXPECT_TRUE(okno.ComboBox1->hasFocus());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TfDaneKody, NeverInEditModeOrWithoutTheOption)
{
    // In edit mode, or with the option off, typing a full code looks nothing up.
    for (auto [edycja, opcja] : {std::pair{true, true}, std::pair{false, false}}) {
        k.edycja = edycja;
        k.autokod = opcja;
        okno.Edit9->clear();
        QTest::keyClicks(okno.Edit9, "00-950");
        EXPECT_EQ(okno.ComboBox1->currentText(), "");
        EXPECT_EQ(okno.ComboBox5->count(), 0);
    }
}

TEST_F(TfDaneKody, MissingBookFileIsNamedAfterEveryKey)
{
    // With the book file removed, each of the two typed keys reports the missing file by its path.
    const QString brak = QDir(core::katalogKsiazkiKodowej()).filePath("codeslow.db");
    ASSERT_TRUE(QFile::remove(brak));
    QTest::keyClicks(okno.Edit9, "00");
    EXPECT_EQ(msg.teksty(),
              QStringList(2, u("Błąd wyszukiwania wg kodu pocztowego: brak pliku ") + brak));
}

TEST_F(TfDaneKody, PastedCodeWithTownIsSplitAtOnce)
{
    k.autokod = false;
    okno.Edit9->setText("00-950 Warszawa");
    // Releasing V, as after a paste, splits code and town at once, even with lookup off; a typed
    // space then clears the town.
    QTest::keyRelease(okno.Edit9, Qt::Key_V);
    EXPECT_EQ(okno.Edit9->text(), "00-950");
    EXPECT_EQ(okno.ComboBox1->currentText(), "Warszawa");
    QTest::keyClick(okno.Edit9, Qt::Key_Space); // a typed space empties the town
    EXPECT_EQ(okno.ComboBox1->currentText(), "");
}

TEST_F(TfDaneTest, CopyingTwiceCopiesThenPastesTheSameRecordBack)
{
    QApplication::clipboard()->clear();
    core::RekordAdresowy pelny;
    // All 16 text fields get distinct values, so their places on the clipboard can be checked.
    for (int i = 0; i < 16; ++i)
        pelny.tekst(i) = u("ąę ") + QString::number(i);
    okno.ustawPola(pelny);
    // The first copy, with filled fields, puts the block on the clipboard; the second, on empty
    // fields, pastes it back.
    okno.BitBtn6Click();
    const QStringList linie = QApplication::clipboard()->text().split("\r\n");
    // Splitting on the final CR LF leaves an empty 18th item.
    EXPECT_EQ(linie.size(), 18); // 17 lines, each ended by CR LF
    EXPECT_EQ(linie[0], "VELKORA");
    EXPECT_EQ(linie[5], u("ąę 5"));  // the street comes before the house number
    EXPECT_EQ(linie[12], u("ąę 4")); // and the NIP after the country

    okno.ClearData();
    okno.BitBtn6Click();
    EXPECT_EQ(okno.pola(), pelny);
}

TEST_F(TfDaneTest, AuctionMailFillsItsLines)
{
    // Of the 15 mail lines only some are read: the login after "Login: " in the first, then the
    // name split at its first space after trimming, the street, the code with the town, and the
    // phone.
    QStringList mail(15, "x");
    mail[0] = "Login: kupujacy_123";
    mail[10] = "  Jan Maria Kowalski ";
    mail[11] = " ul. Długa 5 ";
    mail[12] = "90-113 Łódź";
    mail[13] = "600 100 200";
    mail[14] = "";
    QApplication::clipboard()->setText(mail.join("\r\n"));
    pokaz();
    okno.BitBtn7Click();
    EXPECT_EQ(okno.Edit13->text(), "kupujacy_123");
    EXPECT_EQ(okno.Edit2->text(), "Jan");
    EXPECT_EQ(okno.Edit3->text(), "Maria Kowalski");
    EXPECT_EQ(okno.ComboBox5->currentText(), u("ul. Długa 5"));
    EXPECT_EQ(okno.Edit9->text(), "90-113");
    EXPECT_EQ(okno.ComboBox1->currentText(), u("Łódź"));
    EXPECT_EQ(okno.Edit12->text(), "600 100 200");
    EXPECT_TRUE(okno.ComboBox2->hasFocus());
}

TEST_F(TfDaneTest, PrintingShowsTheFieldsAndAsksBeforePrinting)
{
    QTemporaryDir pdf;
    // The print is redirected into PDF files in this folder: a No leaves it empty, and a Yes
    // writes one file.
    qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
    okno.ustawPola(kowalski);
    msg.odpowiedz(core::Odpowiedz::Nie);
    okno.BitBtn5Click();
    EXPECT_TRUE(QDir(pdf.path()).isEmpty());
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.BitBtn5Click();
    qunsetenv("VELKORA_PDF_DIR");
    EXPECT_EQ(msg.teksty(), QStringList(2, u("Czy drukować dane?")));
    EXPECT_EQ(QDir(pdf.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(TfDaneTest, TownListButtonEditsTheListFileAndReloadsTheBox)
{
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/p_miasta.vek"), {u("Łódź")}));
    DialogiSkrypt dialogi;
    // The scripted dialog checks that it edits p_miasta.vek, then puts Opole at the top of the
    // list and saves with Yes. The reloaded box has two towns, with Opole current as the first
    // line.
    dialogi.potem<ui::TfDialog>([&](ui::TfDialog& d) {
        EXPECT_EQ(d.plik(), "p_miasta.vek");
        d.Odwroc1Click();
        d.ListBox1->insertItem(0, "Opole");
        msg.odpowiedz(core::Odpowiedz::Tak);
        d.BitBtn3Click();
    });
    okno.BitBtn2Click();
    EXPECT_EQ(dialogi.tytuly(), QStringList{u("Lista miejscowości")});
    EXPECT_EQ(okno.ComboBox1->count(), 2);
    EXPECT_EQ(okno.ComboBox1->currentText(), "Opole");
}

TEST_F(TfDaneTest, CodeBookProgramMissingIsReported)
{
    // The test directory holds no code book files, so only the message comes.
    okno.Ksikakodowa1Click();
    EXPECT_EQ(msg.teksty(), QStringList{u("Brak plików Książki kodowej.")});
}

TEST(DaneEdytora, SplittingAtTheFirstSpace)
{
    const struct {
        const char* tekst;
        // The split is at the first space only: a double space leaves the rest starting with a
        // space, a trailing space gives an empty rest, and no space gives nullopt.
        std::optional<std::pair<QString, QString>> wynik;
    } przypadki[] = {
        {"00-950 Warszawa", std::pair{QString("00-950"), QString("Warszawa")}},
        {"00-950 Nowa Wieś", std::pair{QString("00-950"), u("Nowa Wieś")}},
        {"00-950 ", std::pair{QString("00-950"), QString()}},
        {"Jan  Kowalski", std::pair{QString("Jan"), QString(" Kowalski")}},
        {"00-950", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ui::podzielNaSpacji(u(p.tekst)), p.wynik) << p.tekst;
}

TEST(DaneEdytora, ClipboardBlockWithMissingLinesEmptiesTheirFields)
{
    // The block must start with "VELKORA" in capitals; lines the block lacks leave their fields
    // empty, and empty text gives no record.
    const auto r = ui::rekordZBloku("VELKORA\nDyrektor\nJan");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Stanowisko, "Dyrektor");
    EXPECT_EQ(r->Imie, "Jan");
    EXPECT_EQ(r->Inne, "");
    EXPECT_FALSE(ui::rekordZBloku(""));
    EXPECT_FALSE(ui::rekordZBloku("velkora\nx"));
}

TEST(DaneEdytora, ListLineGivesNameAndNumber)
{
    // A 60-letter name is cut to 49, a short one loses its padding, the number is read from the
    // line's end, and an empty line gives 0.
    const QString linia = liniaListy(QString(60, 'A'), "Opole", 15);
    EXPECT_EQ(core::nazwaZLinii(linia), QString(49, 'A'));
    EXPECT_EQ(core::nazwaZLinii(liniaListy("Jan", "Opole", 15)), "Jan");
    EXPECT_EQ(core::numerZLinii(linia), 15);
    EXPECT_EQ(core::numerZLinii(""), 0);
}

} // namespace
