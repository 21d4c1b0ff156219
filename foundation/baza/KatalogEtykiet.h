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

} // namespace baza
