#pragma once
// Engine failures in the clerk's words: Polish, naming the database file concerned, and counted
// so that a caller can tell a read that failed from a row that does not exist.
#include "Schemat.h"

#include <QList>
#include <QString>

struct sqlite3;

namespace baza {

// Full path of a table's file, in the platform's notation.
QString sciezkaPliku(Tabela t);
// The data directory's Bazy folder: named when a failure cannot be tied to one file.
QString folderBaz();
// Where the backup generations lie, as one sentence for messages.
QString tekstKopiiZapasowych();

// The message for engine result code kod (extended codes too) on plik (a file, or folderBaz()):
// a Polish sentence naming the file for failures of the file (busy, read-only, cannot open,
// damaged, disk full, input/output); the engine's own words (slowaSilnika) for the others.
QString tekstBleduSilnika(int kod, const QString& slowaSilnika, const QString& plik);
// The message for a file that holds no valid database (damaged, or not a database at all).
QString tekstUszkodzenia(const QString& plik);
// Damage, or no database at all.
bool kodUszkodzenia(int kod);

// Watches the database faults the storage layer reports on this thread while it lives: every
// failure it shows (OtworzZapytanie, nastepny, writes, opening, the start-up check) counts.
// A look-up that answers "nothing" (std::nullopt, an empty list) was a fault exactly when
// wystapily() is true:
//     baza::BledyBazy bledy;
//     const auto r = baza::wczytajRekord(db, Tabela::Adresat, id);
//     if (bledy.wystapily()) ... database fault (already shown; its text in bledy.ostatni())
//     else if (!r) ... no such addressee
class BledyBazy {
public:
    BledyBazy();
    bool wystapily() const;
    // The text of the last fault reported since construction; empty when none.
    QString ostatni() const;

private:
    quint64 poczatek_;
};

namespace detail {

// Shows the text through the message service and counts it as a database fault.
void zglosBlad(const QString& tekst);

// The tables a statement touches and those it writes, as the engine resolves its names.
struct TabeleInstrukcji {
    QList<Tabela> dotkniete, zapisywane;
};
// Prepares sql once more on h (not run) to learn its tables; for error paths.
TabeleInstrukcji tabeleInstrukcji(sqlite3* h, const QString& sql);

// Reports a failed statement: the file is the one table it touched (for a refused write, the
// one it wrote), the damaged one among several, or the Bazy folder when that cannot be known.
void zglosBladInstrukcji(sqlite3* h, int kod, const QString& slowaSilnika,
                         const TabeleInstrukcji& tabele);

} // namespace detail
} // namespace baza
