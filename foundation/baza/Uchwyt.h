#pragma once
// The engine's own handle behind a Qt connection (internal to the storage layer).
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace baza::detail {

// The open driver's handle when Qt names its type typ ("sqlite3*", "pg_conn*"), else nullptr.
template <class T>
T* uchwytSterownika(const QSqlDriver* d, const char* typ)
{
    if (!d || !d->isOpen())
        return nullptr;
    const QVariant v = d->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), typ) != 0)
        return nullptr;
    return *static_cast<T* const*>(v.constData());
}

inline sqlite3* uchwytSqlite(const QSqlDriver* d)
{
    return uchwytSterownika<sqlite3>(d, "sqlite3*");
}

inline sqlite3* uchwytSqlite(const QSqlDatabase& db)
{
    return db.isOpen() ? uchwytSqlite(db.driver()) : nullptr;
}

} // namespace baza::detail
