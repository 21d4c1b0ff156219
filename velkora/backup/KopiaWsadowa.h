#pragma once
// One new backup generation without a window, for a nightly job: Velkora [--data-dir DIR]
// --backup. It is an explicit ask: the backup option and the data-changed flag do not apply.
#include "Kopie.h"

#include <QStringList>
#include <QTextStream>

namespace velkora::kopia {

inline const QString kArgumentKopii = QStringLiteral("--backup");

// The arguments ask for a backup without a window.
bool trybKopii(int argc, char** argv);

// Exit codes: 0 made (the generation folder and each file in it named on `wyjscie`), 2 bad
// arguments or a data directory without Bazy/, 1 the backup could not be made (the reason in
// Polish on `bledy`). Paths are taken relative to the current directory on entry.
int kopiujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
                  int czekajMs = kCzekanieNaKopie);

// The whole program in this mode: no display, no single-instance lock.
int uruchomKopieWsadowa(int argc, char** argv);

} // namespace velkora::kopia
