// TfMain's selection: the shared list, the group list, the two cards and REWERS.
#include "KartyAdresowe.h"
#include "Rewers.h"
#include "WielkieLitery.h"
#include "baza/TabeleAdresowe.h"
#include "core/IndexAdresata.h"
#include "core/LiniaListy.h"
#include "uMain.h"
#include "ui/DaneEdytora.h"
#include "ui/ListaAdresow.h"
#include "ui/uDane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableWidget>
#include <QToolButton>

namespace velkora {
namespace {

// Teal behind senders, the active-caption colour (the palette's highlight) behind addressees.
QColor kolorPanelu(RodzajListy rodzaj)
{
    if (rodzaj == RodzajListy::Nadawcy)
        return QColor(0, 128, 128);
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

// True only for a focus-in caused by the mouse, Tab, Shift+Tab or a shortcut; focus set from code
// or by window activation gives false, so moving focus into a search box programmatically does not
// reload the list.
bool wejscieUzytkownika(const QEvent* e)
{
    if (e->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<const QFocusEvent*>(e)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

// Creates modelListy_, which filtrWyboru checks to know that set-up is finished, then wires every
// selection control and installs the event filter on the panels, captions, card viewports and
// search boxes.
void TfMain::polaczWybor()
{
    // A plain string model and uniform rows: a group of 50 000 addressees must load at once,
    // which a sorting item widget that measures every line cannot do.
    modelListy_ = new QStringListModel(this);
    Lista_adresatow->setModel(modelListy_);
    // The combo's width comes from ten characters rather than its longest line, so filling it with
    // a large group neither measures the items nor widens the window.
    Lista_adresatow->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Lista_adresatow->setMinimumContentsLength(10);
    auto* widok = new QListView(Lista_adresatow);
    widok->setUniformItemSizes(true);
    Lista_adresatow->setView(widok);
    Lista_adresatow->setMaxVisibleItems(20);
    // Colours the panel for whatever list kind the state already holds.
    pokolorujPanel(stan_.rodzajListy);

    Edit2->setValidator(new WielkieLitery(Edit2));
    Edit3->setValidator(new WielkieLitery(Edit3));

    connect(Lista_adresatow, &QComboBox::activated, this, &TfMain::Lista_adresatowChange);
    // The colour is set here because GrupyAdresatowChange changes the list kind without
    // recolouring.
    connect(GrupyAdresatow, &QComboBox::activated, this, [this] {
        pokolorujPanel(RodzajListy::Adresaci);
        GrupyAdresatowChange();
    });
    connect(b_ListaNadawcow, &QPushButton::clicked, this, &TfMain::b_ListaNadawcowClick);
    connect(b_ListaAdresatow, &QPushButton::clicked, this, &TfMain::b_ListaAdresatowClick);
    connect(b_Sortowanie, &QPushButton::clicked, this, &TfMain::b_SortowanieClick);
    connect(b_GrupyAdresatow, &QPushButton::clicked, this, &TfMain::b_GrupyAdresatowClick);
    connect(REWERS, &QCheckBox::toggled, this, &TfMain::REWERSClick);

    connect(b_find1, &QToolButton::clicked, this, &TfMain::b_find1Click);
    // Enter in the sender search box does the same as its button.
    connect(Edit2, &QLineEdit::returnPressed, this, &TfMain::b_find1Click);
    // b_find2 and Enter in Edit3 call SzukajAdresata with 0, b_find3 with 1.
    connect(b_find2, &QToolButton::clicked, this, [this] { SzukajAdresata(0); });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { SzukajAdresata(0); });
    connect(b_find3, &QToolButton::clicked, this, [this] { SzukajAdresata(1); });

    connect(b_NadawcaDodaj, &QToolButton::clicked, this, &TfMain::b_NadawcaDodajClick);
    connect(b_NadawcaEdytuj, &QToolButton::clicked, this, &TfMain::b_NadawcaEdytujClick);
    connect(b_NadawcaUsun, &QToolButton::clicked, this, &TfMain::b_NadawcaUsunClick);
    connect(b_AdresatDodaj, &QToolButton::clicked, this, &TfMain::b_AdresatDodajClick);
    connect(b_AdresatEdytuj, &QToolButton::clicked, this, &TfMain::b_AdresatEdytujClick);
    connect(b_AdresatUsun, &QToolButton::clicked, this, &TfMain::b_AdresatUsunClick);

    // The card tables' viewports are filtered, not the tables, because mouse presses on a scroll
    // area arrive at its viewport.
    for (QObject* o : {static_cast<QObject*>(Panel6), static_cast<QObject*>(Label5),
                       static_cast<QObject*>(SG_NADAWCA->viewport()), static_cast<QObject*>(Edit2),
                       static_cast<QObject*>(Panel7), static_cast<QObject*>(Label6),
                       static_cast<QObject*>(SG_ADRESAT->viewport()), static_cast<QObject*>(Edit3),
                       static_cast<QObject*>(Panel10)})
        o->installEventFilter(this);
}

// Clicks on a half of the window, on its caption or card, and entering its search box show
// that half's list; a double click on a card opens its record in the editor.
bool TfMain::filtrWyboru(QObject* obiekt, QEvent* e)
{
    if (!modelListy_) // the controls are still being made
        return false;
    const bool klik = e->type() == QEvent::MouseButtonPress;
    const bool nadawca = obiekt == Panel6 || obiekt == Label5 || obiekt == SG_NADAWCA->viewport();
    const bool adresat = obiekt == Panel7 || obiekt == Label6 || obiekt == SG_ADRESAT->viewport();
    // The branches are tried in order, and a double click arrives after an ordinary press: the
    // press first switches to that half's list, so by the time the double click comes the kind
    // matches and the editor opens.
    if ((klik && nadawca) || (obiekt == Edit2 && wejscieUzytkownika(e)))
        WczytajNadawce();
    else if ((klik && adresat) || (obiekt == Edit3 && wejscieUzytkownika(e)))
        b_ListaAdresatowClick();
    else if (klik && obiekt == Panel10)
        REWERS->toggle();
    else if (e->type() == QEvent::MouseButtonDblClick && obiekt == SG_NADAWCA->viewport() &&
             stan_.rodzajListy == RodzajListy::Nadawcy)
        b_NadawcaEdytujClick();
    else if (e->type() == QEvent::MouseButtonDblClick && obiekt == SG_ADRESAT->viewport() &&
             stan_.rodzajListy == RodzajListy::Adresaci)
        b_AdresatEdytujClick();
    // Always false, so every watched widget still handles its own events after the list has
    // switched.
    return false;
}

// 1 clears the sender card, 2 the addressee card; any other value does nothing.
void TfMain::ClearData(int ktora)
{
    if (ktora == 1)
        wyczyscKarte(SG_NADAWCA, RodzajListy::Nadawcy);
    else if (ktora == 2)
        wyczyscKarte(SG_ADRESAT, RodzajListy::Adresaci);
}

// Panel4, the combo and its drop-down view share one background, with white text on either colour.
void TfMain::pokolorujPanel(RodzajListy rodzaj)
{
    const QColor tlo = kolorPanelu(rodzaj);
    for (QWidget* w : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Lista_adresatow),
                       static_cast<QWidget*>(Lista_adresatow->view())}) {
        QPalette p = w->palette();
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(r, tlo);
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, Qt::white);
        w->setPalette(p);
    }
}

// Index -1 leaves no row shown as chosen. Lista_adresatowChange hangs on activated, which
// setCurrentIndex never emits, so choosing rows from code here and elsewhere loads no card.
void TfMain::ustawListe(QStringList linie)
{
    modelListy_->setStringList(std::move(linie));
    Lista_adresatow->setCurrentIndex(-1);
}

// The kind and colour switch even when the connection is closed; the old lines then stay in the
// list.
void TfMain::WczytajNadawce()
{
    stan_.rodzajListy = RodzajListy::Nadawcy;
    pokolorujPanel(stan_.rodzajListy);
    if (!polaczenie_.otwarte())
        return;
    ui::ZawartoscListy lista = ui::listaNadawcow(polaczenie_.db());
    Label23->setText(ui::naglowekNadawcow(int(lista.linie.size())));
    ustawListe(std::move(lista.linie));
    // Reselects the current sender's line if it is in the new list.
    UstawEdytowanyRekord(stan_.nadawca);
}

// Clears the addressee card, then looks up the group id by its name. With no name, no connection
// or an unknown group, grupa becomes 0 and the list keeps its old lines.
void TfMain::WczytajGrupe()
{
    ClearData(2);
    const QString nazwa = GrupyAdresatow->currentText();
    stan_.grupa = polaczenie_.otwarte() ? baza::idGrupy(polaczenie_.db(), nazwa) : 0;
    if (nazwa.isEmpty() || stan_.grupa == 0)
        return;
    ui::ZawartoscListy lista =
        ui::listaGrupy(polaczenie_.db(), stan_.grupa, ui::trybSortowania(stan_.sortowanie));
    // zachowajAdresata holds for one load only: when it is not set, the current addressee becomes
    // the group's ostatnieId, and either way the flag is cleared.
    if (!stan_.zachowajAdresata)
        stan_.adresat = lista.ostatnieId;
    stan_.zachowajAdresata = false;
    Label23->setText(ui::naglowekAdresatow(nazwa, int(lista.linie.size())));
    ustawListe(std::move(lista.linie));
}

void TfMain::WczytajAdresata()
{
    stan_.rodzajListy = RodzajListy::Adresaci;
    pokolorujPanel(stan_.rodzajListy);
    WczytajGrupe();
    // The card's own record stays current, not the group's newest.
    stan_.adresat = idKarty(SG_ADRESAT);
    UstawEdytowanyRekord(stan_.adresat);
    // The editor is filled only when the card's record was found in the list, which
    // UstawEdytowanyRekord shows by leaving a row chosen.
    if (modelListy_->rowCount() > 0 && Lista_adresatow->currentIndex() >= 0)
        WczytajDaneDoEdycji(baza::Tabela::Adresat, stan_.adresat);
}

void TfMain::GrupyAdresatowChange()
{
    // The list kind first: making the addressee current below fills the card of that kind.
    stan_.rodzajListy = RodzajListy::Adresaci;
    WczytajGrupe();
    if (modelListy_->rowCount() > 0) {
        // Row 0 is only a fallback: WczytajDaneDoEdycji opens stan_.adresat and then moves the
        // choice to that record's line when the list holds it.
        Lista_adresatow->setCurrentIndex(0);
        WczytajDaneDoEdycji(baza::Tabela::Adresat, stan_.adresat);
    }
    Lista_adresatow->setFocus();
}

void TfMain::Lista_adresatowChange()
{
    // numerZLinii gives 0 for a line with no number, and such lines are ignored.
    const qint64 id = core::numerZLinii(Lista_adresatow->currentText());
    if (id == 0 || !polaczenie_.otwarte())
        return;
    WczytajDaneDoEdycji(stan_.rodzajListy == RodzajListy::Adresaci ? baza::Tabela::Adresat
                                                                   : baza::Tabela::Nadawca,
                        id);
}

// Which card is filled follows the current list kind, not t, so callers pass a table matching
// stan_.rodzajListy. The chosen id and, for addressees, the group and id file are written before
// the connection is checked, so they change even when nothing can be read.
void TfMain::WczytajDaneDoEdycji(baza::Tabela t, qint64 id)
{
    const bool adresat = stan_.rodzajListy == RodzajListy::Adresaci;
    QTableWidget* karta = adresat ? SG_ADRESAT : SG_NADAWCA;
    if (fDane) {
        fDane->ClearData();
        fDane->ustawOpisInne(adresat ? ui::RodzajRekordu::Adresat : ui::RodzajRekordu::Nadawca);
    }
    if (adresat) {
        stan_.adresat = id;
        core::ZapiszDoPlikuIndexAdresata(stan_.grupa, id);
    } else {
        stan_.nadawca = id;
    }
    if (!polaczenie_.otwarte())
        return;
    const std::optional<core::RekordAdresowy> r = baza::wczytajRekord(polaczenie_.db(), t, id);
    // A missing record leaves the card as it was, while the editor form has already been cleared.
    if (!r)
        return;
    // The card is given the id read from the record.
    wypelnijKarte(karta, wartosciKarty(*r), r->ID);
    if (fDane)
        fDane->ustawPola(*r);
    (adresat ? stan_.kartaAdresata : stan_.kartaNadawcy) = tekstyKarty(karta);
    UstawEdytowanyRekord(id);
}

void TfMain::UstawEdytowanyRekord(qint64 id)
{
    // A negative index means the id has no line in the list; the current choice then stays as it
    // is.
    const int i = core::indeksLinii(modelListy_->stringList(), id);
    if (i >= 0)
        Lista_adresatow->setCurrentIndex(i);
}

void TfMain::b_ListaAdresatowClick()
{
    // With no group chosen, the header is cleared and the group list drops down; picking one goes
    // through activated to GrupyAdresatowChange.
    if (GrupyAdresatow->currentIndex() < 0) {
        Label23->clear();
        GrupyAdresatow->setFocus();
        GrupyAdresatow->showPopup();
        return;
    }
    WczytajAdresata();
}

void TfMain::b_SortowanieClick()
{
    // Switches between the empty value and "nazwa": the first click gives "nazwa", the second
    // gives "" again.
    stan_.sortowanie = stan_.sortowanie.isEmpty() ? QStringLiteral("nazwa") : QString();
    if (stan_.rodzajListy == RodzajListy::Adresaci) {
        // WczytajGrupe may replace stan_.adresat with the group's newest id, so the addressee
        // shown before the sort is reopened after it.
        const qint64 poprzedni = stan_.adresat;
        WczytajGrupe();
        if (modelListy_->rowCount() > 0) {
            Lista_adresatow->setCurrentIndex(0);
            WczytajDaneDoEdycji(baza::Tabela::Adresat, poprzedni);
        }
    } else {
        WczytajNadawce();
    }
    Lista_adresatow->setFocus();
}

void TfMain::REWERSClick()
{
    pokazRewers(REWERS, Panel10);
    // The title text is rewritten from its current text and whether REWERS is now checked.
    ComboBox3->setEditText(tytulPoRewersie(ComboBox3->currentText(), REWERS->isChecked()));
}

// Takes the texts of both cards into the state at once.
void TfMain::KopiujKarty()
{
    stan_.kartaNadawcy = tekstyKarty(SG_NADAWCA);
    stan_.kartaAdresata = tekstyKarty(SG_ADRESAT);
}

} // namespace velkora
