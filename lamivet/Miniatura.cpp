/*
 * Turns a sheet type into the miniature's rectangles, one pixel per millimetre, shifted by the
 * panel's one-pixel frame. It refuses only non-numeric fields and a column count below 1, so a
 * sheet that leaves the page is still drawn for the editor to correct.
 */
#include "Miniatura.h"

#include "core/Formaty.h"

#include <algorithm>
#include <cmath>

namespace lamivet {

UkladMiniatury miniaturaPoczatkowa()
{
    return {0, {QRect(1, 1, 210, 297)}};
}

std::optional<int> liczbaCalkowita(const QString& tekst)
{
    bool ok = false;
    // Surrounding blanks are ignored: " 024 " gives 24, while "" or "2.5" gives std::nullopt.
    const int n = tekst.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

std::variant<UkladMiniatury, QString> ukladMiniatury(const TypArkusza& a)
{
    const auto ilosc = liczbaCalkowita(a.Ilosc_etykiet);
    const auto kolumny = liczbaCalkowita(a.Ilosc_kolumn);
    if (!ilosc || !kolumny)
        return QString::fromUtf8("Ilość etykiet i ilość kolumn typu „%1” muszą być liczbami "
                                 "całkowitymi. Proszę poprawić go w edytorze etykiet.")
            .arg(a.Nazwa);
    // The editor lets 0 columns through; the rows per column would divide by it.
    if (*kolumny <= 0)
        return QString::fromUtf8("Typ etykiety „%1” nie ma kolumn. Proszę poprawić ilość kolumn "
                                 "w edytorze etykiet.")
            .arg(a.Nazwa);
    // The height comes first here, unlike GraniceArkusza's order; calkowite indexes follow this
    // array.
    std::optional<double> mm[5];
    const QString* teksty[] = {&a.Wysokosc, &a.Szerokosc, &a.Gorny_margines, &a.Lewy_margines_1,
                               &a.Lewy_margines_2};
    for (int i = 0; i < 5; ++i) {
        mm[i] = core::parsujLiczbe(*teksty[i]);
        if (!mm[i])
            return QString::fromUtf8("Wymiary i marginesy typu „%1” muszą być liczbami. Proszę "
                                     "poprawić go w edytorze etykiet.")
                .arg(a.Nazwa);
    }
    // Held to ten pages' worth, so that no sum below overflows whatever the record holds.
    const auto calkowite = [&](int i) {
        // Fractions are cut off: 37.9 mm becomes a 37-pixel rectangle.
        return int(std::trunc(std::clamp(*mm[i], -3000.0, 3000.0)));
    };
    const int h = calkowite(0), w = calkowite(1);
    const int gora = calkowite(2), lewy1 = calkowite(3);
    const int lewy2 = calkowite(4);
    // A second margin of 0 packs the columns side by side at the label width. Otherwise the step
    // is the difference of the margins: 5 and 75 give 70.
    const int skok = lewy2 == 0 ? w : lewy2 - lewy1;
    // The rows come to 0 when there are fewer labels than columns; every position then stacks in
    // column 0 at row n-1.
    const int wiersze = *ilosc / *kolumny;

    UkladMiniatury u;
    u.ilosc = *ilosc;
    // Only the first 100 positions get rectangles, while ilosc keeps the full count; a zero or
    // negative count gives none.
    for (int n = 1; n <= std::min(*ilosc, kPozycji); ++n) {
        const int c = wiersze == 0 ? 0 : (n - 1) / wiersze;
        const int r = wiersze == 0 ? n - 1 : (n - 1) % wiersze;
        // Example: margins 10 and 5, label 70 x 37, 8 rows, step 70. Position 10 gives c = 1 and r
        // = 1, so QRect(76, 48, 70, 37).
        u.pozycje << QRect(lewy1 + 1 + c * skok, gora + 1 + r * h, w, h);
    }
    return u;
}

} // namespace lamivet
