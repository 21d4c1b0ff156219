/*
 * Builds and runs the ZUS payment dialog on two tabs. The first holds one column per fund (a print
 * switch, an amount and a payment-type group) and the payer and period fields; the second holds
 * the ZUS account numbers with their digits-only switches and the options for printing on blank
 * forms. Arrays such as CheckBoxFundusz, EditKwota and TypWplaty share the fund index f, from 0 to
 * kFunduszeZus - 1. dane() and ustaw() mirror each other over DaneZus. FormShow combines the
 * current widgets, today's defaults and zus.vek and writes the result back. Exit handlers check a
 * field when editing ends and return focus when it is wrong.
 */
#include "uMainZus.h"
#include "PrzyciskiWypelnienia.h"

#include "core/Komunikaty.h"
#include "ui/Kontrolki.h"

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
#include <QTabWidget>
#include <QVBoxLayout>

namespace velkora::druk {
namespace {

// With wielkie set, the edit is passed to ui::wielkieLitery.
QLineEdit* pole(QWidget* rodzic, int dlugosc, bool wielkie = false)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(dlugosc);
    if (wielkie)
        ui::wielkieLitery(e);
    return e;
}

// Button ids are 0..N-1 in the order of pozycje, so checkedId() equals the index into pozycje. The
// new group is handed back through the reference and is owned by the box.
template <size_t N>
QGroupBox* grupaRadiowa(QWidget* rodzic, const QString& tytul,
                        const std::array<PozycjaWyboru, N>& pozycje, QButtonGroup*& grupa)
{
    auto* box = new QGroupBox(tytul, rodzic);
    auto* uklad = new QVBoxLayout(box);
    grupa = new QButtonGroup(box);
    for (size_t i = 0; i < N; ++i) {
        auto* r = new QRadioButton(pozycje[i].opis, box);
        grupa->addButton(r, int(i));
        uklad->addWidget(r);
    }
    return box;
}

void zaznacz(QButtonGroup* grupa, int id)
{
    // button() finds nothing for an id outside 0..N-1, so an unknown stored id leaves the previous
    // choice checked.
    if (QAbstractButton* b = grupa->button(id))
        b->setChecked(true);
}

} // namespace

TfMainZus::TfMainZus(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fMainZus"));
    setWindowTitle(QStringLiteral("Wypełnienie dokumentu przelewu / wpłaty ZUS"));
    // Both pages are built before the connections below, which read the per-fund arrays those
    // pages fill.
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(stronaWplat(), QStringLiteral("Ustalenie drukowanych wpłat"));
    PageControl1->addTab(stronaOpcji(), QStringLiteral("Opcje drukowania"));

    const PrzyciskiWypelnienia przyciski = przyciskiWypelnienia(this);
    bZapis = przyciski.bZapis;
    bAnuluj = przyciski.bAnuluj;
    bOK = przyciski.bOK;
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);
    uklad->addLayout(przyciski.uklad);

    for (int f = 0; f < kFunduszeZus; ++f) {
        // toggled also fires on programmatic changes, so ustaw() and user clicks both update the
        // enabled state.
        connect(CheckBoxFundusz[f], &QCheckBox::toggled, this, &TfMainZus::ustawDostepnosc);
        connect(EditKwota[f], &QLineEdit::editingFinished, this, [this, f] { KwotaExit(f); });
        // idClicked fires only for user clicks. ustawTypWplaty recomputes the types from the
        // choice in fund f, and only groups f and later are re-checked, so a choice can carry to
        // the later funds but never to the earlier ones.
        connect(TypWplaty[f], &QButtonGroup::idClicked, this, [this, f](int typ) {
            DaneZus d = dane();
            ustawTypWplaty(d, FunduszZus(f), typ);
            for (int i = f; i < kFunduszeZus; ++i)
                zaznacz(TypWplaty[i], d.wplaty[i].typ);
        });
        // clicked rather than toggled, so setChecked in ustaw() does not trigger the message in
        // TylkoCyfryClick.
        connect(CheckBoxTylkoCyfry[f], &QCheckBox::clicked, this,
                [this, f] { TylkoCyfryClick(f); });
    }
    connect(Edit5, &QLineEdit::editingFinished, this, &TfMainZus::Edit5Exit);
    connect(Edit6, &QLineEdit::editingFinished, this, &TfMainZus::Edit6Exit);
    connect(bZapis, &QPushButton::clicked, this, &TfMainZus::ZapiszClick);
    connect(bAnuluj, &QPushButton::clicked, this, &TfMainZus::reject);
    connect(bOK, &QPushButton::clicked, this, &TfMainZus::accept);
}

