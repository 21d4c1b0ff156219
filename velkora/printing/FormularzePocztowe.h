#pragma once
// Placement of the postal forms 4, 7-14, 19-21 and 31.
#include "DaneWydruku.h"
#include "RaportOgolny.h"
#include "TekstyWydruku.h"

namespace velkora::druk {

bool jestFormularzPocztowy(int druk);
void ulozFormularzPocztowy(RaportOgolny& r, const DaneWydruku& dane, const TekstyWydruku& t);

} // namespace velkora::druk
