#pragma once
// Whole tables filled at once (the demo data and the benchmarks' sets), the same on both
// engines: the caller opens one transaction, empties and fills the tables in it through
// WstawianieSeryjne, raises the counters (podniesLicznik) and commits.
#include "Schemat.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace baza {

// Sets the connection for one large write of those tables: on SQLite a larger page cache and
// no wait for the disk at each commit (a killed process still leaves the old rows or the new);
// the server needs nothing of the kind.
void przygotujDoWypelnienia(QSqlDatabase db, const QList<Tabela>& tabele);

// After the commit (of a fill, a move onto the server, a restore there): on the server the
// planner's statistics and the visibility map of the tables are made now rather than when
// autovacuum next comes round, which would leave the first lists and counts planned blind over a
// million fresh rows. The data is committed already, so a failure here is none of the load's.
// SQLite's planner is left without statistics, as the programs keep it.
void poWypelnieniu(QSqlDatabase db, const QList<Tabela>& tabele);

// Removes every row of the tables inside the caller's transaction. Counters are kept: a number
// once given is not given again. False after a reported failure.
bool oproznijTabele(QSqlDatabase db, const QList<Tabela>& tabele);

// Whether the table holds a row; nullopt when it cannot be read.
std::optional<bool> zawieraWiersze(QSqlDatabase db, Tabela t);

// Where the table lives, for a message: its file ("Bazy/adresat.db") or the table on the server
// ("tabela adresat na serwerze").
QString miejsceTabeli(QSqlDatabase db, Tabela t);

} // namespace baza
