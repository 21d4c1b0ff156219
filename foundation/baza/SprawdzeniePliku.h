#pragma once
// The start-up check of a table's file: SQLite's quick_check reads every b-tree page, indexes
// included. Damage confined to indexes is repaired from the table's rows; damage to the rows is
// reported and the file left as it is.
#include "Schemat.h"

#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

struct sqlite3;

namespace baza {

enum class StanPliku {
    Zdrowy,
    OdbudowaneIndeksy, // damaged indexes were rebuilt from the rows; said to the user
    Uszkodzony,        // reported; the file is left untouched
    Blad               // the check itself failed (busy, input/output); reported
};

// Checks the file of attached table t; a sound file is not changed.
StanPliku SprawdzPlik(QSqlDatabase db, Tabela t);

// The message that the indexes of a file were rebuilt.
QString tekstOdbudowyIndeksow(Tabela t);

namespace detail {

// quick_check of attached table t's file passes.
bool plikZdrowy(sqlite3* h, Tabela t);

// Whether every problem a quick_check report names lies outside the b-trees that hold data:
// lines naming a page ("Page 6: ...", "On tree page 9 cell 2: ...", "Page 14 is never used")
// or a tree ("Tree 6 page 9: ...") are placed by stronyDanych (pages of the tables' b-trees,
// the schema's included; when unknown, only unused pages are placed) and korzenieDanych (their
// root pages); any other line counts as damage to the data.
bool uszkodzoneTylkoIndeksy(const QStringList& raport,
                            const std::optional<QSet<qint64>>& stronyDanych,
                            const QSet<qint64>& korzenieDanych);

} // namespace detail
} // namespace baza
