/*
 * Builds the editor of one dispatch-book row: eight fields, "&OK", "Anuluj <Esc>" and a button
 * that edits the annotation list file. Enter is caught by the event filter and walks the fields in
 * kolejnosc_ order, skipping disabled ones, until it presses "&OK". Every close through "&OK" runs
 * accept(), where the sprawdzPrzedOk hook can keep the window open. Number fields are reformatted
 * when left or on Enter. edytujWiersz fills the editor from a book row, hooks in the amount checks
 * and writes the row back only after acceptance. ustawTrybZestawienia narrows the same window to
 * three summary fields.
 */
#include "uEdycjaKsiazki.h"

#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"
#include "core/Pomoc.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"
#include "ui/uDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::ksiazka {
namespace {

const QString kPlikUwag = QStringLiteral("p_adnot.vek");

QLineEdit* pole(QWidget* rodzic, const char* nazwa, int dlugosc)
{
    auto* e = ui::kontrolka<QLineEdit>(rodzic, nazwa);
    // A length of 0 leaves the line edit's default limit; the weight field uses it.
    if (dlugosc > 0)
        e->setMaxLength(dlugosc);
    return e;
}

// Decimals of the number fields; a field not listed is text.
int miejscaPola(const TfEdycjaKsiazki& d, const QWidget* pole)
{
    if (pole == d.Edit3 || pole == d.Edit4 || pole == d.Edit6)
        return 2;
    // -1 marks a text field, which formatuj leaves as typed.
    return pole == d.Edit7 ? 3 : -1;
}

// Leaving a number field reformats what parses; the rest stays as typed.
void formatuj(const TfEdycjaKsiazki& d, QLineEdit* e)
{
    const int miejsca = miejscaPola(d, e);
    if (miejsca >= 0)
        e->setText(poWyjsciuZPola(e->text(), miejsca));
}

} // namespace

TfEdycjaKsiazki::TfEdycjaKsiazki(ui::TfDialog* lista, QWidget* parent)
    : QDialog(parent), lista_(lista)
{
    setObjectName(QStringLiteral("fEdycjaKsiazki"));
    setWindowTitle(QString::fromUtf8("Poprawka do Książki nadawczej ..."));
    Edit1 = pole(this, "Edit1", 100);
    Edit2 = pole(this, "Edit2", 100);
    Edit3 = pole(this, "Edit3", 12);
    Edit4 = pole(this, "Edit4", 12);
    ComboBox1 = ui::kontrolka<QComboBox>(this, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setMaxLength(80);
    // NoInsert keeps typed text out of the list, which is filled only from kPlikUwag.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    BitBtn3 = ui::przycisk(this, "BitBtn3", QStringLiteral("Edycja rozwijalnej listy ..."));
    Edit5 = pole(this, "Edit5", 30);
    Edit6 = pole(this, "Edit6", 12);
    Edit7 = pole(this, "Edit7", 0);
    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Anuluj <Esc>"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QStringLiteral("&OK"));
    // BitBtn3 is left out, so Enter passes from the annotations box straight to Edit5.
    kolejnosc_ = {Edit1, Edit2, Edit3, Edit4, ComboBox1, Edit5, Edit6, Edit7};
    for (QLineEdit* e : {Edit3, Edit4, Edit6, Edit7})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { formatuj(*this, e); });
    // The box hands its keys to its line edit directly, so both are watched.
    for (QWidget* w : kolejnosc_)
        w->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    // Tab from the last field reaches "&OK" before "Anuluj <Esc>", so Tab and Enter keep the edit.
    const QList<QWidget*> tab = {Edit1, Edit2, Edit3, Edit4,   ComboBox1, BitBtn3,
                                 Edit5, Edit6, Edit7, BitBtn2, BitBtn1};
    for (qsizetype i = 1; i < tab.size(); ++i)
        setTabOrder(tab[i - 1], tab[i]);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &TfEdycjaKsiazki::BitBtn3Click);

    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(ComboBox1, 1);
    uwagi->addWidget(BitBtn3);
    auto* formularz = formularz_ = new QFormLayout;
    formularz->addRow(QStringLiteral("Adresat"), Edit1);
    formularz->addRow(QStringLiteral("Miasto, poczta"), Edit2);
    formularz->addRow(QString::fromUtf8("Wartość"), Edit3);
    formularz->addRow(QStringLiteral("Pobranie"), Edit4);
    formularz->addRow(QStringLiteral("Uwagi"), uwagi);
    formularz->addRow(QStringLiteral("Nr nadawczy"), Edit5);
    formularz->addRow(QString::fromUtf8("Opłata"), Edit6);
    formularz->addRow(QStringLiteral("Masa"), Edit7);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addLayout(przyciski);
    setMinimumWidth(560);
    wczytajUwagi();
}

void TfEdycjaKsiazki::wczytajUwagi()
{
    // clear() on an editable box also empties its text, so the typed annotation is saved and put
    // back after the reload.
    const QString tekst = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(core::wczytajListe(kPlikUwag));
    ComboBox1->setCurrentText(tekst);
}

