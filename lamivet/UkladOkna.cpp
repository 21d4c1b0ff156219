#include "UkladOkna.h"

#include <cmath>

namespace lamivet {

QList<QRect> przyciskiDolne(int szerokosc, int wysokosc)
{
    constexpr int lewa = 4;
    const int w = int(std::nearbyint(szerokosc / 6.0)) - 14;
    QList<QRect> r;
    for (int i = 0; i < 5; ++i)
        r << QRect(lewa + i * (w - 1), 0, w, wysokosc);
    const int x = lewa + 5 * (w - 1);
    r << QRect(x, 0, szerokosc - 10 - x, wysokosc);
    return r;
}

} // namespace lamivet
