/*
 * Computes pixel rectangles for the bottom button rows from a width alone, without touching any
 * widget.
 */
#include "UkladOkna.h"

#include <cmath>

namespace lamivet {

QList<QRect> przyciskiDolne(int szerokosc, int wysokosc)
{
    constexpr int lewa = 4;
    // Width 1200 gives w = 186; the buttons start at 4, 189, 374, 559 and 744, and the last starts
    // at 929 and is 261 wide.
    const int w = int(std::nearbyint(szerokosc / 6.0)) - 14;
    QList<QRect> r;
    for (int i = 0; i < 5; ++i)
        r << QRect(lewa + i * (w - 1), 0, w, wysokosc);
    const int x = lewa + 5 * (w - 1);
    r << QRect(x, 0, szerokosc - 10 - x, wysokosc);
    return r;
}

PanelSerii panelSerii(int szerokosc)
{
    constexpr int wysokoscPrzycisku = 27, gora = 40, wiersz = 17;
    const int w = int(std::nearbyint(szerokosc / 4.0)) - 16;
    // The last button takes whatever the three others and 12 pixels leave, so it absorbs the
    // rounding.
    const int ostatni = szerokosc - 3 * w - 12;
    PanelSerii p;
    int x = szerokosc - 8 - ostatni;
    p.przyciski << QRect(x, gora, ostatni, wysokoscPrzycisku);
    for (int i = 0; i < 3; ++i) {
        x -= w - 1;
        p.przyciski.prepend(QRect(x, gora, w, wysokoscPrzycisku));
    }
    // The counts take the room right of the progress bar.
    const int lewa = p.przyciski[0].left();
    p.postep = QRect(lewa, 8, 2 * w - 3, 22);
    const int liczniki = p.postep.right() + 8;
    p.wybrani = QRect(liczniki, 2, szerokosc - 8 - liczniki, wiersz);
    p.arkusze = QRect(liczniki, 2 + wiersz, szerokosc - 8 - liczniki, wiersz);
    return p;
}

} // namespace lamivet
