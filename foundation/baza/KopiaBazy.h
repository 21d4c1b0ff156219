#pragma once
// Whole copies of a table's file through SQLite's online backup, for the backup generations
// and their restore: a copy is a snapshot of one moment even while another program writes.
#include <QString>

namespace baza {

// Copies the database in file zrodlo over file cel (created when missing). The source is read
// as one snapshot; cel's other readers see its old content or the new one, never a mix. A cel
// that holds no readable database is replaced by a whole new file. On failure cel is left as it
// was and *blad (when given) holds the Polish reason naming the file.
bool kopiujBaze(const QString& zrodlo, const QString& cel, QString* blad = nullptr);

// The file opens as a database and passes SQLite's quick_check; else *blad holds the reason.
bool bazaCzytelna(const QString& plik, QString* blad = nullptr);

} // namespace baza
