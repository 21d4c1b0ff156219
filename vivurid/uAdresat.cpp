/*
 * Runs the modal "Dane przesyłki" dialog for one register entry, in edit mode (change or delete)
 * or add mode. The kPola table pairs each address field with its label, typing limit and record
 * column, so building the grid, filling it from a record and reading it back into DanePrzesylki
 * all loop over one list. edytuj and dodaj fill the controls with wypelnianie_ raised, so changes
 * made by code do not count as edits, then block in exec until a button calls zakoncz, whose Wynik
 * they return. The owning window must call ustawListy first to supply the sender, addressee, kind
 * and voivodeship lists. Shared state is zmienione_, dodawanie_ and the hidden IDs adresat_ and
 * wpis_.
 */
#include "uAdresat.h"

#include "LimitPisania.h"
#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "ui/Klepsydra.h"
#include "ui/Kontrolki.h"
#include "ui/PoleDaty.h"
#include "ui/PolozenieFormy.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vivurid {
namespace {

// Property name under which a control keeps its own palette before the focus colouring first
// changes it.
const char* kPaleta = "paletaNormalna";

// The addressee fields: control name, label, typing limit (0: none), record column.
struct Pole {
    QLineEdit* TfAdresat::*edit;
    const char* nazwa;
    const char* etykieta;
    int limit;
    QString core::RekordAdresowy::*kolumna;
};
using R = core::RekordAdresowy;
// Table order is grid order: two fields per grid row, left then right.
const Pole kPola[] = {
    {&TfAdresat::Edit2, "Edit2", "Imię", 20, &R::Imie},
    {&TfAdresat::Edit3, "Edit3", "Nazwisko", 40, &R::Nazwisko},
    {&TfAdresat::Edit4, "Edit4", "Firma", 80, &R::Firma},
    {&TfAdresat::Edit5, "Edit5", "NIP", 20, &R::NIP},
    {&TfAdresat::Edit6, "Edit6", "Ulica", 40, &R::Ulica},
    {&TfAdresat::Edit1, "Edit1", "Nr posesji", 0, &R::Nr_posesji},
    {&TfAdresat::Edit14, "Edit14", "Nr lok.", 0, &R::Nr_lokalu},
    {&TfAdresat::Edit7, "Edit7", "Kod pocztowy", 10, &R::Kod_pocztowy},
    {&TfAdresat::Edit8, "Edit8", "Miejscowość", 40, &R::Miasto},
    {&TfAdresat::Edit11, "Edit11", "Telefon", 40, &R::Telefon},
    {&TfAdresat::Edit9, "Edit9", "Bank", 30, &R::Bank},
    {&TfAdresat::Edit10, "Edit10", "Numer rachunku", 50, &R::Rachunek},
};

// A text absent from the list selects the first item instead of keeping the previous choice.
void wybierzTekst(QComboBox* c, const QString& t)
{
    const int i = c->findText(t, Qt::MatchExactly);
    c->setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

TfAdresat::TfAdresat(QSqlDatabase db, QWidget* parent) : QDialog(parent), db_(db)
{
    setObjectName(QStringLiteral("fAdresat"));
    setWindowTitle(QString::fromUtf8("Dane przesyłki"));
    utworzKontrolki();
    setMinimumSize(644, 430);
    setMaximumHeight(430);
    resize(760, 430);
}

void TfAdresat::utworzKontrolki()
{
    const QFont stala = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* uklad = new QVBoxLayout(this);
    // Each list gets the fixed-width font, a label and the focus-colouring filter.
    const auto lista = [&](QComboBox*& c, const char* nazwa, const char* etykieta) {
        c = ui::kontrolka<QComboBox>(this, nazwa);
        c->setFont(stala);
        c->setMaxVisibleItems(20);
        auto* w = new QHBoxLayout;
        auto* l = new QLabel(QString::fromUtf8(etykieta), this);
        l->setMinimumWidth(80);
        w->addWidget(l);
        w->addWidget(c, 1);
        uklad->addLayout(w);
        c->installEventFilter(this);
    };
    lista(Lista_nadawcow, "Lista_nadawcow", "NADAWCA");
    lista(Lista_adresatow, "Lista_adresatow", "ADRESAT");
    ui::bezMierzeniaPozycji(Lista_adresatow);

    // The field block keeps its width and stays centred.
    auto* blok = new QWidget(this);
    blok->setFixedWidth(600);
    auto* siatka = new QGridLayout(blok);
    siatka->setContentsMargins(0, 0, 0, 0);
    // `n` counts half-row cells: cell n sits in grid row n/2, label column (n%2)*2 and field
    // column one to its right, e.g. Imię n=0 at row 0, columns 0/1, Nazwisko n=1 at row 0, columns
    // 2/3.
    int n = 0;
    for (const Pole& p : kPola) {
        QLineEdit*& e = this->*(p.edit);
        e = ui::kontrolka<QLineEdit>(blok, p.nazwa);
        ustawLimit(e, p.limit);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, &TfAdresat::zmiana);
        // The account takes a row of its own, wide enough for 26 digits in groups.
        const bool rachunek = p.edit == &TfAdresat::Edit10;
        // The account arrives at n=11, an odd cell, so it moves to n=12, row 6, column 0, and
        // spans three columns; n then jumps to 14.
        if (rachunek && n % 2)
            ++n;
        siatka->addWidget(new QLabel(QString::fromUtf8(p.etykieta), blok), n / 2, (n % 2) * 2);
        siatka->addWidget(e, n / 2, (n % 2) * 2 + 1, 1, rachunek ? 3 : 1);
        n += rachunek ? 2 : 1;
    }
    ComboBox1 = ui::kontrolka<QComboBox>(blok, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->installEventFilter(this);
    siatka->addWidget(new QLabel(QString::fromUtf8("Województwo"), blok), n / 2, (n % 2) * 2);
    siatka->addWidget(ComboBox1, n / 2, (n % 2) * 2 + 1);
    ++n;
    auto* naglowek = new QLabel(QString::fromUtf8("PRZESYŁKA"), blok);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    // Rounding up gives the first row free of fields: after Województwo n is 15, so r=8, even when
    // the last field filled only a left half.
    const int r = (n + 1) / 2;
    siatka->addWidget(naglowek, r, 0, 1, 4, Qt::AlignHCenter);
    DataPrzesylki = ui::kontrolka<ui::PoleDaty>(blok, "DataPrzesylki");
    DataPrzesylki->setCalendarPopup(true);
    DataPrzesylki->setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
    DataPrzesylki->installEventFilter(this);
    ComboBox2 = ui::kontrolka<QComboBox>(blok, "ComboBox2");
    ComboBox2->installEventFilter(this);
    Edit12 = ui::kontrolka<QLineEdit>(blok, "Edit12");
    // Amount up to 15 characters, notes up to 255.
    ustawLimit(Edit12, 15);
    Edit13 = ui::kontrolka<QLineEdit>(blok, "Edit13");
    ustawLimit(Edit13, 255);
    for (QLineEdit* e : {Edit12, Edit13}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, &TfAdresat::zmiana);
    }
    siatka->addWidget(new QLabel(QStringLiteral("Data"), blok), r + 1, 0);
    siatka->addWidget(DataPrzesylki, r + 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Rodzaj przesyłki"), blok), r + 1, 2);
    siatka->addWidget(ComboBox2, r + 1, 3);
    siatka->addWidget(new QLabel(QStringLiteral("Kwota"), blok), r + 2, 0);
    siatka->addWidget(Edit12, r + 2, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Uwagi"), blok), r + 3, 0);
    siatka->addWidget(Edit13, r + 3, 1, 1, 3);
    uklad->addWidget(blok, 0, Qt::AlignHCenter);
    uklad->addStretch(1);

    auto* przyciski = new QHBoxLayout;
    BitBtn2 = ui::przycisk(this, "BitBtn2", QStringLiteral("&Dodaj do Vederovu"));
    BitBtn3 = ui::przycisk(this, "BitBtn3", QString::fromUtf8("&Usuń z Vederovu"));
    BitBtn4 = ui::przycisk(this, "BitBtn4", QString::fromUtf8("Powrót <Esc>"));
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(BitBtn3);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn4);
    uklad->addLayout(przyciski);

    connect(BitBtn2, &QPushButton::clicked, this, &TfAdresat::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAdresat::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfAdresat::BitBtn4Click);
    // Picking an addressee copies its record into the fields and counts as a change.
    connect(Lista_adresatow, &QComboBox::activated, this, [this] {
        Lista_adresatowChange();
        zmiana();
    });
    connect(Lista_nadawcow, &QComboBox::activated, this, &TfAdresat::zmiana);
    // currentTextChanged also fires when code sets the text; zmiana ignores those while
    // wypelnianie_ is raised.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TfAdresat::zmiana);
    connect(ComboBox2, &QComboBox::activated, this, &TfAdresat::zmiana);
    connect(DataPrzesylki, &QDateEdit::dateChanged, this, &TfAdresat::zmiana);
}

void TfAdresat::ustawListy(const QStringList& nadawcy, const QStringList& adresaci,
                           const QStringList& rodzaje, const QStringList& wojewodztwa)
{
    // The sender choice survives only if its index still exists in the new list; otherwise none is
    // chosen.
    const int n = Lista_nadawcow->currentIndex();
    Lista_nadawcow->clear();
    Lista_nadawcow->addItems(nadawcy);
    Lista_nadawcow->setCurrentIndex(n < nadawcy.size() ? n : -1);
    ustawAdresatow(adresaci);
    // Kept so przywrocRodzaje can undo the extra stored kind that edytuj may append.
    rodzaje_ = rodzaje;
    ComboBox2->clear();
    ComboBox2->addItems(rodzaje);
    ComboBox1->clear();
    ComboBox1->addItems(wojewodztwa);
}

void TfAdresat::ustawAdresatow(const QStringList& adresaci)
{
    Lista_adresatow->clear();
    Lista_adresatow->addItems(adresaci);
    Lista_adresatow->setCurrentIndex(-1);
}

void TfAdresat::przywrocRodzaje()
{
    // A count different from rodzaje_ means an extra kind was appended; the list is rebuilt from
    // rodzaje_ only then.
    if (ComboBox2->count() != rodzaje_.size()) {
        ComboBox2->clear();
        ComboBox2->addItems(rodzaje_);
    }
}

void TfAdresat::zmiana()
{
    // Changes made while the dialog fills itself are not the user's.
    if (wypelnianie_)
        return;
    zmienione_ = true;
    nadawca_ = idNadawcy();
}

qint64 TfAdresat::idNadawcy() const
{
    // The ID is parsed from the chosen line's text; 0 when no line is chosen.
    return Lista_nadawcow->currentIndex() < 0 ? 0
                                              : core::numerZLinii(Lista_nadawcow->currentText());
}

qint64 TfAdresat::idAdresata() const
{
    return Lista_adresatow->currentIndex() < 0 ? 0
                                               : core::numerZLinii(Lista_adresatow->currentText());
}

void TfAdresat::ustawAdresata(const core::RekordAdresowy& r)
{
    for (const Pole& p : kPola)
        wpiszTekst(this->*(p.edit), r.*(p.kolumna));
    ComboBox1->setEditText(r.Wojewodztwo);
}

void TfAdresat::Lista_adresatowChange()
{
    // The previous flag is restored rather than cleared, because edytuj calls this while it is
    // already filling and must stay in filling mode.
    const bool poprzednie = std::exchange(wypelnianie_, true);
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // Voivodeship is reset first; when no record is found, the fields keep their old text and
    // adresat_ is unchanged.
    if (const auto r = baza::wczytajRekord(db_, baza::Tabela::Adresat, idAdresata())) {
        adresat_ = r->ID;
        ustawAdresata(*r);
    }
    wypelnianie_ = poprzednie;
}

void TfAdresat::wyczysc()
{
    // The search is recursive, so the amount and notes fields in the field block are cleared too.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("Edit")))
            wpiszTekst(e, {});
}

TfAdresat::Wynik TfAdresat::edytuj(const Przesylka& p)
{
    wypelnianie_ = true;
    // Everything until wypelnianie_ is lowered is setup, not a user edit.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // A kind missing from the list (a form renamed since, an older program's name) is shown as
    // it is stored, so that saving another change does not replace it with the first kind.
    przywrocRodzaje();
    if (!p.Zdarzenie.isEmpty() && ComboBox2->findText(p.Zdarzenie, Qt::MatchExactly) < 0)
        ComboBox2->addItem(p.Zdarzenie);
    // wybierzTekst then moves to the stored kind; an empty or unmatched kind ends on the first
    // item.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    if (const auto r = baza::wczytajRekord(db_, baza::Tabela::Adresat, p.ID_adresat)) {
        ustawAdresata(*r);
        wybierzTekst(ComboBox1, r->Wojewodztwo);
    }
    wybierzTekst(ComboBox2, p.Zdarzenie);
    wpiszTekst(Edit12, p.Kwota);
    wpiszTekst(Edit13, p.Uwagi);
    DataPrzesylki->setDate(p.Data.date());
    adresat_ = p.ID_adresat;
    wpis_ = p.ID_1;
    // The sender and addressee lines carrying the entry's numbers.
    const auto wybierzLinie = [](QComboBox* c, qint64 id) {
        int i = -1;
        for (int k = 0; k < c->count() && i < 0; ++k)
            if (core::numerZLinii(c->itemText(k)) == id)
                i = k;
        c->setCurrentIndex(i);
    };
    wybierzLinie(Lista_nadawcow, p.ID_nadawca);
    wybierzLinie(Lista_adresatow, p.ID_adresat);
    // Reloads the addressee by the chosen line, which also sets adresat_ and overwrites fields
    // filled from p.ID_adresat.
    if (Lista_adresatow->currentIndex() >= 0)
        Lista_adresatowChange();
    BitBtn3->setEnabled(true);
    dodawanie_ = false;
    wypelnianie_ = false;
    // exec blocks until zakoncz stores the result read below.
    wynik_ = Wynik::Nic;
    exec();
    return wynik_;
}

TfAdresat::Wynik TfAdresat::dodaj()
{
    // The sender list is left alone, so add mode keeps the sender last chosen.
    wypelnianie_ = true;
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
    przywrocRodzaje();
    ComboBox2->setCurrentIndex(-1);
    wyczysc();
    DataPrzesylki->setDate(QDate::currentDate());
    adresat_ = 0;
    wpis_ = 0;
    // No addressee line and adresat_ 0: a new addressee unless one is picked from the list.
    Lista_adresatow->setCurrentIndex(-1);
    BitBtn3->setEnabled(false);
    dodawanie_ = true;
    wypelnianie_ = false;
    wynik_ = Wynik::Nic;
    exec();
    return wynik_;
}

void TfAdresat::showEvent(QShowEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("open"), this);
    QDialog::showEvent(e);
    // The lists answer typed letters by changing their choice unseen; typing starts in a field.
    Edit2->setFocus(Qt::OtherFocusReason);
    // Cleared after the base show so nothing set during filling counts as a change.
    zmienione_ = false;
    // Adding is enabled only while no addressee is attached, i.e. add mode or an entry stored with
    // addressee 0.
    BitBtn2->setEnabled(adresat_ == 0);
    nadawca_ = idNadawcy();
}

