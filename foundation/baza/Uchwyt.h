#pragma once
// The SQLite handle behind a Qt connection (internal to the storage layer).
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace baza::detail {

inline sqlite3* uchwytSqlite(const QSqlDriver* d)
{
    if (!d || !d->isOpen())
        return nullptr;
    const QVariant v = d->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

inline sqlite3* uchwytSqlite(const QSqlDatabase& db)
{
    return db.isOpen() ? uchwytSqlite(db.driver()) : nullptr;
}

} // namespace baza::detail