QWidget* TfMainZus::stronaWplat()
{
    auto* strona = new QWidget(this);
    auto* uklad = new QGridLayout(strona);
    for (int f = 0; f < kFunduszeZus; ++f) {
        // Column f holds the print switch in row 0, the amount in row 1 and the payment-type group
        // in row 2.
        CheckBoxFundusz[f] = new QCheckBox(nazwyFunduszyZus()[f], strona);
        EditKwota[f] = pole(strona, 10);
        EditKwota[f]->setAlignment(Qt::AlignRight);
        RadioGroupTyp[f] =
            grupaRadiowa(strona, QStringLiteral(" Typ wpłaty "), typyWplatyZus(), TypWplaty[f]);
        auto* kwota = new QFormLayout;
        kwota->addRow(QStringLiteral("Kwota wpłaty"), EditKwota[f]);
        uklad->addWidget(CheckBoxFundusz[f], 0, f);
        uklad->addLayout(kwota, 1, f);
        uklad->addWidget(RadioGroupTyp[f], 2, f);
    }
    // The payer identifier type shares row 3 with the payer fields, which span columns 1 and 2.
    RadioGroup1 = grupaRadiowa(strona, QStringLiteral(" Typ identyfikatora płatnika "),
                               typyIdentyfikatoraZus(), TypIdentyfikatora);
    uklad->addWidget(RadioGroup1, 3, 0);

    Edit4 = pole(strona, 54);
    // Identifier (14) and NIP (10) are forced to upper case.
    Edit5 = pole(strona, 14, true);
    Edit6 = pole(strona, 10, true);
    Edit7 = pole(strona, 50, true);
    ComboBox1 = new QComboBox(strona);
    ComboBox1->setEditable(true);
    // The length limit sits on the combo's internal line edit, so typing is capped at four
    // characters for the year and two for the month.
    ComboBox1->lineEdit()->setMaxLength(4);
    ComboBox2 = new QComboBox(strona);
    ComboBox2->setEditable(true);
    ComboBox2->lineEdit()->setMaxLength(2);
    // Unlike the tax-office lists, the months have no empty first entry: item 0 is "01".
    for (int m = 1; m <= 12; ++m)
        ComboBox2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    CheckBox4 = new QCheckBox(QStringLiteral("Płatność przelewem"), strona);
    Edit8 = pole(strona, 2, true);
    Edit12 = pole(strona, 15, true);

    auto* platnik = new QFormLayout;
    platnik->addRow(QStringLiteral("Nazwa skrócona płatnika lub nazwisko i imię płatnika "
                                   "......................"),
                    Edit4);
    platnik->addRow(QStringLiteral("Proszę wpisać numer identyfikatora "
                                   "..............................................."),
                    Edit5);
    platnik->addRow(
        QStringLiteral("NIP płatnika ..................................................."
                       "................................."),
        Edit6);
    platnik->addRow(QStringLiteral("Numer rachunku bankowego płatnika "
                                   "........................................"),
                    Edit7);
    auto* okres = new QHBoxLayout;
    okres->addWidget(ComboBox1);
    okres->addWidget(ComboBox2);
    platnik->addRow(QStringLiteral("Proszę podać rok i miesiąc (cyframi : styczeń = 01, luty = 02, "
                                   "itd), za który następuje wpłata ............"),
                    okres);
    platnik->addRow(QString(), CheckBox4);
    platnik->addRow(QStringLiteral("Nr deklaracji ................"), Edit8);
    platnik->addRow(QStringLiteral("Nr decyzji ................"), Edit12);
    uklad->addLayout(platnik, 3, 1, 1, 2);
    return strona;
}

