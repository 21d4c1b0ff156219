/*
 * Shows a date picker starting at the given day and returns the date only when "&Z datą" closes
 * it; zapytajODatePrzelewu wraps the dialog for callers that take a function.
 */
#include "uDataPrzelewu.h"

#include "ui/Dialogi.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::druk {

TfDataPrzelewu::TfDataPrzelewu(QDate dzis, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fDataPrzelewu"));
    setWindowTitle(QString::fromUtf8("Wprowadź datę przelewu/wpłaty ..."));
    DateTimePicker1 = new QDateEdit(dzis, this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->installEventFilter(this);
    bBezDaty = new QPushButton(QStringLiteral("Bez daty <Esc>"), this);
    bBezDaty->setObjectName(QStringLiteral("bBezDaty"));
    bZData = new QPushButton(QString::fromUtf8("&Z datą"), this);
    bZData->setObjectName(QStringLiteral("bZData"));
    // "Bez daty" is wired to reject, the same result Esc gives in a QDialog, so both mean no date.
    connect(bBezDaty, &QPushButton::clicked, this, &QDialog::reject);
    connect(bZData, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bBezDaty);
    przyciski->addWidget(bZData);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(DateTimePicker1);
    uklad->addLayout(przyciski);
    // Focus starts in the picker, so the date can be typed at once.
    DateTimePicker1->setFocus();
}

QDate TfDataPrzelewu::data() const
{
    return DateTimePicker1->date();
}

bool TfDataPrzelewu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == DateTimePicker1 && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Return and Enter are both consumed here and only move the focus, so a single Enter in
        // the picker never accepts the dialog.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            bZData->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

std::optional<QDate> zapytajODatePrzelewu(QDate dzis)
{
    // The dialog has no parent and lives only for this call; its date is read before it is
    // destroyed.
    TfDataPrzelewu okno(dzis);
    if (ui::pokazModalnie(okno) != QDialog::Accepted)
        return std::nullopt;
    return okno.data();
}

} // namespace velkora::druk
