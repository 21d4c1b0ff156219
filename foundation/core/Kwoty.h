#pragma once
// Amounts in Polish words and in the three-letter digit code of ZUS and tax-office slips.
#include <QString>

namespace core {

// The largest amount the words can say; slips, the book and the words stop there.
inline constexpr double kNajwiekszaKwota = 999999999.99;

// An amount a slip may carry: not negative, not past kNajwiekszaKwota once rounded to grosze.
bool kwotaWZakresie(double kwota);

// Whole złoty 0..999 999 999 in words; 0 gives " zero " (spaces kept, slips print it so).
QString slownie(qint64 n);

// "*JED*DWA*TRZ*ZŁ*CZT*PIE*GR*" for 123,45.
QString KwotaKodami(double kwota);

// Words line of transfer and cash slips: slownie(whole złoty) + ", " + grosze + "/100".
QString KwotaSlownie(double kwota);

// Grosze part of an amount: (amount × 100, rounded half to even) modulo 100.
int groszeKwoty(double kwota);

} // namespace core
