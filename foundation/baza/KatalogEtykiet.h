#pragma once
// The starting catalogue of label sheets, so that a new user can print at once.
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace baza {

// The eight texts of each sheet type in field order (Nazwa ... Lewy_margines_2), as the label
// editor would have written them. Sheets are named by their geometry.
const QList<QStringList>& katalogEtykiet();

// Fills a freshly created etykiety table (inside the transaction that created it).
bool wypelnijKatalogEtykiet(QSqlDatabase& db);

// An etykiety table that an earlier version created with number columns and that never got a
// row is made anew with text columns and the starting catalogue. A table holding rows is left
// as it is. False after a reported failure.
bool odnowPustyKatalogEtykiet(QSqlDatabase db);

} // namespace baza
