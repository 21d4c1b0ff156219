#pragma once
// The SQL functions every connection gets (internal to the storage layer):
//   upper(tekst)            Unicode upper case, so Polish letters compare in searches;
//   zawiera(wzorzec, t...)  1 when any non-empty text holds the pattern, ignoring case letter
//                           by letter (Polish letters too); no wildcards.
#include <sqlite3.h>

namespace baza::detail {

// SQLITE_OK, or the engine's code when a function could not be registered.
int zarejestrujFunkcjeSql(sqlite3* h);

} // namespace baza::detail
