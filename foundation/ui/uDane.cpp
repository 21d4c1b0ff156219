/*
 * Implements the record editor dialog. The constructor builds the controls and then wires them, so
 * kolejnosc_ is filled before event filters go onto its widgets. Field contents move to and from
 * core::RekordAdresowy through ustawPola and pola, and saving, deleting and printing all work on
 * the pola() snapshot, handing it to ZapisDanych or wydrukDanych. KontekstEdytora supplies the
 * list kind, edit mode and current record ids, and it is switched out of edit mode by Nowy. A
 * single event filter on the focus-order fields handles Enter navigation, highlighting, postcode
 * lookup and the NIP check.
 */
#include "uDane.h"

#include "DaneEdytora.h"
#include "KsiazkaKodowaQt.h"
#include "ListyWyboru.h"
#include "WydrukDanych.h"
#include "core/Komunikaty.h"
#include "core/KsiazkaKodowa.h"
#include "core/Nip.h"
#include "raport/UslugaWydruku.h"
#include "uDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {
namespace {

// Name of the widget property holding each field's palette from before any highlighting, so
// podswietl can put it back.
const char* const kPaletaNormalna = "paletaNormalna";

} // namespace

TfDane::TfDane(KontekstEdytora& kontekst, QWidget* parent) : QDialog(parent), kontekst_(kontekst)
{
    // utworzKontrolki must run first: polaczZdarzenia walks kolejnosc_ and connects the buttons it
    // creates.
    utworzKontrolki();
    polaczZdarzenia();
}