void TfAdresat::hideEvent(QHideEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::hideEvent(e);
}

DanePrzesylki TfAdresat::dane() const
{
    DanePrzesylki d;
    // Each field's text lands in its record column through the kPola member pointers.
    for (const Pole& p : kPola)
        d.adresat.*(p.kolumna) = (this->*(p.edit))->text();
    d.adresat.Wojewodztwo = ComboBox1->currentText();
    // Non-zero when a listed addressee was loaded, so the entry points at that record.
    d.adresat.ID = adresat_;
    d.nadawca = idNadawcy();
    d.data = DataPrzesylki->date();
    // No chosen kind gives an empty kind, not the combo's edit text.
    d.rodzaj = ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentText();
    d.kwota = Edit12->text();
    d.uwagi = Edit13->text();
    return d;
}

void TfAdresat::zakoncz(Wynik w)
{
    wynik_ = w;
    // Closes through the base reject, because the overridden reject would run BitBtn4Click again.
    QDialog::reject();
}

void TfAdresat::BitBtn2Click()
{
    const DanePrzesylki d = dane();
    // On a validation failure the warning is shown and focus or a popup goes to the control at
    // fault; the dialog stays open.
    if (const auto b = sprawdzDodanie(d)) {
        core::komunikaty().ostrzezenie(tekstBledu(*b));
        switch (*b) {
        case BladDodania::Nadawca:
            Lista_nadawcow->showPopup();
            break;
        case BladDodania::Adresat:
            Edit2->setFocus();
            break;
        case BladDodania::Rodzaj:
            ComboBox2->setFocus();
            ComboBox2->showPopup();
            break;
        }
        return;
    }
    // Nie closes without adding; Anuluj keeps the dialog open with the typed data.
    switch (core::komunikaty().pytanie(kPytanieDodanie, core::RodzajPytania::TakNieAnuluj)) {
    case core::Odpowiedz::Anuluj:
        return;
    case core::Odpowiedz::Tak: {
        ui::Klepsydra k;
        // A failed write was reported; the typed data stay in the dialog.
        if (!dodajPrzesylke(db_, d))
            return;
        zakoncz(Wynik::Dodano);
        return;
    }
    default:
        zakoncz(Wynik::Nic);
    }
}

