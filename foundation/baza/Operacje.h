#pragma once
// One write statement as one transaction (internal to the storage layer).
#include "Baza.h"
#include "Zapytania.h"

#include <optional>

namespace baza::detail {

// A null QString binds as SQL NULL; text columns hold '' instead.
inline QVariant tekst(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Runs an INSERT; the new row's number, or std::nullopt after a reported failure.
inline std::optional<qint64> wstaw(QSqlDatabase db, const QString& sql,
                                   const QVariantList& wartosci)
{
    Transakcja t(db);
    if (!t.rozpoczeta())
        return std::nullopt;
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, sql, wartosci))
        return std::nullopt;
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    if (!t.zatwierdz())
        return std::nullopt;
    return id;
}

// Runs an UPDATE or DELETE; the number of rows it touched, or std::nullopt after a reported
// failure.
inline std::optional<int> zmien(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    Transakcja t(db);
    if (!t.rozpoczeta())
        return std::nullopt;
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, sql, wartosci))
        return std::nullopt;
    const int n = q.numRowsAffected();
    q.finish();
    if (!t.zatwierdz())
        return std::nullopt;
    return n;
}

} // namespace baza::detail
