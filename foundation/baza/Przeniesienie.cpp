#include "Przeniesienie.h"

#include "Baza.h"
#include "BledySilnika.h"
#include "Odzyskiwanie.h"
#include "Schemat.h"
#include "Serwer.h"
#include "StrumienCopy.h"
#include "Uchwyt.h"
#include "UstawienieSerwera.h"
#include "Wypelnianie.h"
#include "core/Dziennik.h"
#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>
#include <memory>
#include <optional>

namespace baza {
namespace {

using WynikPg = std::unique_ptr<PGresult, decltype(&PQclear)>;

WynikPg pg(PGconn* c, const QString& sql, const QList<QByteArray>& wartosci = {})
{
    std::vector<const char*> w;
    for (const QByteArray& b : wartosci)
        w.push_back(b.constData());
    return WynikPg(PQexecParams(c, sql.toUtf8().constData(), int(w.size()), nullptr, w.data(),
                                nullptr, nullptr, 0),
                   &PQclear);
}

QString bladPg(PGconn* c)
{
    return detail::tekstBleduSerwera(QString::fromUtf8(PQerrorMessage(c)));
}

WynikPrzeniesienia porazka(const QString& tekst)
{
    return {1, tekst, {}};
}

// A value of the SQLite row as its engine stored it.
void dopiszWartosc(detail::StrumienCopy& copy, sqlite3_stmt* s, int k)
{
    switch (sqlite3_column_type(s, k)) {
    case SQLITE_NULL:
        return copy.null();
    case SQLITE_INTEGER:
        return copy.liczba(qint64(sqlite3_column_int64(s, k)));
    case SQLITE_FLOAT:
        return copy.liczba(sqlite3_column_double(s, k));
    default:
        return copy.tekst(reinterpret_cast<const char*>(sqlite3_column_text(s, k)),
                          sqlite3_column_bytes(s, k));
    }
}

qint64 licznikSqlite(sqlite3* h, Tabela t)
{
    const QString n = nazwaTabeli(t);
    sqlite3_stmt* s = nullptr;
    qint64 w = 0;
    if (sqlite3_prepare_v2(h,
                           QString("SELECT max(seq) FROM %1.sqlite_sequence WHERE name = '%1'")
                               .arg(n)
                               .toUtf8()
                               .constData(),
                           -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        w = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return w;
}

// One table from the SQLite files into the server through COPY; the rows copied, or the reason.
std::variant<qint64, QString> kopiujNaSerwer(sqlite3* h, PGconn* c, Tabela t)
{
    const QString n = nazwaTabeli(t);
    QStringList kolumny;
    for (const QString& k : kolumnySchematu(t))
        kolumny << '"' + k + '"';
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(
            h, QString("SELECT %1 FROM %2.%2").arg(kolumny.join(", "), n).toUtf8().constData(), -1,
            &s, nullptr) != SQLITE_OK)
        return tekstBleduSilnika(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)),
                                 plikTabeli(t));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> zwolnij(s, &sqlite3_finalize);
    // Without a column list COPY takes the table's order, the same definition on both sides.
    detail::StrumienCopy copy(c, n);
    if (!copy.rozpoczety())
        return copy.blad();
    const int liczba = kolumny.size();
    qint64 wiersze = 0;
    int kod = SQLITE_ROW;
    bool wyslane = true;
    while (wyslane && (kod = sqlite3_step(s)) == SQLITE_ROW) {
        for (int k = 0; k < liczba; ++k)
            dopiszWartosc(copy, s, k);
        wyslane = copy.koniecWiersza();
        ++wiersze;
    }
    if (kod != SQLITE_DONE && wyslane) {
        copy.zakoncz(QStringLiteral("przerwano"));
        return tekstBleduSilnika(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)),
                                 plikTabeli(t));
    }
    if (!copy.zakoncz())
        return copy.blad();
    return wiersze;
}

std::optional<qint64> liczbaNaSerwerze(PGconn* c, Tabela t)
{
    const WynikPg r = pg(c, "SELECT count(*) FROM " + nazwaTabeli(t));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        return std::nullopt;
    return QByteArray(PQgetvalue(r.get(), 0, 0)).toLongLong();
}

