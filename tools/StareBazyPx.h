#pragma once
// Data directories in the earlier format: the suite's tables as Paradox files (with memo files),
// for the migration's tests, its benchmark and trying it out.
#include "KsiazkaKodowaPx.h"
#include "baza/Schemat.h"

#include <QList>
#include <QVariantList>

namespace demo {

// The columns of each old table, in file order.
QList<PoleParadox> ukladStarejTabeli(baza::Tabela t);

// Writes Bazy/<table>.db (and .mb) of the data directory: rows in the order of
// ukladStarejTabeli, the auto-increment counter set when given.
bool zapiszStaraTabele(const QString& katalog, baza::Tabela t, const QList<QVariantList>& wiersze,
                       std::optional<qint64> licznik = std::nullopt, QString* blad = nullptr);

// A whole demo data directory of the old format: senders, groups, addressees (with gaps in
// the numbers), the catalogue's forms and placements for one profile, register entries and
// label sheets. `adresaci` and `wpisy` set the size.
bool zapiszStareBazyDemo(const QString& katalog, int adresaci = 40, int wpisy = 200,
                         QString* blad = nullptr);

} // namespace demo
