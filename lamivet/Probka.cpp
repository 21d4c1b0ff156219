/*
 * Converts colours and sizes for the sample and lays its lines out. WymiaryEtykiet places the
 * sample and sets each line's width. Kerning stacks the visible lines downward from the shift,
 * measuring each text to choose one row or two. FontRewrite stores a line's format and record
 * texts, then re-runs Kerning so the heights follow the new font.
 */
#include "Probka.h"

#include "raport/UkladTekstu.h"

#include <algorithm>
#include <cmath>

namespace lamivet {

QColor kolorQt(qint32 kolor)
{
    if (kolor < 0)
        return Qt::black; // the window text colour of a printed label
    const quint32 k = quint32(kolor);
    // Red is the low byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. Every negative
    // (system) colour shows as black.
    return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
}

qint32 kolorZapisu(const QColor& kolor)
{
    // Alpha is dropped, and a system colour shown as black is stored back as 0.
    return qint32(quint32(kolor.red()) | (quint32(kolor.green()) << 8) |
                  (quint32(kolor.blue()) << 16));
}

ZapisFormatu zapisPoczatkowy()
{
    ZapisFormatu z;
    for (int i = 0; i < 10; ++i)
        z[i] = QStringLiteral("Label%1").arg(61 + i);
    return z;
}

const QList<int>& rozmiaryCzcionek()
{
    static const QList<int> r = {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20, 22,
                                 24, 26, 28, 30, 32, 34, 36, 38, 40, 44, 48, 52, 56, 60};
    return r;
}

QSize wymiaryProbki(double szerokoscMm, double wysokoscMm)
{
    // Sheets within their limits are far smaller; this keeps any other value from overflowing.
    const auto mm = [](double v) { return int(std::nearbyint(std::clamp(v, 0.0, 1000.0))); };
    // Width uses 3.8 and height 3.3 pixels per millimetre, rounded down by integer division: 70 x
    // 37 mm gives 266 x 1221 / 10 = 122.
    const int w = mm(szerokoscMm) * 38 / 10;
    const int h = mm(wysokoscMm) * 33 / 10;
    return {w, h};
}

int wysokoscCzcionki(int punkty)
{
    // 10 points gives 13.33, rounded to 13; the clamp keeps size 0 or a huge value from leaving
    // 1..kNajwiekszyRozmiar.
    return int(std::nearbyint(std::clamp(punkty, 1, kNajwiekszyRozmiar) * 96.0 / 72.0));
}

double szerokoscTekstu(const FormatLinii& format, const QString& tekst)
{
    raport::Tekst t;
    t.tresc = tekst;
    t.czcionka.rodzina = format.czcionka;
    t.czcionka.punkty = format.punkty;
    t.czcionka.pogrubiona = format.pogrubiona;
    t.czcionka.kursywa = format.kursywa;
    // Laid out in layout units, which are pixels at 96 dpi.
    return raport::UkladTekstu(t, 0, false).rozmiar().width();
}

void Probka::WymiaryEtykiet(QSize rozmiar, QPoint polozenie)
{
    wzor = QRect(polozenie, rozmiar);
    for (int j = 0; j < kLinii; ++j) {
        // Switched-off lines are not hidden here; Kerning does that.
        if (wlaczone[j])
            linie[j].widoczna = true;
        linie[j].szerokosc = wzor.width() - 2;
        linie[j].lewa = wzor.left() + 1;
    }
}

void Probka::Kerning(const MiaraTekstu& miara)
{
    // Lines start 4 pixels above the sample's top plus the clamped shift.
    int y = std::clamp(przesuniecie, -kNajwiekszePrzesuniecie, kNajwiekszePrzesuniecie) +
            wzor.top() - 4;
    for (int j = 0; j < kLinii; ++j) {
        LiniaPodgladu& l = linie[j];
        if (!wlaczone[j]) {
            l.widoczna = false;
            continue;
        }
        l.widoczna = true;
        l.gora = y;
        const int p = wysokoscCzcionki(l.format.punkty);
        // A text wider than the sample less 2 takes two rows. At 10 points (p = 13) a line is 21
        // high, or 36 with two rows.
        const bool dwaWiersze = miara(l.format, l.tekst) > wzor.width() - 2;
        l.wysokosc = dwaWiersze ? 10 + 2 * p : 8 + p;
        y += l.wysokosc;
    }
}

void Probka::FontRewrite(int n, const FormatLinii& panel, int indeksCzcionki, int indeksRozmiaru,
                         std::optional<Wyrownanie> przycisk, const MiaraTekstu& miara)
{
    linie[n].format = panel;
    if (przycisk)
        linie[n].format.wyrownanie = *przycisk;
    ZapisFormatu& z = zapisy[n];
    const auto flaga = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    z[0] = QString::number(indeksCzcionki);
    z[1] = QString::number(indeksRozmiaru);
    z[2] = QString::number(panel.kolor);
    z[3] = flaga(panel.pogrubiona);
    z[4] = flaga(panel.kursywa);
    z[5] = flaga(panel.podkreslona);
    z[6] = flaga(panel.przekreslona);
    // Codes: 1 left, 3 right, 2 centre, and 0 with no button down, in which case the format keeps
    // the panel's alignment.
    z[7] = !przycisk                        ? QStringLiteral("0")
           : *przycisk == Wyrownanie::Lewo  ? QStringLiteral("1")
           : *przycisk == Wyrownanie::Prawo ? QStringLiteral("3")
                                            : QStringLiteral("2");
    // A new size or style changes the row heights, so the lines are stacked again.
    Kerning(miara);
}

} // namespace lamivet
