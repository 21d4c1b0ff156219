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
        // Zero of zero: the child is reading, the bar runs without a known end; once rows of
        // the table are being written, a wait for the child keeps the count they reached.
        const bool czekanie = zrobione == 0 && wszystkie == 0;
        if (!(czekanie && tabela_ == t && okno_->maximum() > 0)) {
            okno_->setLabelText(
                QString("Przenoszenie tabeli %1 do nowego formatu...").arg(baza::nazwaTabeli(t)));
            okno_->setMaximum(int(std::min<qint64>(wszystkie, INT_MAX)));
            okno_->setValue(int(std::min<qint64>(zrobione, INT_MAX)));
        }
        tabela_ = t;
        if (!okno_->isVisible())
            okno_->show();
        QCoreApplication::processEvents();
    };
}

} // namespace migracja
