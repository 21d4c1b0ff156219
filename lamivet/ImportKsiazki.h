#pragma once
// The addressees of a dispatch book (.kn) that Velkora saved.
#include "core/LiniaKsiazki.h"

#include <QList>
#include <QString>

namespace lamivet {

// The addressee ID of each line, in order, read by the book's own line reader. A damaged line
// refuses the whole book (no addressee; `odczyt` names the line): labels for half a book, or
// for numbers read out of a broken line, would be wasted sheets sent to the wrong people.
struct AdresaciKsiazki {
    QList<qint64> adresaci;
    core::kn::Odczyt odczyt;
};
AdresaciKsiazki adresaciKsiazki(const QString& plik);

// Dispatch-book lines past the sheet's positions are not marked.
inline const QString kPozaArkuszem = QString::fromUtf8(
    "Pozycji Książki Nadawczej, które nie mieszczą się na arkuszu: %1. Nie zostały zaznaczone.");
// Addressees of the book or group that are no longer in the address book are skipped.
inline const QString kPominieciAdresaci =
    QString::fromUtf8("Pominięto adresatów, których nie ma już w bazie: %1.");

} // namespace lamivet
