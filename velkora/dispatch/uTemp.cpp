/*
 * Shows a small modal input window with a text field and a date picker, only one of them visible
 * at a time. zapytajTfTemp and zapytajODateTfTemp each build a window on the stack, show it
 * through ui::pokazModalnie and read the field only when it was accepted. pokazDate switches the
 * window to the date form and must be called before it is shown. Enter in either editor only moves
 * focus to "Zatwierdź"; a second Enter then presses that button as the focused auto-default
 * button.
 */
#include "uTemp.h"

#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::ksiazka {

TfTemp::TfTemp(const QString& tytul, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fTemp"));
    setWindowTitle(tytul);
    Edit1 = ui::kontrolka<QLineEdit>(this, "Edit1");
    Edit1->installEventFilter(this);
    DateEdit1 = ui::kontrolka<QDateEdit>(this, "DateEdit1");
    DateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->installEventFilter(this);
    // The picker stays hidden in the text form; pokazDate swaps it in for Edit1.
    DateEdit1->hide();
    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Anuluj <Esc>"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QString::fromUtf8("Zatwierdź"));
    // As an auto-default button it becomes the dialog's default when it has focus, which the Enter
    // handling in eventFilter relies on.
    BitBtn2->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Edit1);
    uklad->addWidget(DateEdit1);
    uklad->addLayout(przyciski);
    setMinimumWidth(320);
    // Focus starts in the text field; pokazDate moves it to the picker instead.
    Edit1->setFocus();
}

bool TfTemp::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if ((obiekt == Edit1 || obiekt == DateEdit1) && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // The key is consumed so that Enter in an editor never reaches QDialog, which would
        // otherwise accept directly from the field.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            BitBtn2->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfTemp::pokazDate(const QDate& dzis)
{
    Edit1->hide();
    DateEdit1->setDate(dzis);
    DateEdit1->show();
    // In the date form, the reject button means "no date"; the caller gets nullopt whether that
    // button or Escape closed the window.
    BitBtn1->setText(QStringLiteral("Bez daty <Esc>"));
    BitBtn2->setText(QString::fromUtf8("&Z datą"));
    DateEdit1->setFocus();
}

std::optional<QDate> zapytajODateTfTemp(const QString& tytul, QWidget* parent)
{
    TfTemp okno(tytul, parent);
    // The picker starts at today's date.
    okno.pokazDate(QDate::currentDate());
    if (ui::pokazModalnie(okno) != QDialog::Accepted)
        return std::nullopt;
    // The date is read only after an accept; any other result gives nullopt.
    return okno.DateEdit1->date();
}

std::optional<QString> zapytajTfTemp(const QString& tytul, QWidget* parent)
{
    TfTemp okno(tytul, parent);
    if (ui::pokazModalnie(okno) != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed, possibly empty, and is not trimmed.
    return okno.Edit1->text();
}

} // namespace velkora::ksiazka
