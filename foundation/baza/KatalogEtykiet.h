#pragma once
// The label sheet table: its starting catalogue, so that a new user can print at once, and the
// statements of Lamivet's sheet editor.
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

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

// One sheet record: its key and the eight texts in field order.
struct WierszEtykiet {
    qint64 id = 0;
    QStringList pola;
};
// Every record in table order; empty after a reported failure.
QList<WierszEtykiet> wierszeEtykiet(QSqlDatabase db);
// The new record's number; std::nullopt after a reported failure. A null text is stored empty.
std::optional<qint64> wstawEtykiety(QSqlDatabase db, const QStringList& pola);
// Overwrites the eight fields of record id: false when there is none, or after a failure.
bool zmienEtykiety(QSqlDatabase db, qint64 id, const QStringList& pola);
bool usunEtykiety(QSqlDatabase db, qint64 id);

} // namespace baza