QWidget* TfMainZus::stronaOpcji()
{
    auto* strona = new QWidget(this);
    auto* uklad = new QGridLayout(strona);
    uklad->addWidget(new QLabel(QStringLiteral("Numery kont ZUS:"), strona), 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("nadruk tylko cyfr: 1, 2, 21"), strona), 0, 2);
    const QString etykiety[] = {QStringLiteral("- ubezpieczenie społeczne"),
                                QStringLiteral("- ubezpieczenie zdrowotne"),
                                QStringLiteral("- Fundusz Pracy i FGŚP")};
    for (int f = 0; f < kFunduszeZus; ++f) {
        // Row f + 1 holds the fund's label, its account edit and its digits-only switch.
        EditKonto[f] = pole(strona, 26);
        CheckBoxTylkoCyfry[f] = new QCheckBox(strona);
        uklad->addWidget(new QLabel(etykiety[f], strona), f + 1, 0);
        uklad->addWidget(EditKonto[f], f + 1, 1);
        uklad->addWidget(CheckBoxTylkoCyfry[f], f + 1, 2);
    }
    auto* blankiety =
        new QGroupBox(QStringLiteral("Opcje tylko dla nadruku na blankietach:"), strona);
    auto* opcje = new QVBoxLayout(blankiety);
    CheckBox6 = new QCheckBox(QStringLiteral("nadruk symbolu \"X\" przekreślającego literę W lub P "
                                             "(rodzaj płatności: wpłata gotówkowa / przelew)"),
                              blankiety);
    CheckBox7 = new QCheckBox(QStringLiteral("nadruk symbolu waluty: \"PLN\""), blankiety);
    CheckBox8 = new QCheckBox(QStringLiteral("nadruk symbolu \"00\""), blankiety);
    for (QCheckBox* c : {CheckBox6, CheckBox7, CheckBox8})
        opcje->addWidget(c);
    uklad->addWidget(blankiety, 4, 0, 1, 3);
    // The stretch below the last row keeps the rows packed at the top of the page.
    uklad->setRowStretch(5, 1);
    return strona;
}

void TfMainZus::ustaw(const DaneZus& d)
{
    for (int f = 0; f < kFunduszeZus; ++f) {
        const WplataZus& w = d.wplaty[f];
        CheckBoxFundusz[f]->setChecked(w.drukuj);
        EditKwota[f]->setText(w.kwota);
        // A type id unknown to the group leaves the earlier check in place.
        zaznacz(TypWplaty[f], w.typ);
        CheckBoxTylkoCyfry[f]->setChecked(w.tylkoCyfry);
        // A longer account read from the file is kept whole; the limit holds for typing.
        EditKonto[f]->setMaxLength(std::max(dlugoscKontaZus(w.tylkoCyfry), int(w.konto.size())));
        EditKonto[f]->setText(w.konto);
    }
    zaznacz(TypIdentyfikatora, d.typIdentyfikatora);
    Edit4->setText(d.nazwa);
    Edit5->setText(d.identyfikator);
    Edit6->setText(d.nip);
    Edit7->setText(d.rachunek);
    ComboBox1->setEditText(d.rok);
    ComboBox2->setEditText(d.miesiac);
    CheckBox4->setChecked(d.przelew);
    Edit8->setText(d.nrDeklaracji);
    Edit12->setText(d.nrDecyzji);
    CheckBox6->setChecked(d.znakX);
    CheckBox7->setChecked(d.pln);
    CheckBox8->setChecked(d.zera);
    // Applies the enabled state once more after all fields are set.
    ustawDostepnosc();
}

