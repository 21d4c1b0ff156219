#include "Baza.h"

#include "BledySilnika.h"
#include "FunkcjeSql.h"
#include "Indeksy.h"
#include "KatalogDrukow.h"
#include "Odzyskiwanie.h"
#include "Operacje.h"
#include "Serwer.h"
#include "Sterownik.h"
#include "Uchwyt.h"
#include "UstawienieSerwera.h"
#include "Zapytania.h"
#include "core/KatalogDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <vector>

namespace baza {
namespace {

std::optional<bool> jestTabela(QSqlDatabase& db, Tabela t)
{
    const QString n = nazwaTabeli(t);
    QSqlQuery q(db);
    if (!OtworzZapytanie(
            q,
            QString("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?")
                .arg(n),
            {n}) ||
        !nastepny(q))
        return std::nullopt;
    return q.value(0).toInt() > 0;
}

// Any table attached that the clerks fill (not the shipped catalogue) holds a row.
bool zawierajaDane(QSqlDatabase& db)
{
    for (Tabela t : wszystkieTabele()) {
        if (katalogowa(t))
            continue;
        QSqlQuery q(db);
        if (q.exec(QString("SELECT EXISTS (SELECT 1 FROM %1.%1)").arg(nazwaTabeli(t))) &&
            q.next() && q.value(0).toBool())
            return true;
    }
    return false;
}

QString tekstPustegoPliku(Tabela t)
{
    return QString("Plik bazy danych %1 jest pusty (0 bajtów), choć pozostałe tabele zawierają "
                   "dane: jego zawartość została utracona.\nPlik pozostawiono bez zmian i program "
                   "nie będzie go używał; przywróć go z kopii zapasowej. %2")
        .arg(sciezkaPliku(t), tekstKopiiZapasowych());
}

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
    utworzone_.clear();
    const auto ustawienie = ustawienieSerwera();
    if (const QString* blad = std::get_if<QString>(&ustawienie)) {
        detail::zglosBlad(*blad);
        return false;
    }
    if (const Serwer* s = std::get_if<Serwer>(&ustawienie)) {
        // A move from the server killed part-way leaves files in Bazy/ while the setting still
        // names the server: they go before the tables are used.
        if (!odzyskajBezCzekania())
            return false;
        serwer_ = true;
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nazwa_);
            ok = detail::otworzNaSerwerze(db, *s, tabele, utworzone_, ponawiaj_);
        }
        if (!ok) {
            zamknij();
            return false;
        }
        zerujZmianeDanych();
        return true;
    }
    if (!SprawdzSterownik())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nazwa_);
    db.setDatabaseName(":memory:");
    if (!db.open()) {
        detail::zglosBlad(tekstBledu(db.lastError()));
        return false;
    }
    uchwyt_ = detail::uchwytSqlite(db);
    if (!uchwyt_) {
        detail::zglosBlad("Sterownik bazy danych nie udostępnia połączenia SQLite.");
        zamknij();
        return false;
    }
    sqlite3_busy_timeout(uchwyt_, limitMs_);
    // Validate every page as it is read, so damage is reported before it spreads; the start-up
    // check relies on it.
    QSqlQuery(db).exec("PRAGMA cell_size_check = ON");
    if (detail::zarejestrujFunkcjeSql(uchwyt_) != SQLITE_OK) {
        detail::zglosBlad(tekstBleduSilnika(
            sqlite3_errcode(uchwyt_), QString::fromUtf8(sqlite3_errmsg(uchwyt_)), folderBaz()));
        zamknij();
        return false;
    }

    QDir().mkpath(core::sciezkaDanych("Bazy"));
    // Held until the tables are attached: a backup, restore or migration killed part-way is put
    // right first, and one running now is waited for, never mistaken for missing tables.
    core::BlokadaKopii blokada;
    if (!zajmijIOdzyskaj(blokada)) {
        zamknij();
        return false;
    }
    utworzone_.clear();
    bool ok = true;
    QList<Tabela> bezTabeli, puste;
    for (Tabela t : tabele) {
        // Size before attaching: SQLite gives an empty file its header only when it writes.
        const QFileInfo plik(core::sciezkaDanych(plikTabeli(t)));
        const bool pusty = plik.isFile() && plik.size() == 0;
        const std::optional<bool> jest = dolacz(db, t);
        if (!jest)
            ok = false;
        else if (!*jest)
            (pusty ? puste : bezTabeli) << t;
    }
    // An empty file is a new one, being created by this or another program, unless the other
    // tables already hold data: then its own data is lost, and a fresh empty table would hide
    // that. It is reported and detached, so nothing is written into it.
    if (!puste.isEmpty() && zawierajaDane(db)) {
        for (Tabela t : puste) {
            detail::zglosBlad(tekstPustegoPliku(t));
            QSqlQuery(db).exec("DETACH DATABASE " + nazwaTabeli(t));
        }
        ok = false;
    } else {
        bezTabeli << puste;
    }
    for (Tabela t : tabele)
        if (bezTabeli.contains(t)) {
            const bool utworzona = utworz(db, t);
            if (utworzona)
                utworzone_ << t;
            ok = utworzona && ok;
        }
    for (Tabela t : tabele)
        core::udostepnijGrupie(core::sciezkaDanych(plikTabeli(t)));
    if (ok && tabele.contains(Tabela::Druki))
        ok = uzupelnijKatalogDrukow(db);
    zerujZmianeDanych();
    return ok;
}