QString tekstLiczby(Tabela t, qint64 zrodlo, qint64 cel)
{
    return QString("Tabela %1: skopiowano %2 wierszy zamiast %3. Nic nie zostało zmienione.")
        .arg(nazwaTabeli(t))
        .arg(cel)
        .arg(zrodlo);
}

// A Qt connection of the move's own, removed with the object.
class PolaczenieRobocze {
public:
    PolaczenieRobocze(const QString& sterownik, const QString& nazwa) : nazwa_(nazwa)
    {
        QSqlDatabase::addDatabase(sterownik, nazwa_);
    }
    ~PolaczenieRobocze()
    {
        {
            QSqlDatabase d = db();
            d.close();
        }
        QSqlDatabase::removeDatabase(nazwa_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(nazwa_, false); }

private:
    QString nazwa_;
};

// Opens the server connection of s and checks it sorts and compares Polish text rightly.
std::optional<QString> otworzSerwer(QSqlDatabase& db, const Serwer& s)
{
    db.setConnectOptions(s.opcjeSterownika);
    if (!db.open())
        return detail::tekstBrakuSerwera(s.polaczenie, db.lastError());
    if (const std::optional<QString> wada = detail::wadaJezykaSerwera(db))
        return QString("Baza danych na serwerze „%1” nie nadaje się dla programu: %2")
            .arg(s.polaczenie, *wada);
    return std::nullopt;
}

QString folderOdlozonych()
{
    const QString baza =
        "Bazy/sqlite-" + QDateTime::currentDateTime().toString("yyyy-MM-dd_HHmmss");
    QString folder = baza;
    for (int i = 2; QFileInfo::exists(core::sciezkaDanych(folder)); ++i)
        folder = baza + '-' + QString::number(i);
    return folder;
}

} // namespace

