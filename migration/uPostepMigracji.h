#pragma once
// TfPostepMigracji: the progress window of the migration (table and records done).
#include "Migracja.h"

#include <QProgressDialog>
#include <memory>
#include <optional>

namespace migracja {

class TfPostepMigracji {
public:
    TfPostepMigracji();
    ~TfPostepMigracji();
    // The callback that moves the window; it appears on the first call.
    Postep postep();

private:
    std::unique_ptr<QProgressDialog> okno_;
    std::optional<baza::Tabela> tabela_; // the table last reported
};

} // namespace migracja
