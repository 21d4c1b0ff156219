#pragma once
// Which engine holds a data directory's tables: the SQLite files under Bazy/ (no setting), or a
// PostgreSQL server named by the one line of Config/serwer.txt, a libpq connection string
// ("host=serwer dbname=biuro") or a service name ("service=biuro", from pg_service.conf).
#include <QString>
#include <optional>
#include <variant>

namespace baza {

// File of the setting, relative to the data directory.
inline const QString kPlikSerwera = QStringLiteral("Config/serwer.txt");

// A connection string the suite accepts: keyword=value pairs as libpq reads them.
struct Serwer {
    QString polaczenie;   // as the clerk gave it (trimmed): shown in messages, stored as such
    QString opcjeSterownika; // the pairs rewritten for Qt's driver, application name added
};

// The connection string checked: Serwer, or a Polish text saying why it is refused (a URI, a
// password in it, a keyword libpq does not know, a syntax error, a ';' the driver cannot carry).
// nazwaAplikacji becomes the connection's application_name (program and host), which the
// server shows to other workstations.
std::variant<Serwer, QString> sprawdzSerwer(const QString& polaczenie,
                                             const QString& nazwaAplikacji);
// "Program@host" of this process, cut to the server's 63-byte limit.
QString nazwaAplikacji();

// The data directory's setting: nothing when its tables are the SQLite files. A setting that
// cannot be read or is refused is a Polish text.
std::variant<std::monostate, Serwer, QString> ustawienieSerwera();
// The connection string of the setting file at sciezka, unchecked: empty when the file is
// absent or blank; false (blad set) when it cannot be read.
bool wczytajPolaczenie(const QString& sciezka, QString& polaczenie, QString* blad = nullptr);
// Writes the setting (an empty text removes it: back to the SQLite files). Only a string that
// sprawdzSerwer accepts is written; false with blad set otherwise.
bool zapiszUstawienieSerwera(const QString& polaczenie, QString* blad = nullptr);

} // namespace baza
