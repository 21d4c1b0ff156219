#include "Wypelnianie.h"

#include "Baza.h"
#include "Serwer.h"

#include <QSqlQuery>

namespace baza {

void przygotujDoWypelnienia(QSqlDatabase db, const QList<Tabela>& tabele)
{
    if (detail::naSerwerze(db))
        return;
    for (Tabela t : tabele) {
        QSqlQuery(db).exec(QString("PRAGMA %1.synchronous = OFF").arg(nazwaTabeli(t)));
        QSqlQuery(db).exec(QString("PRAGMA %1.cache_size = -131072").arg(nazwaTabeli(t)));
    }
}

void poWypelnieniu(QSqlDatabase db, const QList<Tabela>& tabele)
{
    if (!detail::naSerwerze(db))
        return;
    // VACUUM cannot run in a transaction: each table alone.
    for (Tabela t : tabele)
        QSqlQuery(db).exec("VACUUM (ANALYZE) " + nazwaTabeli(t));
}

bool oproznijTabele(QSqlDatabase db, const QList<Tabela>& tabele)
{
    if (tabele.isEmpty())
        return true;
    QStringList nazwy;
    for (Tabela t : tabele)
        nazwy << nazwaTabeli(t);
    // TRUNCATE takes the tables whole in one step and, unlike on other engines, within the
    // transaction; SQLite's DELETE without a condition drops the pages as quickly.
    if (detail::naSerwerze(db))
        return wykonajZapis(db, "TRUNCATE " + nazwy.join(", ")).has_value();
    for (const QString& n : nazwy)
        if (!wykonajZapis(db, QString("DELETE FROM %1.%1").arg(n)))
            return false;
    return true;
}

std::optional<bool> zawieraWiersze(QSqlDatabase db, Tabela t)
{
    QSqlQuery q(db);
    if (!q.exec("SELECT 1 FROM " + nazwaTabeli(t) + " LIMIT 1"))
        return std::nullopt;
    return q.next();
}

QString miejsceTabeli(QSqlDatabase db, Tabela t)
{
    if (detail::naSerwerze(db))
        return QString("tabela %1 na serwerze").arg(nazwaTabeli(t));
    return plikTabeli(t);
}

} // namespace baza
