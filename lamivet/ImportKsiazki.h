#pragma once
// The addressees of a dispatch book (.kn) that Velkora saved.
#include <QList>
#include <QString>

namespace lamivet {

// The addressee ID of each line, in order: its last eight characters. A line whose last eight
// characters are no number gives 0, which no addressee has. Empty when the file is missing.
QList<qint64> adresaciKsiazki(const QString& plik);

// Dispatch-book lines past the sheet's positions are not marked.
inline const QString kPozaArkuszem = QString::fromUtf8(
    "Pozycji Książki Nadawczej, które nie mieszczą się na arkuszu: %1. Nie zostały zaznaczone.");

} // namespace lamivet
