#include "uPostepMigracji.h"

#include "core/Komunikaty.h"

#include <QCoreApplication>

namespace migracja {

TfPostepMigracji::TfPostepMigracji() = default;

TfPostepMigracji::~TfPostepMigracji() = default;

Postep TfPostepMigracji::postep()
{
    return [this](baza::Tabela t, qint64 zrobione, qint64 wszystkie) {
        // Made on the first report, so nothing shows while the questions are asked.
        if (!okno_) {
            okno_ = std::make_unique<QProgressDialog>();
            okno_->setWindowTitle(core::tytulAplikacji());
            okno_->setCancelButton(nullptr);
            okno_->setMinimumDuration(0);
            okno_->setWindowModality(Qt::ApplicationModal);
            okno_->setMinimumWidth(420);
        }
        okno_->setLabelText(
            QString("Przenoszenie tabeli %1 do nowego formatu...").arg(baza::nazwaTabeli(t)));
        // Zero of zero: the table is being read, the bar runs without a known end.
        okno_->setMaximum(int(std::min<qint64>(wszystkie, INT_MAX)));
        okno_->setValue(int(std::min<qint64>(zrobione, INT_MAX)));
        if (!okno_->isVisible())
            okno_->show();
        QCoreApplication::processEvents();
    };
}

} // namespace migracja
