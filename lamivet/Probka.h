#pragma once
// The label sample: the format of each of the five lines, their record texts, the sample's size
// and the vertical layout of its lines (Kerning). Sizes are sample pixels, measured at 96 dots
// per inch whatever the screen, so that the same scheme prints the same labels everywhere; the
// label page takes heights and widths over as layout units.
#include "Arkusze.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

namespace lamivet {

// Sizes are kept within 1..kNajwiekszyRozmiar points: a font of 100 000 points would make
// every layout take minutes.
inline constexpr int kNajwiekszyRozmiar = 999;
// A shift moves the labels by at most the height of the A4 page in layout units: more would move
// every label off the sheet, and sums of the position would overflow.
inline constexpr int kNajwiekszePrzesuniecie = 1123;

inline constexpr int kLinii = 5;

enum class Wyrownanie { Lewo, Srodek, Prawo };

// A colour as schemes store it: red, green, blue in the low bytes; system colours negative
// with their index in the low byte. The normal window text colour is the start value.
inline constexpr qint32 kKolorTekstuOkna = qint32(0xFF000008u);
QColor kolorQt(qint32 kolor);
qint32 kolorZapisu(const QColor& kolor);

struct FormatLinii {
    QString czcionka = QStringLiteral("Arial");
    int punkty = 11;
    qint32 kolor = kKolorTekstuOkna;
    bool pogrubiona = false, kursywa = false, podkreslona = false, przekreslona = false;
    Wyrownanie wyrownanie = Wyrownanie::Srodek;
    bool operator==(const FormatLinii&) const = default;
};

struct LiniaPodgladu {
    QString tekst;
    FormatLinii format;
    bool widoczna = true;
    int gora = 0;
    int wysokosc = 17; // before it was ever laid out
    int lewa = 0;
    int szerokosc = 0;
};

// The ten texts of a line's format record, the placeholders until it is formatted or loaded.
using ZapisFormatu = std::array<QString, 10>;
ZapisFormatu zapisPoczatkowy();

// The sizes of the font list: 29 entries, the fourth 8 points.
const QList<int>& rozmiaryCzcionek();

// Height and width of the sample for a sheet type: 70 x 37 mm gives 266 x 122.
QSize wymiaryProbki(double szerokoscMm, double wysokoscMm);

// The height in pixels at 96 dpi of a font of that size (13 for 10 points).
int wysokoscCzcionki(int punkty);
// The natural width at 96 dpi of a text in a line's font, size and style: a bold line is wider
// than the same text in regular style, and it prints bold.
using MiaraTekstu = std::function<double(const FormatLinii& format, const QString&)>;
double szerokoscTekstu(const FormatLinii& format, const QString& tekst);

// The state of the sample and of the five lines' formats.
struct Probka {
    std::array<LiniaPodgladu, kLinii> linie;
    std::array<ZapisFormatu, kLinii> zapisy{zapisPoczatkowy(), zapisPoczatkowy(), zapisPoczatkowy(),
                                            zapisPoczatkowy(), zapisPoczatkowy()};
    // The switches: lines 2, 3 and 4 on at start.
    std::array<bool, kLinii> wlaczone{false, true, true, true, false};
    // The switches as a scheme records them: "1"/"0" after a switch, placeholders before.
    std::array<QString, kLinii> flagi{QStringLiteral("Label111"), QStringLiteral("Label112"),
                                      QStringLiteral("Label113"), QStringLiteral("Label114"),
                                      QStringLiteral("Label115")};
    QRect wzor;           // the sample rectangle
    int przesuniecie = 1; // the shift, "Przesunięcie góra-dół"; never more than a page

    // WymiaryEtykiet: the sample sized for the sheet type, switched-on lines shown, every line
    // as wide as the sample less 2 and one pixel in from its left edge.
    void WymiaryEtykiet(QSize rozmiar, QPoint polozenie = {});
    // Kerning: switched-off lines hidden and taking no room; the others stacked from the shift,
    // one row (8 + p) or two (10 + 2p) high.
    void Kerning(const MiaraTekstu& miara = szerokoscTekstu);
    // FontRewrite: line n (0-based) takes the panel's format, and its record the list indexes,
    // the colour, the four style flags and the alignment code ("0" when no button is down).
    void FontRewrite(int n, const FormatLinii& panel, int indeksCzcionki, int indeksRozmiaru,
                     std::optional<Wyrownanie> przycisk,
                     const MiaraTekstu& miara = szerokoscTekstu);
};

} // namespace lamivet
