#pragma once
// The number and date formats of the whole program, whatever the system's regional settings.
namespace velkora {

// Decimal comma without grouping and Polish dates for every QLocale-driven widget from now on;
// later changes of the system settings are not followed. Explicit conversions go through
// core/Formaty.h (dd.mm.yyyy); date widgets take their display format from there too.
void wymusFormaty();

} // namespace velkora
