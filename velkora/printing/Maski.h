#pragma once
// The last step of a generic form: which data labels print, and which in bold.
#include "RaportOgolny.h"

#include <QString>
#include <optional>

namespace velkora::druk {

// The 28-character mask of forms 1-31: character i governs QRLabel(i + 1) for i < 9 and
// QRLabel(i + 91) from 10 on; character 9 governs nothing.
std::optional<QString> maskaDruku(int druk);
// "0" empties a label, "2" makes it bold, anything else regular; QRLabel10 and labels the
// layout never touched are left alone. Other identifiers print as laid out.
void nalozMaske(RaportOgolny& r, int druk);

} // namespace velkora::druk
