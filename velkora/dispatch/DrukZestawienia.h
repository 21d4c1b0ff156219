#pragma once
// The printed transfer summary: one A4 sheet with two identical copies of the collective
// transfer order side by side, in layout units (raport/Jednostki.h).
#include "Zestawienie.h"
#include "raport/Raport.h"

#include <QColor>
#include <QDate>

namespace velkora::ksiazka {

// The sheet's margins and the right copy's offset, in mm.
inline constexpr double kMarginesZestawienia = 10.0;
inline constexpr double kPrzesuniecieKopii = 99.5;

struct DaneZestawienia {
    QDate data;               // the printed date
    QString rachunekNadawcy;  // the sender card's "Nr rachunku"
    QColor kolor = Qt::black; // the report font colour of the advanced settings
};

// The two columns of one copy, one text line each.
QStringList linieRachunkow(const Zestawienie& z);
QStringList linieKwot(const Zestawienie& z);

// Items are named "<element>_L" and "<element>_P" for the left and right copy.
raport::Strona stronaZestawienia(const Zestawienie& z, const DaneZestawienia& d);
raport::Raport raportZestawienia(const Zestawienie& z, const DaneZestawienia& d,
                                 const QString& tytul);

} // namespace velkora::ksiazka
