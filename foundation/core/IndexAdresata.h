#pragma once
// Config/index.id: the current group and addressee, from which Lamivet takes the addressee
// last used in Velkora.
#include <QString>
#include <optional>

namespace core {

// Rewrites the file with two lines, the group ID and the addressee ID. A write error is reported
// (Lamivet would otherwise take a stale addressee without anybody knowing) and gives false.
bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat);

// What Lamivet's refresh reads: the last pair of lines (group ID, addressee ID) of the file; a
// line that is not a whole number counts as 1. std::nullopt when the file does not exist.
struct WyborIndexAdresata {
    qint64 grupa = 1, adresat = 1;
};
std::optional<WyborIndexAdresata> WczytajPlikIndexAdresata(const QString& sciezka);

} // namespace core
