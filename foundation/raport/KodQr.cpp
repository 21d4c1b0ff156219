#include "KodQr.h"

#include <memory>
#include <qrencode.h>

namespace raport {

std::vector<Element> kodQr(const QString& nazwa, const QByteArray& dane, QPointF rog, double bok)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeData(int(dane.size()), reinterpret_cast<const unsigned char*>(dane.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!kod)
        return {};
    constexpr int kCisza = 4; // modules of quiet zone on each side, as the standard asks
    const int n = kod->width;
    const double modul = bok / (n + 2 * kCisza);
    std::vector<Element> elementy;
    elementy.push_back(
        {nazwa, Prostokat{QRectF(rog, QSizeF(bok, bok)), Pioro{.szerokosc = 0}, Qt::white}});
    const QPointF poczatek = rog + QPointF(kCisza * modul, kCisza * modul);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n;) {
            if (!(kod->data[y * n + x] & 1)) {
                ++x;
                continue;
            }
            const int od = x;
            while (x < n && (kod->data[y * n + x] & 1))
                ++x;
            // A hair wider and taller than its modules, so neighbouring runs meet without seams.
            const QRectF r(poczatek.x() + od * modul, poczatek.y() + y * modul,
                           (x - od) * modul + 0.05, modul + 0.05);
            elementy.push_back({nazwa, Prostokat{r, Pioro{.szerokosc = 0}, Qt::black}});
        }
    }
    return elementy;
}

} // namespace raport
