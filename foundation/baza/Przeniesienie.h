#pragma once
// Moving an office's tables from the SQLite files of its data directory onto an empty server
// database and back. Each way is all or nothing: a failure leaves the source as it was and no
// half-filled target behind; the data directory's setting is changed only once the copy is
// complete and counted.
#include <QString>
#include <functional>

namespace baza {

// Progress of a move, 0-100.
using PostepPrzeniesienia = std::function<void(int procent)>;

struct WynikPrzeniesienia {
    // As the window-less modes exit: 0 done, 2 a connection string refused, 1 any other failure.
    int kod = 0;
    QString blad;   // Polish, when kod != 0
    QString folder; // --to-server: where the SQLite files were put aside
};

// Copies every table of the SQLite files into the empty database named by polaczenie (checked
// as the setting is, and for Polish sorting), IDs and counters kept, then names it in the
// data directory's setting and moves the files into a dated folder under Bazy/.
WynikPrzeniesienia przeniesNaSerwer(const QString& polaczenie,
                                    const PostepPrzeniesienia& postep = {});

// Writes the server's tables of the data directory's setting into new SQLite files under Bazy/
// (none may be there yet), IDs and counters kept, then removes the setting. The server's
// tables stay as they are.
WynikPrzeniesienia przeniesZSerwera(const PostepPrzeniesienia& postep = {});

} // namespace baza
