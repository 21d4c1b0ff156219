#pragma once
// Where the main window's bottom buttons go at a given panel width.
#include <QList>
#include <QRect>

namespace lamivet {

// "&Podgląd" ... "&Edytor etykiet" each one sixth of the width less 14 (rounded), edge to edge
// with one pixel of overlap; "Koniec <Esc>" fills the rest up to 10 pixels from the right edge.
QList<QRect> przyciskiDolne(int szerokosc, int wysokosc);

} // namespace lamivet
