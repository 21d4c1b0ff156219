#include "Baza.h"

#include "FunkcjeSql.h"
#include "Indeksy.h"
#include "Operacje.h"
#include "Sterownik.h"
#include "Uchwyt.h"
#include "Zapytania.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <vector>

namespace baza {
namespace {

} // namespace

Polaczenie::Polaczenie(const QString& nazwa) : nazwa_(nazwa) {}

Polaczenie::~Polaczenie()
{
    zamknij();
}

QSqlDatabase Polaczenie::db() const
{
    return QSqlDatabase::database(nazwa_, false);
}

bool Polaczenie::otworz(const QList<Tabela>& tabele)
{
    zamknij();
    if (!SprawdzSterownik())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nazwa_);
    db.setDatabaseName(":memory:");
    if (!db.open()) {
        core::komunikaty().blad(tekstBledu(db.lastError()));
        return false;
    }
    uchwyt_ = detail::uchwytSqlite(db);
    if (!uchwyt_) {
        core::komunikaty().blad("Sterownik bazy danych nie udostępnia połączenia SQLite.");
        zamknij();
        return false;
    }
    sqlite3_busy_timeout(uchwyt_, limitMs_);
    // Validate every page as it is read, so damage is reported before it spreads; the start-up
    // check relies on it.
    QSqlQuery(db).exec("PRAGMA cell_size_check = ON");
    if (detail::zarejestrujFunkcjeSql(uchwyt_) != SQLITE_OK) {
        core::komunikaty().blad(QString::fromUtf8(sqlite3_errmsg(uchwyt_)));
        zamknij();
        return false;
    }

    QDir().mkpath(core::sciezkaDanych("Bazy"));
    bool ok = true;
    for (Tabela t : tabele)
        ok = dolacz(db, t) && ok;
    zerujZmianeDanych();
    return ok;
}

bool Polaczenie::dolacz(QSqlDatabase& db, Tabela t)
{
    const QString n = nazwaTabeli(t);
    const QString plik = QDir::toNativeSeparators(core::sciezkaDanych(plikTabeli(t)));
    {
        // ATTACH reads the file's schema, so a file that is no database fails right here.
        QSqlQuery q(db);
        bool ok = q.prepare(QString("ATTACH DATABASE ? AS %1").arg(n));
        if (ok) {
            q.addBindValue(plik);
            ok = q.exec();
        }
        if (!ok) {
            core::komunikaty().blad(plikUszkodzony(q.lastError())
                                        ? tekstUszkodzenia(t, tekstBledu(q.lastError()))
                                        : QString("Nie można otworzyć pliku bazy danych %1:\n%2")
                                              .arg(plik, tekstBledu(q.lastError())));
            return false;
        }
    }
    const QString istnieje =
        QString("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(n);
    auto jestTabela = [&]() -> std::optional<bool> {
        QSqlQuery q(db);
        if (!OtworzZapytanie(q, istnieje, {n}) || !q.next())
            return std::nullopt;
        return q.value(0).toInt() > 0;
    };
    const std::optional<bool> jest = jestTabela();
    if (!jest)
        return false;
    if (*jest)
        return true;

    // Another program may be creating the same file right now: decide again under the lock.
    if (!wykonaj(db, "BEGIN IMMEDIATE"))
        return false;
    const std::optional<bool> juzJest = jestTabela();
    const bool ok = juzJest && (*juzJest || detail::utworzTabele(db, t));
    if (ok && wykonaj(db, "COMMIT"))
        return true;
    QSqlQuery(db).exec("ROLLBACK");
    return false;
}

void Polaczenie::zamknij()
{
    if (!QSqlDatabase::contains(nazwa_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nazwa_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nazwa_);
    uchwyt_ = nullptr;
}

void Polaczenie::ustawLimitOczekiwania(int milisekundy)
{
    limitMs_ = milisekundy;
    if (uchwyt_)
        sqlite3_busy_timeout(uchwyt_, limitMs_);
}

// Counting changes rather than hooking updates also catches a DELETE of every row, which SQLite
// performs without calling the update hook.
bool Polaczenie::daneZmienione() const
{
    return uchwyt_ && sqlite3_total_changes64(uchwyt_) != zmianyNaStarcie_;
}

void Polaczenie::zerujZmianeDanych()
{
    zmianyNaStarcie_ = uchwyt_ ? sqlite3_total_changes64(uchwyt_) : 0;
}

Transakcja::Transakcja(QSqlDatabase db) : db_(std::move(db))
{
    sqlite3* h = detail::uchwytSqlite(db_);
    if (h && !sqlite3_get_autocommit(h)) {
        rozpoczeta_ = true; // part of the caller's transaction
        return;
    }
    rozpoczeta_ = wlasna_ = wykonaj(db_, "BEGIN");
}

Transakcja::~Transakcja()
{
    if (wlasna_ && !zakonczona_)
        QSqlQuery(db_).exec("ROLLBACK");
}

bool Transakcja::zatwierdz()
{
    if (!rozpoczeta_ || zakonczona_)
        return false;
    if (!wlasna_)
        return zakonczona_ = true;
    // COMMIT waits for readers in other programs; when they outlast the limit it fails and the
    // changes are rolled back, never left half-written.
    zakonczona_ = true;
    if (wykonaj(db_, "COMMIT"))
        return true;
    QSqlQuery(db_).exec("ROLLBACK");
    return false;
}

std::optional<int> wykonajZapis(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    return detail::wZapisie(db, sql, wartosci, [](QSqlQuery& q) { return q.numRowsAffected(); });
}

} // namespace baza
