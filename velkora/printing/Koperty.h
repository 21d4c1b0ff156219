#pragma once
// Envelopes (forms 15-18): sender or logo, addressee, contract block, "POLECONY", the symbol
// pictures and the cash-on-delivery lines, filled from the envelope dialog's state.
#include "DaneWydruku.h"
#include "RaportOgolny.h"
#include "TekstyWydruku.h"

namespace velkora::druk {

inline bool jestKoperta(int druk)
{
    return nalezy(druk, {15, 16, 17, 18});
}

inline const QString kBrakSymbolu = QStringLiteral("Brak jednego z wybranych symboli");

// Words of the whole złoty of "kwota zł", ", ", grosze and "/100", also for 0; empty when the
// text is not a number.
QString slowaKwotyKoperty(const QString& kwota);

// Shows kBrakSymbolu when a chosen picture cannot be loaded or "kwota zł" is not a number; the
// envelope then prints without symbols.
void ulozKoperte(RaportOgolny& r, const DaneWydruku& dane, const TekstyWydruku& t);

} // namespace velkora::druk
