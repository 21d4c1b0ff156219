#pragma once
// The transfer and cash slip drawn on plain paper (forms 22, 23, 25, 26): per part its frames,
// band, stamp circle, W and P boxes and captions, red on 22 and 23, black and grey on 25 and 26.
#include "RaportOgolny.h"

namespace velkora::druk {

bool jestBlankietemRysowanym(int druk);
// Adds the drawn slip at its design positions: the margins do not move it.
void rysujBlankiet(RaportOgolny& r, int druk);

} // namespace velkora::druk
