/*
 * Builds a modal dialog with an editable combo box of account choices and two buttons, and
 * wybierzRachunek shows it and returns the combo's text when it is accepted. Enter in the combo's
 * line edit only moves focus to the confirm button, so a second Enter confirms.
 */
#include "uTemp.h"

#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivet {

TfTemp::TfTemp(const QStringList& wybory, QWidget* parent) : QDialog(parent)
{
    setObjectName("TfTemp");
    setWindowTitle(QStringLiteral("Wprowadź numer rachunku ..."));
    ComboBox1 = ui::kontrolka<QComboBox>(this, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->addItems(wybory);
    // Index -1 leaves the field empty until the user picks or types something.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(420);
    // The filter goes on the line edit because an editable combo's key presses arrive there.
    ComboBox1->lineEdit()->installEventFilter(this);
    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Anuluj <Esc>"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QString::fromUtf8("&Zatwierdź"));
    BitBtn2->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ComboBox1);
    uklad->addLayout(przyciski);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    ComboBox1->setFocus();
}

bool TfTemp::eventFilter(QObject* obiekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BitBtn2->setFocus();
            // Returning true consumes the key, so neither the combo nor the dialog acts on this
            // press.
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

std::optional<QString> wybierzRachunek(const QStringList& wybory, QWidget* parent)
{
    TfTemp d(wybory, parent);
    if (ui::pokazModalnie(d) != QDialog::Accepted)
        return std::nullopt;
    // This is the typed text even when it matches no listed item, and it may be empty.
    return d.ComboBox1->currentText();
}

} // namespace lamivet