std::optional<bool> Polaczenie::dolacz(QSqlDatabase& db, Tabela t)
{
    const QString n = nazwaTabeli(t);
    {
        // ATTACH reads the file's schema, so a file that is no database fails right here.
        QSqlQuery q(db);
        bool ok = q.prepare(QString("ATTACH DATABASE ? AS %1").arg(n));
        if (ok) {
            q.addBindValue(QDir::toNativeSeparators(core::sciezkaDanych(plikTabeli(t))));
            ok = q.exec();
        }
        if (!ok) {
            const QSqlError e = q.lastError();
            detail::zglosBlad(tekstBleduSilnika(kodSilnika(e).value_or(SQLITE_CANTOPEN),
                                                tekstSilnika(e), sciezkaPliku(t)));
            return std::nullopt;
        }
    }
    return jestTabela(db, t);
}

bool Polaczenie::utworz(QSqlDatabase& db, Tabela t)
{
    // Another program may be creating the same file right now: decide again under the lock.
    if (!wykonaj(db, "BEGIN IMMEDIATE"))
        return false;
    const std::optional<bool> juzJest = jestTabela(db, t);
    const bool ok = juzJest && (*juzJest || detail::utworzTabele(db, t));
    if (ok && wykonaj(db, "COMMIT"))
        return true;
    QSqlQuery(db).exec("ROLLBACK");
    return false;
}

bool polaczenieStartowe()
{
    if (!std::holds_alternative<Serwer>(ustawienieSerwera()))
        return true;
    // No table is made here: the window's own connection must learn which were missing.
    Polaczenie p(QStringLiteral("polaczenie-startowe"));
    p.ustawPonawianie(true);
    return p.otworz({});
}

void Polaczenie::zamknij()
{
    if (!QSqlDatabase::contains(nazwa_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nazwa_, false);
        detail::zapomnijPolaczenie(db.driver());
        db.close();
    }
    QSqlDatabase::removeDatabase(nazwa_);
    uchwyt_ = nullptr;
    serwer_ = false;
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
    return zmiany() != zmianyNaStarcie_;
}

void Polaczenie::zerujZmianeDanych()
{
    zmianyNaStarcie_ = zmiany();
}

qint64 Polaczenie::zmiany() const
{
    if (uchwyt_)
        return sqlite3_total_changes64(uchwyt_);
    return serwer_ ? detail::zmianyNaSerwerze(nazwa_) : 0;
}

Transakcja::Transakcja(QSqlDatabase db) : db_(std::move(db))
{
    sqlite3* h = detail::uchwytSqlite(db_);
    if ((h && !sqlite3_get_autocommit(h)) || detail::wTransakcjiNaSerwerze(db_)) {
        rozpoczeta_ = true; // part of the caller's transaction
        return;
    }
    rozpoczeta_ = wlasna_ = wykonaj(db_, "BEGIN");
    pokolenie_ = detail::pokoleniePolaczenia(db_.driver());
    if (wlasna_)
        detail::liczTransakcje(db_.driver(), +1);
}

// After a reconnection the server has rolled the transaction back already, and the new
// connection's own work is not this one's to undo.
bool Transakcja::naTymSamymPolaczeniu() const
{
    return !detail::polaczeniePrzerwane(db_.driver()) &&
           detail::pokoleniePolaczenia(db_.driver()) == pokolenie_;
}

Transakcja::~Transakcja()
{
    if (wlasna_ && !zakonczona_ && naTymSamymPolaczeniu())
        QSqlQuery(db_).exec("ROLLBACK");
    if (wlasna_)
        detail::liczTransakcje(db_.driver(), -1);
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
    // A COMMIT on a reopened connection would succeed with nothing to commit: the lost
    // connection was reported by the statement that met it.
    if (!naTymSamymPolaczeniu())
        return false;
    if (wykonaj(db_, "COMMIT"))
        return true;
    QSqlQuery(db_).exec("ROLLBACK");
    return false;
}

std::optional<int> wykonajZapis(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    return detail::wZapisie(db, sql, wartosci, [](QSqlQuery& q) { return q.numRowsAffected(); });
}

bool podniesLicznik(QSqlDatabase db, Tabela t, qint64 ostatni)
{
    if (detail::naSerwerze(db))
        return detail::ustawSekwencje(db, t, ostatni);
    // sqlite_sequence has no key on name: its one row of the table is replaced whole.
    const QString n = nazwaTabeli(t);
    Transakcja tr(db);
    return tr.rozpoczeta() &&
           wykonaj(db,
                   QString("INSERT INTO %1.sqlite_sequence (name, seq) SELECT ?, max(?, "
                           "coalesce((SELECT max(seq) FROM %1.sqlite_sequence WHERE name = ?), 0))")
                       .arg(n),
                   {n, ostatni, n}) &&
           wykonaj(db,
                   QString("DELETE FROM %1.sqlite_sequence WHERE name = ? AND rowid <> "
                           "(SELECT max(rowid) FROM %1.sqlite_sequence WHERE name = ?)")
                       .arg(n),
                   {n, n}) &&
           tr.zatwierdz();
}

} // namespace baza
