/*
 * A one-line entry window for adding or correcting an item. The caller passes the starting text
 * and the list to check against, shows the window, then reads tekst() and poczatkowy(). OK is
 * reached only through BitBtn2Click once wpisDozwolony accepts the text, and every cancel clears
 * the field first, so a cancelled window leaves tekst() empty.
 */
#include "uDodaj.h"

#include "EdycjaListy.h"
#include "Kontrolki.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TfDodaj::TfDodaj(Tryb tryb, const QString& tekst, const QStringList& lista, QWidget* parent)
    : QDialog(parent), lista_(lista)
{
    setObjectName("fDodaj");
    setWindowTitle("Edycja listy");
    Edit1 = kontrolka<QLineEdit>(this, "Edit1");
    Edit1->setText(tekst);
    Edit1->setMaxLength(255);
    BitBtn1 = przycisk(this, "BitBtn1", QString::fromUtf8("&Anuluj"));
    BitBtn2 = kontrolka<QPushButton>(this, "BitBtn2");
    BitBtn2->setText(tryb == Tryb::Zapisz ? QString::fromUtf8("&Zapisz")
                                          : QString::fromUtf8("&Korekta"));
    BitBtn2->setDefault(true); // Enter saves

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn1, 1);
    przyciski->addWidget(BitBtn2, 2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Edit1);
    uklad->addLayout(przyciski);
    setMinimumWidth(300);

    connect(BitBtn1, &QPushButton::clicked, this, &TfDodaj::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfDodaj::BitBtn2Click);
}

QString TfDodaj::tekst() const
{
    return Edit1->text();
}

void TfDodaj::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Taken when the window appears rather than in the constructor, so it holds whatever the field
    // had at that moment.
    poczatkowy_ = Edit1->text();
    Edit1->setFocus();
}

void TfDodaj::BitBtn1Click()
{
    // Clearing before rejecting means a caller that reads tekst() after a cancel gets no text.
    Edit1->clear();
    QDialog::reject();
}

void TfDodaj::reject()
{
    // Esc and the title-bar close arrive here through reject and take the same path as "&Anuluj".
    BitBtn1Click();
}

void TfDodaj::BitBtn2Click()
{
    // Refused text keeps the window open, with the focus back in the field for another try.
    if (!wpisDozwolony(Edit1->text(), lista_)) {
        Edit1->setFocus();
        return;
    }
    accept();
}

} // namespace ui
