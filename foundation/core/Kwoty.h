#pragma once
// Amounts in Polish words and in the three-letter digit code of ZUS and tax-office slips.
#include <QString>
#include <optional>

namespace core {

// The largest amount the words can say; slips, the book and the words stop there.
inline constexpr double kNajwiekszaKwota = 999999999.99;

// An amount a slip may carry: not negative, not past kNajwiekszaKwota once rounded to grosze.
bool kwotaWZakresie(double kwota);

// An amount typed into a money field: a number with at most two decimals (comma or point) that
// kwotaWZakresie accepts. "1.000", a thousand as many write it, and "12,345" are refused rather
// than read as 1,00 or rounded unseen.
std::optional<double> parsujKwote(const QString& tekst);

// The amount text of a slip field ("12,5" gives "12,50"), only for a number kwotaWZakresie
// accepts as shown; nothing for other text.
std::optional<QString> kwotaBlankietu(const QString& tekst);

// The conversions below are total. Outside the range they give an empty text: a slip with no
// words is visibly incomplete, while the words of another amount (a lost sign, lost digits)
// would be read and paid.

// Whole złoty 0..999 999 999 in words; 0 gives " zero " (spaces kept, slips print it so).
// Empty for any other n.
QString slownie(qint64 n);

// "*JED*DWA*TRZ*ZŁ*CZT*PIE*GR*" for 123,45; empty outside kwotaWZakresie.
QString KwotaKodami(double kwota);

// Words line of transfer and cash slips: slownie(whole złoty) + ", " + grosze + "/100";
// empty outside kwotaWZakresie.
QString KwotaSlownie(double kwota);

// Grosze part of an amount: (amount × 100, rounded half to even) modulo 100; 0 outside
// kwotaWZakresie.
int groszeKwoty(double kwota);

} // namespace core
