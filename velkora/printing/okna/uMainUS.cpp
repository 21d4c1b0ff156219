/*
 * Builds and runs the tax-office payment slip dialog: identifier type and number, the period, the
 * slip fields, the payment method and the save, cancel and OK buttons. The caller hands over the
 * sender and addressee grids and the amount through ustawSiatki before showing. Each show runs
 * FormShow, which refills the years, reloads the symbol and identification lists, applies the
 * settings read by wczytajUsVek, and then prefills the text fields from the stored grids through
 * wypelnijZSiatek. dane() reads every widget into a DaneUs. ZapiszClick stores only the payment
 * method, the grid-printing flag and the two list indexes.
 */
#include "uMainUS.h"
#include "PrzyciskiWypelnienia.h"

#include "core/Komunikaty.h"
#include "ui/ListyWyboru.h"
#include "ui/uDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velkora::druk {
namespace {

// A line edit that accepts at most dlugosc characters.
QLineEdit* pole(QWidget* rodzic, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(dlugosc);
    return e;
}

// A period list: empty first, then "01" .. the last.
QComboBox* lista(QWidget* rodzic, int ostatni)
{
    auto* c = new QComboBox(rodzic);
    // Index 0 is an empty entry, so a period part can be left unset; with ostatni = 4 the items
    // are "", "01", "02", "03", "04", so item i holds the number i.
    c->addItem(QString());
    for (int i = 1; i <= ostatni; ++i)
        c->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return c;
}

// Editable, so a value not on the loaded list can still be typed in.
QComboBox* edytowalna(QWidget* rodzic)
{
    auto* c = new QComboBox(rodzic);
    c->setEditable(true);
    return c;
}

QHBoxLayout* zPrzyciskiem(QComboBox* lista, QPushButton* przycisk)
{
    // The list gets stretch 1 and takes the spare width; the button keeps its natural size.
    auto* u = new QHBoxLayout;
    u->addWidget(lista, 1);
    u->addWidget(przycisk);
    return u;
}

} // namespace