WynikPrzeniesienia przeniesNaSerwer(const QString& polaczenie, const PostepPrzeniesienia& postep)
{
    const auto sprawdzony = sprawdzSerwer(polaczenie, nazwaAplikacji());
    if (const QString* odmowa = std::get_if<QString>(&sprawdzony))
        return {2, *odmowa, {}};
    const Serwer& s = std::get<Serwer>(sprawdzony);
    // A move killed before is finished or undone first: it may have named the server already.
    if (!core::Dziennik().wpisy().isEmpty()) {
        BledyBazy bledy;
        core::BlokadaKopii blokada;
        if (!zajmijIOdzyskaj(blokada))
            return porazka(bledy.ostatni());
    }
    const auto ustawienie = ustawienieSerwera();
    if (!std::holds_alternative<std::monostate>(ustawienie))
        return porazka("Tabele tego katalogu danych są już na serwerze bazy danych (ustawienie " +
                       kPlikSerwera + "). Nic nie zostało zmienione.");
    const auto krok = [&](int i, int z) {
        if (postep)
            postep(i * 100 / z);
    };
    // The server first: one refused leaves the data directory untouched (opening the files
    // would create missing ones).
    PolaczenieRobocze robocze(QStringLiteral("QPSQL"), QStringLiteral("przeniesienie-serwer"));
    QSqlDatabase db = robocze.db();
    if (const std::optional<QString> b = otworzSerwer(db, s))
        return porazka(*b);
    PGconn* c = detail::uchwytPg(db);
    // Tables an interrupted move of this directory left there go, in the copy's transaction.
    const bool zastap = tabelePoreczone(s.polaczenie);
    for (Tabela t : wszystkieTabele()) {
        const WynikPg r = pg(c, "SELECT to_regclass($1) IS NOT NULL", {nazwaTabeli(t).toUtf8()});
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            return porazka(bladPg(c));
        if (PQgetvalue(r.get(), 0, 0)[0] == 't' && !zastap)
            return porazka(QString("Baza danych na serwerze „%1” zawiera już tabele programu "
                                   "(między innymi %2): przeniesienie wymaga pustej bazy. Nic "
                                   "nie zostało zmienione.")
                               .arg(s.polaczenie, nazwaTabeli(t)));
    }
    BledyBazy bledy;
    auto zrodlo = std::make_unique<Polaczenie>(QStringLiteral("przeniesienie-sqlite"));
    if (!zrodlo->otworz())
        return porazka(bledy.ostatni());
    // No backup, restore or migration of Bazy/ meanwhile, and no program writing to the files
    // while they are read: every table is copied as of one moment.
    core::BlokadaKopii blokada;
    if (!zajmijIOdzyskaj(blokada))
        return porazka(bledy.ostatni());
    sqlite3* h = zrodlo->uchwyt();
    if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return porazka(tekstBleduSilnika(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)),
                                         folderBaz()));
    // Before the server's transaction: a start after a kill from here on finds the move.
    const QString wzgledny = folderOdlozonych();
    const QString folder = core::sciezkaDanych(wzgledny);
    core::Dziennik dziennik;
    if (!dziennik.dopisz(
            {kZmianaNaSerwer, polePolaczenia(s.polaczenie), dziennik.wzgledna(folder)}))
        return porazka(core::bladZapisuPliku(dziennik.folder() + "/.dziennik"));
    const auto porzuc = [&](const QString& tekst) {
        dziennik.wyczysc();
        return porazka(tekst.isEmpty() ? bledy.ostatni() : tekst);
    };
    if (PQresultStatus(pg(c, "BEGIN").get()) != PGRES_COMMAND_OK)
        return porzuc(bladPg(c));
    const auto wycofaj = [&](const QString& tekst) {
        pg(c, "ROLLBACK");
        return porzuc(tekst);
    };
    if (zastap)
        for (Tabela t : wszystkieTabele())
            if (PQresultStatus(pg(c, "DROP TABLE IF EXISTS " + nazwaTabeli(t)).get()) !=
                PGRES_COMMAND_OK)
                return wycofaj(bladPg(c));
    const int kroki = int(wszystkieTabele().size()) + 1;
    int nr = 0;
    for (Tabela t : wszystkieTabele()) {
        krok(nr++, kroki);
        if (!detail::utworzTabele(db, t, false))
            return wycofaj({});
        const auto skopiowane = kopiujNaSerwer(h, c, t);
        if (const QString* b = std::get_if<QString>(&skopiowane))
            return wycofaj(*b);
        const std::optional<qint64> naSerwerze = liczbaNaSerwerze(c, t);
        if (!naSerwerze)
            return wycofaj(bladPg(c));
        if (*naSerwerze != std::get<qint64>(skopiowane))
            return wycofaj(tekstLiczby(t, std::get<qint64>(skopiowane), *naSerwerze));
        if (!detail::ustawSekwencje(db, t, licznikSqlite(h, t)))
            return wycofaj({});
    }
    // From the COMMIT on, tables may be on the server while no setting names them (a kill, or
    // a COMMIT whose answer was lost): vouched for, so the next move here may replace them.
    if (!poreczTabeleNaSerwerze(s.polaczenie))
        return wycofaj(core::bladZapisuPliku(dziennik.folder()));
    if (PQresultStatus(pg(c, "COMMIT").get()) != PGRES_COMMAND_OK)
        return porzuc(bladPg(c));
    core::punktPrzerwania();
    poWypelnieniu(db, wszystkieTabele());
    QString blad;
    if (!zapiszUstawienieSerwera(polaczenie, &blad)) {
        // Without the setting the office still works on its files: the copy goes again.
        for (Tabela t : wszystkieTabele())
            pg(c, "DROP TABLE IF EXISTS " + nazwaTabeli(t));
        return porzuc(blad);
    }
    core::punktPrzerwania();
    // The server's tables are the office's now: nothing may drop them any more.
    const bool zapomniane = zapomnijTabeleNaSerwerach();
    // Held until the setting names the server: no row reaches the files between the copy and
    // the switch.
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    zrodlo.reset();
    // A failure from here on leaves the journal: the next start finishes the move aside.
    if (!zapomniane)
        return porazka(QString("Tabele są już na serwerze „%1”, ale nie udało się zapisać pliku "
                               "w folderze %2; następne uruchomienie programu dokończy "
                               "przenoszenie.")
                           .arg(s.polaczenie, dziennik.folder()));
    if (!odlozPlikiTabel(folderBaz(), folder, &blad))
        return porazka(QString("Tabele są już na serwerze „%1”, ale plików nie udało się "
                               "przenieść do folderu %2 (%3); program ich nie używa, a następne "
                               "uruchomienie dokończy przenoszenie.")
                           .arg(s.polaczenie, wzgledny, blad));
    dziennik.wyczysc();
    krok(kroki, kroki);
    return {0, {}, wzgledny};
}

