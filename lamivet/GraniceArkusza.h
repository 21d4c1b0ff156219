#pragma once
// The limits of a sheet type: what the label page can place on A4 without blank or cut labels.
#include "Arkusze.h"

#include <QString>
#include <optional>

namespace lamivet {

inline constexpr double kSzerokoscA4 = 210, kWysokoscA4 = 297;

// Why the sheet type cannot be printed, as the message naming it: a count outside 1-100, columns
// outside 1 to the count, a width or height not above 0, a negative margin, a label that leaves
// the A4 page, a value that is no number. Nothing when it fits.
std::optional<QString> odmowaArkusza(const TypArkusza& a);

} // namespace lamivet
