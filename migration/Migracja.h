#pragma once
// Taking over a data directory whose Bazy/ holds Paradox tables of the earlier format: every
// table read in a child process, written into new files beside, checked, and only then the old
// files moved aside into one folder. Plain code: the windows and the command line call it.
#include "baza/Schemat.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace migracja {

enum class StanTabeli {
    Brak,        // no file: the program creates the table as for a new directory
    NowyFormat,  // already ours; left alone
    StaryFormat, // a Paradox table that holds together
    Uszkodzona   // does not hold together as an old table, nor (beside old tables) as ours
};

struct TabelaKatalogu {
    baza::Tabela tabela;
    StanTabeli stan = StanTabeli::Brak;
    QString plik; // the table's .db as found (any letter case), empty when Brak
    QString powod; // why Uszkodzona, in Polish
};

// What Bazy/ of the data directory holds, one entry per table of the suite. Headers and schema
// only, by our own readers (never pxlib in this process): it runs at every start. An old table
// is damaged when its header's record count differs from its blocks' or it lacks a field of the
// table; beside an old table, a file that is neither an old table nor our database holding its
// table is damaged too. With the tables on a server every table is Brak.
QList<TabelaKatalogu> ocenKatalog(const QString& katalog);
// Whether the directory's tables are on a server (its setting names one): then no file under
// Bazy/ is one of its tables, and old files there are nothing a start takes over.
bool tabeleNaSerwerze(const QString& katalog);
// Why old files are not taken over into a directory whose tables are on a server.
QString odmowaNaSerwerze(const QString& katalog);
// Whether any table is in the old format (damaged ones included).
bool staryFormat(const QList<TabelaKatalogu>& ocena);
// Whether the file begins with a Paradox table header (not whether the rest is sound).
bool naglowekParadox(const QString& plik);

struct WynikTabeli {
    baza::Tabela tabela;
    StanTabeli stan;
    qint64 rekordy = 0;     // rows taken over from the old file
    QStringList uwagi;      // what was left out and why
    qint64 zKatalogu = 0;   // catalogue rows added from the shipped catalogue
};

struct WynikMigracji {
    bool ok = false;
    QString blad;           // on failure: which table and record, and why
    QString folderStarych;  // where the old files went, relative to the data directory
    QList<WynikTabeli> tabele;
};

// Progress: table being read or written and rows done of rows in it.
using Postep = std::function<void(baza::Tabela, qint64 zrobione, qint64 wszystkie)>;

struct OpcjeMigracji {
    // Damaged tables: moved aside with the rest and left to be created empty (the person
    // agreed), or the migration refused with nothing changed.
    bool pominUszkodzone = false;
    QDateTime czas = QDateTime::currentDateTime(); // names the folder of the old files
    QString czytnik;                               // empty: sciezkaCzytnika()
    Postep postep;
};

// Migrates the data directory, holding the lock of Bazy/; the moves of the files are journaled,
// so a start after a kill puts them back. On failure Bazy/ is left exactly as it was.
WynikMigracji przenies(const QString& katalog, const OpcjeMigracji& opcje);

// The summary shown after a migration: records per table, anything skipped and why.
QStringList podsumowanie(const WynikMigracji& w);
// What every start does before it looks at the formats: under the lock of Bazy/, a backup,
// restore or migration killed part-way is put right (baza::odzyskajPoPrzerwaniu). False when the
// program must end (said already).
bool uporzadkujBazy(const QString& katalog);

// The names of the damaged tables, for the question whether to go on without them.
QStringList uszkodzone(const QList<TabelaKatalogu>& ocena);

} // namespace migracja
