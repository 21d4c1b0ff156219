#pragma once
// Where the bottom buttons of the main window and of the serial dialog go at a given width.
#include <QList>
#include <QRect>

namespace lamivet {

// "&Podgląd" ... "&Edytor etykiet" each one sixth of the width less 14 (rounded), edge to edge
// with one pixel of overlap; "Koniec <Esc>" fills the rest up to 10 pixels from the right edge.
QList<QRect> przyciskiDolne(int szerokosc, int wysokosc);

// The serial dialog's bottom panel: the four buttons ("&Odznacz wszystkie", "&Wszystkie",
// "&Drukowanie seryjne", "Powrót <Esc>"), the two counts and the progress bar.
struct PanelSerii {
    QList<QRect> przyciski;
    QRect wybrani, arkusze, postep;
};
// The first three buttons each a quarter of the width less 16 (rounded); "Powrót <Esc>" the
// rest less 12, 8 pixels from the right edge, the others to its left, each overlapping its
// right neighbour by one pixel; the counts right-aligned 8 pixels from the right edge; the
// progress bar as wide as two buttons less 3.
PanelSerii panelSerii(int szerokosc);
constexpr int kWysokoscPaneluSerii = 72;

} // namespace lamivet
