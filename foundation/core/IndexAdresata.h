#pragma once
// Config/index.id: the current group and addressee, from which Lamivet takes the addressee
// last used in Velkora.
#include <QString>

namespace core {

// Rewrites the file with two lines, the group ID and the addressee ID. A write error is reported
// (Lamivet would otherwise take a stale addressee without anybody knowing) and gives false.
bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat);

} // namespace core