DaneZus TfMainZus::dane() const
{
    DaneZus d;
    for (int f = 0; f < kFunduszeZus; ++f)
        d.wplaty[f] = {CheckBoxFundusz[f]->isChecked(), EditKwota[f]->text(),
                       std::max(0, TypWplaty[f]->checkedId()), EditKonto[f]->text(),
                       CheckBoxTylkoCyfry[f]->isChecked()};
    d.typIdentyfikatora = std::max(0, TypIdentyfikatora->checkedId());
    d.nazwa = Edit4->text();
    d.identyfikator = Edit5->text();
    d.nip = Edit6->text();
    d.rachunek = Edit7->text();
    d.rok = ComboBox1->currentText();
    d.miesiac = ComboBox2->currentText();
    d.przelew = CheckBox4->isChecked();
    d.nrDeklaracji = Edit8->text();
    d.nrDecyzji = Edit12->text();
    d.znakX = CheckBox6->isChecked();
    d.pln = CheckBox7->isChecked();
    d.zera = CheckBox8->isChecked();
    return d;
}

void TfMainZus::FormShow()
{
    // Starting from dane() keeps the fields that the later steps do not set.
    DaneZus d = dane();
    const QDate dzis = QDate::currentDate();
    // Defaults go in first and wczytajZusVek runs last, so values from zus.vek win over defaults.
    ustawDomyslneZus(d, dzis);
    ComboBox1->clear();
    ComboBox1->addItems(okresZus(dzis).lata);
    wczytajZusVek(d);
    ustaw(d);
    // Each show opens on the payments tab.
    PageControl1->setCurrentIndex(0);
}

void TfMainZus::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TfMainZus::ustawDostepnosc()
{
    for (int f = 0; f < kFunduszeZus; ++f) {
        // The amount and payment type of a fund are editable only while its print switch is on.
        EditKwota[f]->setEnabled(CheckBoxFundusz[f]->isChecked());
        RadioGroupTyp[f]->setEnabled(CheckBoxFundusz[f]->isChecked());
    }
}

void TfMainZus::KwotaExit(int f)
{
    QLineEdit* e = EditKwota[f];
    if (const auto kwota = kwotaZus(e->text())) {
        e->setText(*kwota);
        return;
    }
    // A rejected amount becomes "0,00" after the warning, and focus returns to it.
    core::komunikaty().ostrzezenie(komunikat_zus::kBlednaKwota);
    e->setText(QStringLiteral("0,00"));
    e->setFocus();
}

void TfMainZus::Edit5Exit()
{
    if (identyfikatorZusPoprawny(Edit5->text()))
        return;
    core::komunikaty().ostrzezenie(komunikat_zus::kIdentyfikator);
    Edit5->setFocus();
}

void TfMainZus::Edit6Exit()
{
    // One warning per error reported; for example, bledyNipZus returning 2 shows the NIP warning
    // twice, then focus returns.
    const int bledy = bledyNipZus(Edit6->text());
    for (int i = 0; i < bledy; ++i)
        core::komunikaty().ostrzezenie(komunikat_zus::kNip);
    if (bledy > 0)
        Edit6->setFocus();
}

void TfMainZus::TylkoCyfryClick(int f)
{
    // Does nothing unless the options tab is the current one.
    if (PageControl1->currentIndex() != 1)
        return;
    const bool tylkoCyfry = CheckBoxTylkoCyfry[f]->isChecked();
    core::komunikaty().informacja(tylkoCyfry ? komunikat_zus::kTylkoCyfry
                                             : komunikat_zus::kPelneKonto);
    // setMaxLength cuts an account that is longer than the new limit.
    EditKonto[f]->setMaxLength(dlugoscKontaZus(tylkoCyfry));
    EditKonto[f]->setFocus();
}

void TfMainZus::ZapiszClick()
{
    // Stores the whole DaneZus as shown, including the payer fields.
    if (zapiszZusVek(dane()))
        core::komunikaty().informacja(komunikat_zus::kZapisano);
}

} // namespace velkora::druk
