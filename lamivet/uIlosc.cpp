/*
 * A small dialog that asks how many sheets to print, from 1 to 100. OK accepts, Anuluj or Esc
 * rejects, and ilosc reads the chosen count.
 */
#include "uIlosc.h"

#include "ui/Kontrolki.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivet {

TfIlosc::TfIlosc(QWidget* parent) : QDialog(parent)
{
    setObjectName("TfIlosc");
    setWindowTitle(QStringLiteral("Druk wielokrotny"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = ui::kontrolka<QLabel>(this, "Label1");
    // Carriage returns are removed, so CR LF line ends show as single line breaks.
    opis->setText(QString(kOpisWielokrotnego).remove(QLatin1Char('\r')));
    uklad->addWidget(opis);
    auto* pytanie = ui::kontrolka<QLabel>(this, "Label2");
    pytanie->setText(QString::fromUtf8("Wybierz ilość arkuszy do nadruku"));
    uklad->addWidget(pytanie);
    ComboBox1 = ui::kontrolka<QComboBox>(this, "ComboBox1");
    // Item i holds the number i + 1, which ilosc relies on instead of parsing the text.
    for (int i = 1; i <= 100; ++i)
        ComboBox1->addItem(QString::number(i));
    ComboBox1->setCurrentIndex(0);
    uklad->addWidget(ComboBox1);
    auto* przyciski = new QHBoxLayout;
    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Anuluj <Esc>"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QStringLiteral("&OK"));
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    uklad->addLayout(przyciski);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    // The fixed-size constraint holds the dialog at its layout's size hint, so it cannot be
    // resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int TfIlosc::ilosc() const
{
    // The constructor selects item 0, so the result is 1 unless the user picks another; with no
    // selection it would be 0.
    return ComboBox1->currentIndex() + 1;
}

} // namespace lamivet
