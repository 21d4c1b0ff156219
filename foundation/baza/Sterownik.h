#pragma once
// The database engine check each program runs before it touches any table.
#include <QString>

namespace baza {

// The Qt SQLite driver (QSQLITE plugin) can be loaded.
bool sterownikDostepny();
// What is missing and how to install it.
QString komunikatBrakuSterownika();
// Shows komunikatBrakuSterownika() through the message service when the driver is missing.
bool SprawdzSterownik();

} // namespace baza