TfMainUS::TfMainUS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fMainUS"));
    setWindowTitle(QStringLiteral("Wpłata do Urzędu Skarbowego"));
    auto* uklad = new QGridLayout(this);

    auto* typy = new QGroupBox(QStringLiteral("Typ identyfikatora"), this);
    auto* ukladTypow = new QVBoxLayout(typy);
    // RadioButtonTyp[i] is labelled with entry i of typyIdentyfikatoraUs(), and dane() reports
    // that same i as typIdentyfikatora.
    for (size_t i = 0; i < RadioButtonTyp.size(); ++i) {
        RadioButtonTyp[i] = new QRadioButton(typyIdentyfikatoraUs()[i], typy);
        ukladTypow->addWidget(RadioButtonTyp[i]);
    }
    // This group makes the five identifier types exclusive among themselves.
    auto* typyGrupa = new QButtonGroup(this);
    for (QRadioButton* r : RadioButtonTyp)
        typyGrupa->addButton(r);
    // One type is checked from the start, so dane() always finds a checked button here.
    RadioButtonTyp[0]->setChecked(true);
    Edit1 = pole(typy, 14);
    ukladTypow->addWidget(Edit1);
    uklad->addWidget(typy, 0, 0);

    auto* okres = new QGroupBox(QStringLiteral("Okres, jakiego dotyczy wpłata"), this);
    auto* ukladOkresu = new QFormLayout(okres);
    // The year list stays empty here; FormShow fills it on every show.
    ComboBox1 = new QComboBox(okres);
    ComboBox2 = lista(okres, 4);
    ComboBox3 = lista(okres, 12);
    ComboBox4 = lista(okres, 3);
    ukladOkresu->addRow(QStringLiteral("rok . . . . . . . . . . ."), ComboBox1);
    ukladOkresu->addRow(QStringLiteral("kwartał . . . . . . . ."), ComboBox2);
    ukladOkresu->addRow(QStringLiteral("miesiąc . . . . . . . . ."), ComboBox3);
    ukladOkresu->addRow(QStringLiteral("dekada . . . . . . . . ."), ComboBox4);
    uklad->addWidget(okres, 0, 1);

    auto* pola = new QFormLayout;
    ComboBox5 = edytowalna(this);
    bSymbole = new QPushButton(QStringLiteral("..."), this);
    Edit2 = pole(this, 100);
    Edit3 = pole(this, 27);
    Edit4 = pole(this, 100);
    Edit5 = pole(this, 27);
    Edit6 = pole(this, 12);
    Edit6->setAlignment(Qt::AlignRight);
    RadioButton6 = new QRadioButton(QStringLiteral("przelew"), this);
    RadioButton7 = new QRadioButton(QStringLiteral("wpłata gotówkowa"), this);
    // Transfer is the default until wczytajUsVek says otherwise.
    RadioButton6->setChecked(true);
    // Their own group: a sibling's exclusivity would also reach the identifier types.
    auto* platnoscGrupa = new QButtonGroup(this);
    platnoscGrupa->addButton(RadioButton6);
    platnoscGrupa->addButton(RadioButton7);
    ComboBox6 = edytowalna(this);
    bIdentyfikacje = new QPushButton(QStringLiteral("..."), this);
    CheckBox2 = new QCheckBox(QStringLiteral("drukowanie \"kratka po kratce\""), this);
    CheckBox2->setChecked(true);
    auto* platnosc = new QHBoxLayout;
    platnosc->addWidget(RadioButton6);
    platnosc->addWidget(RadioButton7);
    pola->addRow(QStringLiteral("Symbol formularza lub płatności"),
                 zPrzyciskiem(ComboBox5, bSymbole));
    pola->addRow(QStringLiteral("Wpłacający"), Edit2);
    pola->addRow(QStringLiteral("Nr rachunku"), Edit3);
    pola->addRow(QStringLiteral("Urząd skarbowy"), Edit4);
    pola->addRow(QStringLiteral("Nr rachunku"), Edit5);
    pola->addRow(QStringLiteral("Kwota wpłaty"), Edit6);
    pola->addRow(QString(), platnosc);
    // A label row with no field spans the whole form width above the identification list.
    pola->addRow(new QLabel(QStringLiteral("Identyfikacja zobowiązania (rodzaj dokumentu, np.: "
                                           "decyzja, tytuł wykonawczy, postanowienie)"),
                            this));
    pola->addRow(zPrzyciskiem(ComboBox6, bIdentyfikacje));
    pola->addRow(QString(), CheckBox2);
    uklad->addLayout(pola, 1, 0, 1, 2);

    // The shared helper creates the save, cancel and OK buttons together with their layout.
    const PrzyciskiWypelnienia przyciski = przyciskiWypelnienia(this);
    bZapis = przyciski.bZapis;
    bAnuluj = przyciski.bAnuluj;
    bOK = przyciski.bOK;
    uklad->addLayout(przyciski.uklad, 2, 0, 1, 2);

    connect(Edit6, &QLineEdit::editingFinished, this, &TfMainUS::Edit6Exit);
    // In a two-button exclusive group, RadioButton6 toggles whenever either button changes, so
    // this one connection keeps the bold marking current.
    connect(RadioButton6, &QRadioButton::toggled, this, &TfMainUS::pogrubWybrany);
    connect(bSymbole, &QPushButton::clicked, this, &TfMainUS::SymboleClick);
    connect(bIdentyfikacje, &QPushButton::clicked, this, &TfMainUS::IdentyfikacjeClick);
    connect(bZapis, &QPushButton::clicked, this, &TfMainUS::ZapiszClick);
    connect(bAnuluj, &QPushButton::clicked, this, &TfMainUS::reject);
    connect(bOK, &QPushButton::clicked, this, &TfMainUS::accept);
    // Sets the bold state for the initial choice; setChecked ran before the connection existed.
    pogrubWybrany();
}

// Only stores the values; no widget changes until the next FormShow.
void TfMainUS::ustawSiatki(const QStringList& nadawca, const QStringList& adresat,
                           const QString& kwota)
{
    nadawca_ = nadawca;
    adresat_ = adresat;
    kwota_ = kwota;
}

DaneUs TfMainUS::dane() const
{
    DaneUs d;
    // At most one button is checked because of the group; if none were, typIdentyfikatora would
    // keep its DaneUs default.
    for (size_t i = 0; i < RadioButtonTyp.size(); ++i)
        if (RadioButtonTyp[i]->isChecked())
            d.typIdentyfikatora = int(i);
    d.identyfikator = Edit1->text();
    d.rok = ComboBox1->currentText();
    d.kwartal = ComboBox2->currentText();
    d.miesiac = ComboBox3->currentText();
    d.dekada = ComboBox4->currentText();
    d.symbol = ComboBox5->currentText();
    d.wplacajacy = Edit2->text();
    d.rachunekWplacajacego = Edit3->text();
    d.urzad = Edit4->text();
    d.rachunekUrzedu = Edit5->text();
    d.kwota = Edit6->text();
    d.przelew = RadioButton6->isChecked();
    d.identyfikacja = ComboBox6->currentText();
    d.kratka = CheckBox2->isChecked();
    return d;
}

