#pragma once
// Start-up check of the table files and rebuild of their key indexes (the SQLite files' own: on
// a server both succeed at once).
#include "Schemat.h"

#include <QSqlDatabase>
#include <QStringList>

namespace baza {

// Checks the table's file (SprawdzPlik: damaged indexes are rebuilt and said, damaged rows
// reported), then rebuilds the index over the key columns (recreating it when it is missing) and
// any index whose entries no longer match the rows. A table keyed by its INTEGER PRIMARY KEY has
// no separate key index: its rows are stored in key order. A damaged file is reported through
// the message service and left untouched; returns false. False without a message when the table
// is not attached (its file could not be opened, which otworz already reported).
bool OdtworzIndeksy(QSqlDatabase db, Tabela t, const QStringList& kolumnyKlucza);

struct IndeksStartowy {
    Tabela tabela;
    QStringList klucz;
};
// The tables rebuilt at every start of the forms program, in this order.
const QList<IndeksStartowy>& indeksyStartowe();
// Runs OdtworzIndeksy over indeksyStartowe() and checks every other attached file the same way;
// every damaged file is reported, false if any.
bool OdtworzIndeksyStartowe(QSqlDatabase db);

} // namespace baza
