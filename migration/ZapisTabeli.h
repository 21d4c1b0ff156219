#pragma once
// Writing one table read from the old format into a new file of ours, checked before it is
// handed back.
#include "Migracja.h"

#include <QSet>
#include <optional>

namespace migracja {

// What one table's migration tells the later ones: the catalogue's forms the old druki lacked,
// which parametr gives placement rows for.
struct KontekstZapisu {
    bool drukiPrzeniesione = false;
    QSet<qint64> dodaneDruki;
};

// Writes the rows of `odczyt` (OdczytTabeli, with its `czekaj` while the child still writes
// it) into a new file `plik` holding table t, with the
// same IDs and the next number after the larger of the old counter and the largest ID; the
// catalogue tables keep their old rows and gain what the shipped catalogue has beyond them.
// Fills wynik's counts; the reason on failure, naming the record.
std::optional<QString> zapiszTabele(const QString& plik, baza::Tabela t, const QString& odczyt,
                                    const std::function<bool()>& czekaj,
                                    KontekstZapisu& kontekst, WynikTabeli& wynik,
                                    const Postep& postep);

// A value read from the old table as our column of type `typ` (INTEGER, REAL, TEXT) takes it;
// std::nullopt when it cannot be carried over. Null values are handled by the caller.
std::optional<QVariant> wartoscKolumny(const QVariant& v, const QString& typ);

} // namespace migracja