void TfMainUS::wczytajListy()
{
    ui::WczytajComboBox(kListaSymboli, ComboBox5);
    ui::WczytajComboBox(kListaIdentyfikacji, ComboBox6);
}

void TfMainUS::FormShow()
{
    const OkresUs okres = okresUs(QDate::currentDate());
    // Cleared first so repeated shows do not stack duplicate years.
    ComboBox1->clear();
    ComboBox1->addItems(okres.lata);
    ComboBox1->setCurrentText(okres.rok);
    // Only the year and month are proposed; quarter and decade keep their current choice.
    ComboBox3->setCurrentText(okres.miesiac);
    wczytajListy();

    // The current widget state is the fallback. wczytajUsVek overwrites it only when it returns
    // true; otherwise the widgets stay as they are.
    UstawieniaUs u{RadioButton6->isChecked(), CheckBox2->isChecked(), ComboBox5->currentIndex(),
                   ComboBox6->currentIndex()};
    if (wczytajUsVek(u)) {
        (u.przelew ? RadioButton6 : RadioButton7)->setChecked(true);
        CheckBox2->setChecked(u.kratka);
        // The stored index is resolved against the count of the list just loaded by wczytajListy.
        ComboBox5->setCurrentIndex(indeksWLiscie(u.symbol, ComboBox5->count()));
        ComboBox6->setCurrentIndex(indeksWLiscie(u.identyfikacja, ComboBox6->count()));
    }

    // wypelnijZSiatek works on a snapshot of the current fields. Only the six text edits are
    // written back, so the combos, radios and check box keep the values set above.
    DaneUs d = dane();
    wypelnijZSiatek(d, nadawca_, adresat_, kwota_);
    Edit1->setText(d.identyfikator);
    Edit2->setText(d.wplacajacy);
    Edit3->setText(d.rachunekWplacajacego);
    Edit4->setText(d.urzad);
    Edit5->setText(d.rachunekUrzedu);
    Edit6->setText(d.kwota);
}

void TfMainUS::showEvent(QShowEvent* e)
{
    // FormShow runs before the base handler on every show, so text typed during an earlier showing
    // is replaced by the prefill.
    FormShow();
    QDialog::showEvent(e);
}

void TfMainUS::pogrubWybrany()
{
    for (QRadioButton* r : {RadioButton6, RadioButton7}) {
        QFont f = r->font();
        f.setBold(r->isChecked());
        r->setFont(f);
    }
}

// kwotaUs yields the normalised amount when the text is accepted. On failure the text is left as
// typed, a message is shown and focus goes back to the amount.
void TfMainUS::Edit6Exit()
{
    if (const auto kwota = kwotaUs(Edit6->text())) {
        Edit6->setText(*kwota);
        return;
    }
    core::komunikaty().informacja(komunikat_us::kBlednaKwota);
    Edit6->setFocus();
}

void TfMainUS::ZapiszClick()
{
    const DaneUs d = dane();
    // Saves only the method, the grid flag and the two list positions; none of the typed field
    // text is stored.
    if (zapiszUsVek({d.przelew, d.kratka, ComboBox5->currentIndex(), ComboBox6->currentIndex()}))
        core::komunikaty().informacja(komunikat_us::kZapisano);
}

void TfMainUS::SymboleClick()
{
    ui::TfDialog dialog(this);
    // After the list is edited in its own dialog, the combo is reloaded so it shows the changed
    // entries.
    ui::EdytujListe(dialog, kTytulListySymboli, kListaSymboli);
    ui::WczytajComboBox(kListaSymboli, ComboBox5);
}

void TfMainUS::IdentyfikacjeClick()
{
    ui::TfDialog dialog(this);
    ui::EdytujListe(dialog, kTytulListyIdentyfikacji, kListaIdentyfikacji);
    ui::WczytajComboBox(kListaIdentyfikacji, ComboBox6);
}

} // namespace velkora::druk
