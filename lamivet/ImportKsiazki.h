#pragma once
// What Lamivet takes from other programs' files: the addressees of a dispatch book (.kn) and
// the group and addressee Velkora showed last (Config/index.id).
#include <QList>
#include <QString>
#include <optional>

namespace lamivet {

// The addressee ID of each line, in order: its last eight characters. A line whose last eight
// characters are no number gives 0, which no addressee has. Empty when the file is missing.
QList<qint64> adresaciKsiazki(const QString& plik);

// The last pair of lines (group ID, addressee ID) of index.id; a line that is not a whole
// number counts as 1. std::nullopt when the file is missing.
struct WyborVelkory {
    qint64 grupa = 1, adresat = 1;
};
std::optional<WyborVelkory> wyborZVelkory(const QString& plik);

// Dispatch-book lines past the sheet's positions are not marked.
inline const QString kPozaArkuszem = QString::fromUtf8(
    "Pozycji Książki Nadawczej, które nie mieszczą się na arkuszu: %1. Nie zostały zaznaczone.");

} // namespace lamivet