WynikPrzeniesienia przeniesZSerwera(const PostepPrzeniesienia& postep)
{
    // No backup or other move of Bazy/ meanwhile; a move killed before is put right first (it
    // may have removed the setting already), so its files are not taken for the clerk's.
    BledyBazy bledy;
    QDir().mkpath(core::sciezkaDanych("Bazy"));
    core::BlokadaKopii blokada;
    if (!zajmijIOdzyskaj(blokada))
        return porazka(bledy.ostatni());
    const auto ustawienie = ustawienieSerwera();
    if (const QString* b = std::get_if<QString>(&ustawienie))
        return porazka(*b);
    const Serwer* s = std::get_if<Serwer>(&ustawienie);
    if (!s)
        return porazka("Tabele tego katalogu danych nie są na serwerze bazy danych: nie ma czego "
                       "przenosić.");
    for (Tabela t : wszystkieTabele())
        if (QFileInfo::exists(core::sciezkaDanych(plikTabeli(t))))
            return porazka(QString("W folderze Bazy/ jest już plik %1: przeniesienie z serwera "
                                   "go nie zastąpi. Nic nie zostało zmienione.")
                               .arg(core::sciezkaDanych(plikTabeli(t))));
    PolaczenieRobocze robocze(QStringLiteral("QPSQL"), QStringLiteral("przeniesienie-serwer"));
    QSqlDatabase db = robocze.db();
    if (const std::optional<QString> b = otworzSerwer(db, *s))
        return porazka(*b);
    PGconn* c = detail::uchwytPg(db);
    // One snapshot for every table: rows written meanwhile by another workstation are either
    // all in or all out.
    if (PQresultStatus(pg(c, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY").get()) !=
        PGRES_COMMAND_OK)
        return porazka(bladPg(c));
    // From the first file on, a start after a kill removes the files until the setting is gone
    // (Odzyskiwanie.h): the server stays the office's until every file is in place.
    core::Dziennik dziennik;
    if (!dziennik.dopisz({kZmianaZSerwera}))
        return porazka(core::bladZapisuPliku(dziennik.folder() + "/.dziennik"));
    const auto porzuc = [&](const QString& tekst) {
        for (Tabela t : wszystkieTabele())
            for (const QString& p : plikiPrzeniesieniaZSerwera(folderBaz(), t))
                QFile::remove(p);
        dziennik.wyczysc();
        return porazka(tekst);
    };
    const int kroki = int(wszystkieTabele().size()) + 1;
    int nr = 0;
    for (Tabela t : wszystkieTabele()) {
        if (postep)
            postep(nr++ * 100 / kroki);
        const QString n = nazwaTabeli(t);
        const QString tymczasowy = core::sciezkaDanych(plikTabeli(t)) + ".nowy";
        QFile::remove(tymczasowy);
        PolaczenieRobocze plik(QStringLiteral("QSQLITE"), QStringLiteral("przeniesienie-plik"));
        QSqlDatabase d = plik.db();
        d.setDatabaseName(":memory:");
        if (!d.open())
            return porzuc(core::bladZapisuPliku(tymczasowy));
        sqlite3* h = detail::uchwytSqlite(d);
        const auto bladSqlite = [&] {
            return tekstBleduSilnika(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)),
                                     tymczasowy);
        };
        QSqlQuery q(d);
        q.prepare(QString("ATTACH DATABASE ? AS %1").arg(n));
        q.addBindValue(tymczasowy);
        if (!q.exec() || !q.exec("BEGIN"))
            return porzuc(bladSqlite());
        if (!detail::utworzTabele(d, t, false))
            return porzuc(bledy.ostatni());
        const QStringList kolumny = kolumnySchematu(t);
        sqlite3_stmt* w = nullptr;
        if (sqlite3_prepare_v2(h,
                               QString("INSERT INTO %1.%1 VALUES (%2)")
                                   .arg(n, QStringList(kolumny.size(), "?").join(", "))
                                   .toUtf8()
                                   .constData(),
                               -1, &w, nullptr) != SQLITE_OK)
            return porzuc(bladSqlite());
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> zwolnij(w,
                                                                                 &sqlite3_finalize);
        // Row by row from the server, so a million entries never sit in memory at once.
        if (!PQsendQuery(c, QString("SELECT * FROM %1 ORDER BY id").arg(n).toUtf8().constData()) ||
            !PQsetSingleRowMode(c))
            return porzuc(bladPg(c));
        qint64 wiersze = 0;
        QString blad;
        while (PGresult* r = PQgetResult(c)) {
            const WynikPg wynik(r, &PQclear);
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_TUPLES_OK)
                continue;
            if (st != PGRES_SINGLE_TUPLE) {
                blad = QString("Tabela %1: %2").arg(n, bladPg(c));
                continue;
            }
            if (!blad.isEmpty())
                continue;
            for (int k = 0; k < PQnfields(r); ++k) {
                if (PQgetisnull(r, 0, k)) {
                    sqlite3_bind_null(w, k + 1);
                    continue;
                }
                const Oid typ = PQftype(r, k);
                const char* v = PQgetvalue(r, 0, k);
                if (typ == 20 || typ == 21 || typ == 23)
                    sqlite3_bind_int64(w, k + 1, QByteArray(v).toLongLong());
                else if (typ == 700 || typ == 701)
                    sqlite3_bind_double(w, k + 1, QByteArray(v).toDouble());
                else
                    sqlite3_bind_text(w, k + 1, v, PQgetlength(r, 0, k), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(w) != SQLITE_DONE)
                blad = bladSqlite();
            sqlite3_reset(w);
            ++wiersze;
        }
        if (!blad.isEmpty())
            return porzuc(blad);
        const std::optional<qint64> naSerwerze = liczbaNaSerwerze(c, t);
        if (!naSerwerze)
            return porzuc(bladPg(c));
        if (*naSerwerze != wiersze)
            return porzuc(tekstLiczby(t, *naSerwerze, wiersze));
        // The server's counter: numbers it gave to rows deleted since are never given again.
        const WynikPg licznik = pg(c,
                                   "SELECT coalesce(last_value, 0) FROM pg_sequences WHERE "
                                   "sequencename = $1 AND schemaname = current_schema()",
                                   {(n + "_id_seq").toUtf8()});
        if (PQresultStatus(licznik.get()) != PGRES_TUPLES_OK)
            return porzuc(bladPg(c));
        const qint64 ostatni =
            PQntuples(licznik.get()) ? QByteArray(PQgetvalue(licznik.get(), 0, 0)).toLongLong() : 0;
        if (!podniesLicznik(d, t, ostatni))
            return porzuc(bledy.ostatni());
        if (!q.exec("COMMIT") || !q.exec(QString("DETACH DATABASE %1").arg(n)))
            return porzuc(bladSqlite());
        core::punktPrzerwania();
    }
    pg(c, "COMMIT");
    for (Tabela t : wszystkieTabele()) {
        const QString p = core::sciezkaDanych(plikTabeli(t));
        if (!QFile::rename(p + ".nowy", p))
            return porzuc(core::bladZapisuPliku(p));
        core::punktPrzerwania();
    }
    QString blad;
    // Last: until the files are all in place the programs stay on the server.
    if (!zapiszUstawienieSerwera({}, &blad))
        return porzuc(blad);
    core::punktPrzerwania();
    dziennik.wyczysc();
    if (postep)
        postep(100);
    return {};
}

} // namespace baza
