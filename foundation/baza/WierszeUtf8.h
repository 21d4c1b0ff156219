#pragma once
// Reading many rows quickly: each column's text exactly as the engine stores it (UTF-8), with
// none of the per-value conversions Qt's driver makes (UTF-16 copies, QVariants). For lists of
// tens of thousands of rows that are turned into something else at once.
#include "Zapytania.h"

#include <functional>
#include <span>
#include <string_view>

namespace baza {

// The columns of one row; a view lasts only for the call it is passed to. NULL reads as empty.
using WierszUtf8 = std::span<const std::string_view>;

// Runs the statement and passes every row to naWiersz. The statement is finished before this
// returns, so no read lock outlives the call. Errors go through the message service like
// OtworzZapytanie's; false then, after any rows already passed.
bool czytajWierszeUtf8(QSqlDatabase db, const Zapytanie& z,
                       const std::function<void(WierszUtf8)>& naWiersz);

} // namespace baza
