#pragma once
// The record number carried by a line of Lista_adresatow (characters 141–148).
#include <QString>
#include <optional>

namespace velkora {

// std::nullopt when the line holds no number there (an empty list gives an empty line).
std::optional<qint64> idZLinii(const QString& linia);

} // namespace velkora
