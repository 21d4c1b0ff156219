#pragma once
// Transfer orders and cash payment slips (forms 1, 2, 5, 6, 22, 23, 25, 26): per part the
// recipient, payer and title blocks, "X", "PLN", the amount and the words line, then the
// date, and on forms 22-26 the slip itself.
#include "DaneWydruku.h"
#include "RaportOgolny.h"
#include "TekstyWydruku.h"

#include <array>

namespace velkora::druk {

bool jestBlankietemPrzelewu(int druk);
// Transfer orders (1, 22, 25): the words line carries the payer's account and the "X" crosses
// out W; the others are cash payments (amount in words, "X" over P).
bool jestPoleceniemPrzelewu(int druk);

// Parts 1..4 the form prints: on forms 1 and 2 those whose option (3..6) is ticked, on the
// drawn slips all four, on forms 5 and 6 part 1.
std::array<bool, 4> drukowaneCzesci(const DaneWydruku& dane);

void ulozBlankietPrzelewu(RaportOgolny& r, const DaneWydruku& dane, const TekstyWydruku& t);

} // namespace velkora::druk
