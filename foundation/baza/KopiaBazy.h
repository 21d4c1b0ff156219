#pragma once
// Whole copies of a table's file through SQLite's online backup, for the backup generations
// and their restore: a copy is a snapshot of one moment even while another program writes.
#include "Schemat.h"

#include <QString>
#include <optional>

namespace baza {

// Copies the database in file zrodlo over file cel (created when missing). The source is read
// as one snapshot; cel's other readers see its old content or the new one, never a mix. A cel
// that holds no readable database is replaced by a whole new file. On failure cel is left as it
// was and *blad (when given) holds the Polish reason naming the file.
bool kopiujBaze(const QString& zrodlo, const QString& cel, QString* blad = nullptr);

// The file opens as a database and passes SQLite's quick_check; else *blad holds the reason.
bool bazaCzytelna(const QString& plik, QString* blad = nullptr);

// A file as it stands, damaged or not, copied over do_: a readable database through the engine,
// the bytes of one that is not as they are. Safety copies before a restore and their way back.
bool zachowajPlik(const QString& z, const QString& do_, QString* blad = nullptr);

enum class StanKopii {
    Dobra,     // passes quick_check and holds the table with every column of the schema
    BezTabeli, // a database without the table: a new or emptied file
    Uszkodzona // anything else; the reason in Polish in *powod
};
// Whether a copy of table t's file may stand as a backup (or be restored): extra columns are
// allowed, so copies made by earlier versions stay valid.
StanKopii sprawdzKopie(const QString& plik, Tabela t, QString* powod = nullptr);

// The names of table t's columns in the file, reading only its header and schema: empty when it
// holds no such table, nullopt when it holds no database.
std::optional<QStringList> kolumnyWPliku(const QString& plik, Tabela t);

// The next number table t's file gives must come after this one: the larger of its
// auto-increment counter and its largest ID; nullopt when the file cannot be read.
std::optional<qint64> licznikTabeli(const QString& plik, Tabela t);
// Raises table t's counter in the file to at least `wartosc`.
bool podniesLicznik(const QString& plik, Tabela t, qint64 wartosc, QString* blad = nullptr);

} // namespace baza
