#pragma once
// Moving an office's tables without a window: Velkora [--data-dir DIR] --to-server "CONNINFO"
// onto an empty server database, Velkora [--data-dir DIR] --from-server back into SQLite files.
#include <QStringList>
#include <QTextStream>

namespace velkora::przeniesienie {

inline const QString kArgumentNaSerwer = QStringLiteral("--to-server");
inline const QString kArgumentZSerwera = QStringLiteral("--from-server");

// The arguments ask for either move.
bool trybPrzeniesienia(int argc, char** argv);

// Exit codes: 0 done (--to-server names the folder the SQLite files were put in on `wyjscie`),
// 2 bad arguments or a connection string refused, 1 the move failed and nothing changed (the
// reason in Polish on `bledy`).
int przeniesWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

// The whole program in this mode: no display, no single-instance lock.
int uruchomPrzeniesienieWsadowe(int argc, char** argv);

} // namespace velkora::przeniesienie