void TfEdycjaKsiazki::BitBtn3Click()
{
    if (lista_) {
        ui::EdytujListe(*lista_, QStringLiteral("Lista adnotacji"), kPlikUwag);
    } else {
        // Without an editor from the caller, a temporary one lives for this call only.
        ui::TfDialog wlasna(this);
        ui::EdytujListe(wlasna, QStringLiteral("Lista adnotacji"), kPlikUwag);
    }
    // Reloads so entries changed in the list editor show at once; the current text is kept.
    wczytajUwagi();
}

void TfEdycjaKsiazki::ustawTrybZestawienia()
{
    setWindowTitle(QString::fromUtf8("Poprawka do Zestawienia przelewów ..."));
    setProperty(core::kWlasnoscPomocy, kStronaZestawienia);
    const std::pair<QWidget*, const char*> etykiety[] = {
        {Edit1, "Odbiorca"}, {Edit2, "Nr rachunku"}, {Edit3, "Kwota"}};
    // labelForField returns the QLabel that addRow made from each string; the cast skips anything
    // else.
    for (const auto& [pole, tekst] : etykiety)
        if (auto* l = qobject_cast<QLabel*>(formularz_->labelForField(pole)))
            l->setText(QString::fromUtf8(tekst));
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7})
        e->clear();
    ComboBox1->setCurrentText({});
    for (QWidget* w : std::initializer_list<QWidget*>{Edit4, ComboBox1, Edit5, Edit6, Edit7})
        w->setEnabled(false);
    // Form rows 3 onward are Pobranie to Masa. Their labels go grey with their fields, while the
    // first three stay active.
    for (int wiersz = 3; wiersz < formularz_->rowCount(); ++wiersz)
        if (QLayoutItem* l = formularz_->itemAt(wiersz, QFormLayout::LabelRole))
            l->widget()->setEnabled(false);
    BitBtn3->setEnabled(false);
}

void TfEdycjaKsiazki::accept()
{
    // With no hook set, the window closes at once.
    if (sprawdzPrzedOk && !sprawdzPrzedOk())
        return;
    QDialog::accept();
}

void TfEdycjaKsiazki::EnterWPolu(QWidget* pole)
{
    if (auto* e = qobject_cast<QLineEdit*>(pole))
        formatuj(*this, e);
    // A widget not in kolejnosc_ gives indexOf -1, so i starts at 0 and the loop is skipped. From
    // Edit7 (index 7), or from Edit3 in summary mode where every later field is off, no enabled
    // field follows, and Enter falls through to "&OK".
    for (qsizetype i = kolejnosc_.indexOf(pole) + 1; i > 0 && i < kolejnosc_.size(); ++i)
        if (kolejnosc_[i]->isEnabled()) {
            kolejnosc_[i]->setFocus(Qt::TabFocusReason);
            return;
        }
    BitBtn2->setFocus(Qt::TabFocusReason);
    // click() emits clicked, so the close still goes through accept() and its check.
    BitBtn2->click();
}

bool TfEdycjaKsiazki::eventFilter(QObject* obiekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Only a bare Enter counts. The keypad's Enter carries KeypadModifier, which is allowed;
        // Shift or Ctrl with Enter pass on.
        if (enter && !(k->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
            // Keys from the box's line edit are reported as the box itself, so indexOf finds it in
            // kolejnosc_.
            EnterWPolu(obiekt == ComboBox1->lineEdit() ? ComboBox1
                                                       : qobject_cast<QWidget*>(obiekt));
            // Consumed so that the dialog's own Enter handling does not press the default button
            // as well.
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

void TfEdycjaKsiazki::ustawPola(const PolaEdycji& p)
{
    Edit1->setText(p.adresat);
    Edit2->setText(p.miasto);
    Edit3->setText(p.wartosc);
    Edit4->setText(p.pobranie);
    ComboBox1->setCurrentText(p.uwagi);
    Edit5->setText(p.numer);
    Edit6->setText(p.oplata);
    Edit7->setText(p.masa);
}

PolaEdycji TfEdycjaKsiazki::pola() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), ComboBox1->currentText(),
            Edit5->text(), Edit6->text(), Edit7->text()};
}

bool edytujWiersz(Ksiazka& k, ui::TfDialog* lista, QWidget* parent)
{
    const int r = k.wierszDlaKlikniecia();
    if (r == 0 || k.tekst(r, kAdresat).isEmpty())
        return false;
    TfEdycjaKsiazki okno(lista, parent);
    okno.ustawPola(polaWiersza(k.wiersz(r)));
    // The check only runs while okno is alive in this frame, during the modal call, which is why
    // capturing it by reference holds.
    okno.sprawdzPrzedOk = [&okno] {
        const auto blad = sprawdzKwotyPoprawki(okno.pola());
        if (!blad)
            return true;
        core::komunikaty().informacja(blad->komunikat);
        // Any column other than wartość or pobranie sends the focus to Edit6, the Opłata field.
        QLineEdit* pole = blad->kolumna == kWartosc    ? okno.Edit3
                          : blad->kolumna == kPobranie ? okno.Edit4
                                                       : okno.Edit6;
        pole->setFocus();
        return false;
    };
    if (ui::pokazModalnie(okno) != QDialog::Accepted)
        return false;
    // The row changes only here, after acceptance; a cancelled window leaves the book as it was.
    zatwierdzPoprawke(k, r, okno.pola());
    return true;
}

} // namespace velkora::ksiazka
