#pragma once
// The miniature sheet: one pixel per millimetre, up to 100 positions numbered down the columns.
#include "Arkusze.h"

#include <QList>
#include <QRect>
#include <QString>
#include <variant>

namespace lamivet {

inline constexpr int kPozycji = 100;
// The sheet panel: A4 at one pixel per millimetre inside a one-pixel frame.
inline constexpr QSize kRozmiarArkusza(212, 299);

struct UkladMiniatury {
    int ilosc = 0;        // labels on the sheet
    QList<QRect> pozycje; // positions 1 ... min(ilosc, 100), in panel pixels
};

// Before any sheet type is applied: one white rectangle, the whole page.
UkladMiniatury miniaturaPoczatkowa();

// The layout of a sheet type, or the message why it has none (a count or column count that is
// not a whole number, sizes that are not numbers, no columns). The limits of a printable sheet
// are GraniceArkusza's: the miniature shows any sheet the editor is correcting.
std::variant<UkladMiniatury, QString> ukladMiniatury(const TypArkusza& a);

// A whole number as the sheet type's count fields hold it ("024" is 24).
std::optional<int> liczbaCalkowita(const QString& tekst);

} // namespace lamivet