void TfAdresat::BitBtn3Click()
{
    // Delete is ignored in add mode, where there is no stored entry.
    if (dodawanie_ || !potwierdzUsuniecie())
        return;
    baza::usunWpis(db_, wpis_);
    // Closing with Usunieto makes the window reload its list.
    zakoncz(Wynik::Usunieto);
}

void TfAdresat::BitBtn4Click()
{
    // Add mode, or nothing changed since showing, closes without a question.
    if (dodawanie_ || !zmienione_) {
        zakoncz(Wynik::Nic);
        return;
    }
    switch (core::komunikaty().pytanie(kPytanieZapis, core::RodzajPytania::TakNieAnuluj)) {
    case core::Odpowiedz::Anuluj:
        return;
    case core::Odpowiedz::Tak: {
        ui::Klepsydra k;
        // The sender and addressee IDs are read from the lists as they stand now.
        zapiszPrzesylke(db_, wpis_, idNadawcy(), idAdresata(), dane());
        zakoncz(Wynik::Zmieniono);
        return;
    }
    default:
        zakoncz(Wynik::Nic);
    }
}

// Esc acts as "Powrót <Esc>", with its question.
void TfAdresat::reject()
{
    BitBtn4Click();
}

bool TfAdresat::eventFilter(QObject* o, QEvent* e)
{
    // The field with the focus is red with bold white text.
    if (auto* w = qobject_cast<QWidget*>(o);
        w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // The control's own palette is saved once, on its first focus event, and every later
        // change starts from that copy.
        if (!w->property(kPaleta).isValid())
            w->setProperty(kPaleta, w->palette());
        const bool wejscie = e->type() == QEvent::FocusIn;
        // FocusOut applies the saved palette unchanged, which undoes the red.
        QPalette p = w->property(kPaleta).value<QPalette>();
        if (wejscie) {
            p.setColor(QPalette::Base, Qt::red);
            p.setColor(QPalette::Text, Qt::white);
        }
        QFont f = w->font();
        f.setBold(wejscie);
        w->setPalette(p);
        w->setFont(f);
    }
    // Events are never swallowed here, so the controls still receive their focus events.
    return QDialog::eventFilter(o, e);
}

} // namespace vivurid