void TfDane::polaczZdarzenia()
{
    for (QWidget* w : kolejnosc_) {
        // The palette snapshot is taken once, before any focus highlighting, so restoring never
        // brings back the yellow.
        w->setProperty(kPaletaNormalna, QVariant::fromValue(w->palette()));
        w->installEventFilter(this);
        // An editable combo box's key and focus events arrive at its inner line edit, so that edit
        // is filtered too; eventFilter maps it back to the box.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    connect(BitBtn10, &QPushButton::clicked, this, &TfDane::BitBtn10Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TfDane::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TfDane::BitBtn9Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TfDane::BitBtn5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TfDane::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfDane::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfDane::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfDane::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TfDane::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TfDane::BitBtn7Click);
    connect(Ksikakodowa1, &QAction::triggered, this, &TfDane::Ksikakodowa1Click);
}

void TfDane::ClearData()
{
    for (QLineEdit* e :
         {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        e->clear();
    // Each box's items are reloaded from its list file, then the text is emptied so the box starts
    // blank.
    const std::pair<QComboBox*, const char*> listy[] = {{ComboBox1, "p_miasta.vek"},
                                                        {ComboBox2, "p_wojewodztwa.vek"},
                                                        {ComboBox3, "p_panstwa.vek"}};
    for (const auto& [box, plik] : listy) {
        WczytajComboBox(plik, box);
        box->setEditText(QString());
    }
    // The street box has no list file here, so its items are removed outright rather than
    // reloaded.
    ComboBox5->clear();
    ComboBox5->setEditText(QString());
}

void TfDane::ustawPola(const core::RekordAdresowy& r)
{
    Edit1->setText(r.Stanowisko);
    Edit2->setText(r.Imie);
    Edit3->setText(r.Nazwisko);
    Edit4->setText(r.Firma);
    Edit5->setText(r.NIP);
    ComboBox5->setEditText(r.Ulica);
    Edit7->setText(r.Nr_posesji);
    Edit8->setText(r.Nr_lokalu);
    Edit9->setText(r.Kod_pocztowy);
    ComboBox1->setEditText(r.Miasto);
    ComboBox2->setEditText(r.Wojewodztwo);
    ComboBox3->setEditText(r.Panstwo);
    Edit10->setText(r.Bank);
    Edit11->setText(r.Rachunek);
    Edit12->setText(r.Telefon);
    Edit13->setText(r.Inne);
}

// currentText is read, so text typed into an editable box counts even when it matches no list
// item. ID, Grupa and Visible keep their defaults; the save functions set them.
core::RekordAdresowy TfDane::pola() const
{
    core::RekordAdresowy r;
    r.Stanowisko = Edit1->text();
    r.Imie = Edit2->text();
    r.Nazwisko = Edit3->text();
    r.Firma = Edit4->text();
    r.NIP = Edit5->text();
    r.Ulica = ComboBox5->currentText();
    r.Nr_posesji = Edit7->text();
    r.Nr_lokalu = Edit8->text();
    r.Kod_pocztowy = Edit9->text();
    r.Miasto = ComboBox1->currentText();
    r.Wojewodztwo = ComboBox2->currentText();
    r.Panstwo = ComboBox3->currentText();
    r.Bank = Edit10->text();
    r.Rachunek = Edit11->text();
    r.Telefon = Edit12->text();
    r.Inne = Edit13->text();
    return r;
}

void TfDane::ustawOpisInne(RodzajRekordu rodzaj)
{
    Label13->setText(rodzaj == RodzajRekordu::Adresat ? kOpisInneAdresat : kOpisInneNadawca);
}

void TfDane::FormShow()
{
    // Addressees get the group list with the main window's selected group preselected. findText
    // gives -1 for an unknown name, which leaves no selection. Senders get an empty group box.
    if (kontekst_.rodzajListy() == RodzajRekordu::Adresat) {
        setWindowTitle("ADRESAT");
        ComboBox4->clear();
        ComboBox4->addItems(kontekst_.grupy());
        ComboBox4->setCurrentIndex(ComboBox4->findText(kontekst_.wybranaGrupa()));
        Label14->setText(kPrzeniesDoGrupy);
    } else {
        setWindowTitle("NADAWCA");
        ComboBox4->clear();
        Label14->setText(kDodajDoGrupy);
    }
    // The save button's caption is set again on every show, following edit mode.
    BitBtn10->setText(kontekst_.trybEdycji() ? QString::fromUtf8("&Korekta")
                                             : QString::fromUtf8("&Zapisz"));
    Edit1->setFocus();
}

void TfDane::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The window is refreshed from the context on every show, not once at construction, so a
    // changed list kind or edit mode is picked up.
    FormShow();
}

void TfDane::BitBtn10Click()
{
    // For senders the group box is emptied, so ZapiszDane receives an empty group name.
    if (kontekst_.rodzajListy() == RodzajRekordu::Nadawca)
        ComboBox4->clear();
    if (ZapiszDane(kontekst_, pola(), ComboBox4->currentText()) == PoOperacji::Zamknij)
        accept();
}

PoOperacji TfDane::Usuwanie()
{
    const PoOperacji wynik = ui::Usuwanie(kontekst_, pola());
    // isVisible is checked because the main window's delete buttons can call this while the editor
    // is hidden; accept is then skipped.
    if (wynik == PoOperacji::Zamknij && isVisible())
        accept();
    return wynik;
}

void TfDane::BitBtn9Click()
{
    // An empty main list has no selected line to delete, so nothing happens.
    if (!kontekst_.listaPusta())
        Usuwanie();
}

void TfDane::BitBtn8Click()
{
    if (core::komunikaty().pytanie(QString::fromUtf8(
            "Po wyczyszczeniu wszystkich pól, dane zostaną zapisane jako nowa pozycja w bazie. "
            "Czy kontynuować?")) != core::Odpowiedz::Tak)
        return;
    // Only the window and edit mode change here. Nothing is written until Zapisz, which then adds
    // a new record because trybEdycji is false.
    ClearData();
    kontekst_.ustawTrybEdycji(false);
    BitBtn10->setText(QString::fromUtf8("&Zapisz"));
    Label14->setText(kDodajDoGrupy);
    Edit1->setFocus();
}

void TfDane::BitBtn1Click()
{
    // Closes through the base class, which avoids re-entering the reject override below. An empty
    // list has no current record to reload from.
    QDialog::reject();
    if (kontekst_.listaPusta())
        return;
    // Discards what was typed: the fields come back from the current record.
    kontekst_.wczytajDaneDoEdycji(kontekst_.rodzajListy() == RodzajRekordu::Adresat
                                      ? kontekst_.biezacyAdresat()
                                      : kontekst_.biezacyNadawca());
}

void TfDane::reject()
{
    // Esc and the title-bar close button take the same path as the Powrót button.
    BitBtn1Click();
}

void TfDane::BitBtn5Click()
{
    // Prints whatever is in the fields, saved or not, titled with the current caption (ADRESAT or
    // NADAWCA).
    const raport::Raport r = wydrukDanych(pola(), windowTitle());
    raport::UslugaWydruku usluga;
    usluga.pokazPodglad(r);
    // The preview comes before the question, so the clerk decides after seeing the page.
    if (core::komunikaty().pytanie(QString::fromUtf8("Czy drukować dane?")) == core::Odpowiedz::Tak)
        usluga.drukuj(r);
}

void TfDane::edytujListe(const QString& tytul, const QString& plik, QComboBox* box)
{
    // One list editor is created on first use and reused for all three lists; this dialog is its
    // parent.
    if (!edytorList_)
        edytorList_ = new TfDialog(this);
    EdytujListe(*edytorList_, tytul, plik);
    // The box is reloaded once the editor closes, whether or not changes were written, so it shows
    // what the file now holds.
    WczytajComboBox(plik, box);
}

void TfDane::BitBtn2Click()
{
    edytujListe(QString::fromUtf8("Lista miejscowości"), "p_miasta.vek", ComboBox1);
}

void TfDane::BitBtn3Click()
{
    edytujListe(QString::fromUtf8("Lista województw"), "p_wojewodztwa.vek", ComboBox2);
}

void TfDane::BitBtn4Click()
{
    edytujListe(QString::fromUtf8("Lista państw"), "p_panstwa.vek", ComboBox3);
}

void TfDane::Ksikakodowa1Click()
{
    UruchomKsiazkeKodowa();
}

void TfDane::BitBtn6Click()
{
    QClipboard* schowek = QGuiApplication::clipboard();
    // One button serves both copy and paste. Clipboard text that rekordZBloku parses as a record
    // fills the fields; anything else is replaced by the fields as a block.
    if (const std::optional<core::RekordAdresowy> r = rekordZBloku(schowek->text()))
        ustawPola(*r);
    else
        schowek->setText(blokSchowka(pola()));
}

void TfDane::BitBtn7Click()
{
    const QString tekst = QGuiApplication::clipboard()->text();
    if (tekst.isEmpty())
        return;
    const DaneAllegro d = daneZMailaAllegro(tekst);
    // Other information, first name, street, code and phone are always overwritten, even with
    // empty results. Surname and town change only when found, and a found town moves focus to the
    // province box.
    Edit13->setText(d.inne);
    Edit2->setText(d.imie);
    if (d.nazwisko)
        Edit3->setText(*d.nazwisko);
    ComboBox5->setEditText(d.ulica);
    Edit9->setText(d.kod);
    if (d.miasto) {
        ComboBox1->setEditText(*d.miasto);
        ComboBox2->setFocus();
    }
    Edit12->setText(d.telefon);
}

void TfDane::Edit9KeyUp()
{
    // A code typed with its town after a space, e.g. "00-950 Warszawa", is split: the code stays
    // here and the rest goes to the town box.
    if (const auto p = podzielNaSpacji(Edit9->text())) {
        Edit9->setText(p->first);
        ComboBox1->setEditText(p->second);
    }
    // The postcode lookup runs only for new records, and only when the main window has searching
    // by code switched on.
    if (kontekst_.trybEdycji() || !kontekst_.szukanieWgKodu())
        return;
    const QString katalog = core::katalogKsiazkiKodowej();
    if (const QString brak = core::brakujacyPlikKsiazki(katalog); !brak.isEmpty()) {
        core::komunikaty().informacja(
            QString::fromUtf8("Błąd wyszukiwania wg kodu pocztowego: brak pliku ") + brak);
        return;
    }
    // Only a complete six-character code such as "00-950" starts the lookup, so partial input does
    // not search.
    if (Edit9->text().size() != 6)
        return;
    WypelnijWgKodu(ComboBox1, ComboBox5, katalog, Edit9->text());
    ComboBox1->setFocus();
}

void TfDane::Edit2KeyDown()
{
    // "Jan Kowalski" becomes first name "Jan" and surname "Kowalski", and focus jumps to the
    // company field; without a space, focus goes to the surname.
    if (const auto p = podzielNaSpacji(Edit2->text())) {
        Edit2->setText(p->first);
        Edit3->setText(p->second);
        Edit4->setFocus();
    } else {
        Edit3->setFocus();
    }
}

bool TfDane::Edit5Exit()
{
    if (core::NipPoprawny(Edit5->text()))
        return true;
    // While the message box is up, the flag stops the focus loss it causes, and the setFocus that
    // follows, from running the check again.
    sprawdzanieNip_ = true;
    core::komunikaty().informacja(QString::fromUtf8("NIP jest niepoprawny ..."));
    Edit5->setFocus();
    sprawdzanieNip_ = false;
    return false;
}

void TfDane::podswietl(QWidget* pole, bool wejscie)
{
    // Starts from the stored original palette, so leaving a field restores it. Entering a field
    // adds a yellow base, black text and bold.
    QPalette p = pole->property(kPaletaNormalna).value<QPalette>();
    QFont f = pole->font();
    f.setBold(wejscie);
    if (wejscie) {
        p.setColor(QPalette::Base, Qt::yellow);
        p.setColor(QPalette::Text, Qt::black);
    }
    pole->setPalette(p);
    pole->setFont(f);
}

void TfDane::nastepnePole(QWidget* pole)
{
    // Three fields have special steps: Edit2 may split the name, Edit13 opens the group drop-down,
    // and the group box hands over to the save button. Any other field moves to the next widget in
    // kolejnosc_, and the last one keeps focus.
    if (pole == Edit2) {
        Edit2KeyDown();
    } else if (pole == Edit13) {
        ComboBox4->setFocus();
        ComboBox4->showPopup();
    } else if (pole == ComboBox4) {
        BitBtn10->setFocus();
    } else {
        const qsizetype i = kolejnosc_.indexOf(pole);
        if (i >= 0 && i + 1 < kolejnosc_.size())
            kolejnosc_[i + 1]->setFocus();
    }
}

bool TfDane::eventFilter(QObject* obiekt, QEvent* e)
{
    auto* pole = qobject_cast<QWidget*>(obiekt);
    // An editable box's line edit stands for its box.
    if (pole && !kolejnosc_.contains(pole))
        pole = pole->parentWidget();
    if (!pole || !kolejnosc_.contains(pole))
        return QDialog::eventFilter(obiekt, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            nastepnePole(pole);
            // Returning true keeps Enter from reaching the field or the dialog.
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        // The lookup runs on key release, once the typed character is already in the text.
        if (pole == Edit9)
            Edit9KeyUp();
        break;
    case QEvent::FocusIn:
        podswietl(pole, true);
        break;
    case QEvent::FocusOut: {
        podswietl(pole, false);
        const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
        // Leaving the window (a message box, another program) is not leaving the field.
        if (pole == Edit5 && !sprawdzanieNip_ && powod != Qt::ActiveWindowFocusReason &&
            powod != Qt::PopupFocusReason)
            Edit5Exit();
        break;
    }
    default:
        break;
    }
    // Events still pass on to the base filter and the field, so ordinary typing and focus behave
    // normally.
    return QDialog::eventFilter(obiekt, e);
}

} // namespace ui
