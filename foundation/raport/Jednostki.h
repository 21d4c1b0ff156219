#pragma once
// Layout units: 1/96 inch, the unit of every position and size on a page. All conversions
// from paper measures live here so a millimetre layout converts in one place.
#include <QRectF>

namespace raport {

inline constexpr double jednostekNaCal = 96.0;
inline constexpr double mmNaCal = 25.4;
inline constexpr double punktowNaCal = 72.0;

constexpr double zMm(double mm)
{
    return mm * jednostekNaCal / mmNaCal;
}
constexpr double naMm(double jednostki)
{
    return jednostki * mmNaCal / jednostekNaCal;
}
constexpr double zPunktow(double pt)
{
    return pt * jednostekNaCal / punktowNaCal;
}
constexpr double naPunkty(double jednostki)
{
    return jednostki * punktowNaCal / jednostekNaCal;
}

// A box given in millimetres from the sheet's top left corner.
inline QRectF prostokatMm(double x, double y, double szerokosc, double wysokosc)
{
    return {zMm(x), zMm(y), zMm(szerokosc), zMm(wysokosc)};
}

} // namespace raport
