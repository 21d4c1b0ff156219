#pragma once
// The server engine (internal to the storage layer): one PostgreSQL database holding every
// table, reached through Qt's QPSQL driver.
#include "Schemat.h"
#include "UstawienieSerwera.h"
#include "WierszeUtf8.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <optional>

struct pg_conn;

namespace baza::detail {

// libpq's connection behind an open QPSQL connection; nullptr otherwise.
pg_conn* uchwytPg(const QSqlDatabase& db);

// Key of the advisory lock every program holds shared while connected; a restore takes it
// exclusively. ("VELK" in ASCII.)
inline constexpr qint64 kKluczUzycia = 0x56454C4B;

// The connection is a server's (QPSQL).
bool naSerwerze(const QSqlDatabase& db);

// "Nie można połączyć się z serwerem …" naming the server as the clerk gave it and libpq's
// reason for the failed open of a connection.
QString tekstBrakuSerwera(const QString& polaczenie, const QSqlError& e);

// Opens db (added with the QPSQL driver) on the server, checks that it sorts and compares Polish
// text rightly, takes the suite's shared lock and creates the missing tables (added to
// utworzone). Failures are reported, naming the server and the reason; false then.
// With ponawiaj, a server that cannot be reached is a question whether to try again (a window's
// start) rather than a message.
bool otworzNaSerwerze(QSqlDatabase& db, const Serwer& s, const QList<Tabela>& tabele,
                      QList<Tabela>& utworzone, bool ponawiaj = false);

// The trigram indexes of the phrase searches on those of the tables that lack them, with the
// pg_trgm extension; silently left out when the role may not create them.
void utworzIndeksyFrazy(QSqlDatabase& db, const QList<Tabela>& tabele);

// Why the database would sort or compare Polish text wrongly (its encoding, the case mapping of
// its default locale, the Polish ICU collation of the text columns), or nothing when it is fit.
std::optional<QString> wadaJezykaSerwera(QSqlDatabase& db);

// Sets the table's ID sequence so that the next number is above ostatni, the largest ID and
// every number it gave already (an AUTOINCREMENT counter carried over, rows copied with their
// numbers).
bool ustawSekwencje(QSqlDatabase& db, Tabela t, qint64 ostatni = 0);

// The engine's text for a failed statement on the server, in Polish.
QString tekstBleduSerwera(const QString& slowaSerwera);

// A transaction is open on the server connection.
bool wTransakcjiNaSerwerze(const QSqlDatabase& db);

// Rows written through the storage layer on the server connection of that name, counted since
// the program started (the server has no per-connection change counter).
void zliczZmiany(const QString& polaczenie, int wiersze);
qint64 zmianyNaSerwerze(const QString& polaczenie);

// czytajWierszeUtf8 on the server: the statement through libpq itself, its '?' numbered, every
// value bound as text and every row read as the server's UTF-8 text.
bool czytajWierszeNaSerwerze(QSqlDatabase& db, const Zapytanie& z,
                             const std::function<void(WierszUtf8)>& naWiersz);
// The statement with its '?' placeholders numbered $1, $2, ... (outside quotes).
QString numerowaneParametry(const QString& sql);

// Lost connections. The driver does not reconnect by itself: a statement failing on a broken
// connection is reported as a rolled-back operation (the server undoes its transaction), and the
// next statement reopens the same connection with its shared lock.
// The connection of that driver has broken (false off the server).
bool polaczeniePrzerwane(const QSqlDriver* sterownik);
// Reopens a broken server connection before a statement; true when it is usable (or not a
// server's). A failure is reported naming the server, or with blad given, said there instead.
bool przywrocPolaczenie(const QSqlDriver* sterownik, QString* blad = nullptr);
// How many times the connection was reopened: an operation begun before a reconnection must not
// be finished after it.
quint64 pokoleniePolaczenia(const QSqlDriver* sterownik);
// The text of a statement that failed because the connection broke.
QString tekstPrzerwania(const QString& slowaSerwera);
// An operation's own transaction begun (+1) or ended (-1) on the connection: while one is open a
// broken connection is not reopened, so the rest of that operation cannot run outside it.
void liczTransakcje(const QSqlDriver* sterownik, int zmiana);
// Forgets the connection's entry (it is being closed).
void zapomnijPolaczenie(const QSqlDriver* sterownik);

// Column list of a table for the server, from the SQLite definition.
QString kolumnyNaSerwerze(const QString& kolumnySqlite);

} // namespace baza::detail
