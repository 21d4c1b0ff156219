#pragma once
// The texts of an address card as printing reads them, without the card's grid: the window
// and the window-less modes both take them from here.
#include "core/RekordAdresowy.h"

#include <QStringList>

namespace velkora {

// The address line's flat part: a whole number as "/ 5" (so "05" reads "/ 5"), anything else
// as typed; empty for no flat.
QString czescLokalu(const QString& nrLokalu);
// The eleven values of rows 0–10 for a record.
QStringList wartosciKarty(const core::RekordAdresowy& r);

} // namespace velkora
