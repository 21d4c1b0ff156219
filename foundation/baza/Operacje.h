#pragma once
// One write statement as one transaction (internal to the storage layer).
#include "Baza.h"
#include "Serwer.h"
#include "Zapytania.h"

#include <optional>
#include <type_traits>

namespace baza::detail {

// A null QString binds as SQL NULL; text columns hold '' instead.
inline QVariant tekst(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// One write statement as one transaction; odczyt takes what the caller needs from the query
// before it is finished. std::nullopt after a reported failure.
template <typename F>
std::optional<std::invoke_result_t<F, QSqlQuery&>> wZapisie(QSqlDatabase db, const QString& sql,
                                                            const QVariantList& wartosci, F odczyt)
{
    Transakcja t(db);
    if (!t.rozpoczeta())
        return std::nullopt;
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, sql, wartosci))
        return std::nullopt;
    auto wynik = odczyt(q);
    // The server gives a SELECT's row count as rows affected.
    if (naSerwerze(db) && !q.isSelect())
        zliczZmiany(db.connectionName(), q.numRowsAffected());
    q.finish();
    if (!t.zatwierdz())
        return std::nullopt;
    return wynik;
}

// Runs an INSERT; the new row's number, or std::nullopt after a reported failure.
inline std::optional<qint64> wstaw(QSqlDatabase db, const QString& sql,
                                   const QVariantList& wartosci)
{
    return wZapisie(db, sql, wartosci, [](QSqlQuery& q) { return q.lastInsertId().toLongLong(); });
}

// Runs an UPDATE or DELETE of one record: false when no row was touched (no message) or after
// a reported failure.
inline bool zmienIstniejacy(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    const std::optional<int> n = wykonajZapis(db, sql, wartosci);
    return n && *n > 0;
}

} // namespace baza::detail
