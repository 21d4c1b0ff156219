/*
 * Checks a sheet type's text fields against what the label page can print on A4. powod parses the
 * label count, the column count and the five dimensions, then walks every label position in column
 * order. It returns the first reason the sheet fails, or an empty string when it fits.
 * odmowaArkusza wraps a non-empty reason into the user's message with the sheet's name, so callers
 * get std::nullopt for a printable sheet.
 */
#include "GraniceArkusza.h"

#include "Miniatura.h"
#include "core/Formaty.h"

#include <algorithm>
#include <cmath>

namespace lamivet {
namespace {

// The reason, without the sheet's name; empty when it fits.
QString powod(const TypArkusza& a)
{
    // The count is capped at kPozycji (100), the number of positions the miniature and the page
    // can hold.
    const auto ilosc = liczbaCalkowita(a.Ilosc_etykiet);
    if (!ilosc || *ilosc < 1 || *ilosc > kPozycji)
        return QString::fromUtf8("ilość etykiet musi być liczbą całkowitą od 1 do %1")
            .arg(kPozycji);
    const auto kolumny = liczbaCalkowita(a.Ilosc_kolumn);
    // Keeping the columns at or below the count makes naKolumne at least 1, so the division in the
    // position loop below never divides by zero.
    if (!kolumny || *kolumny < 1 || *kolumny > *ilosc)
        return QString::fromUtf8("ilość kolumn musi być liczbą całkowitą od 1 do ilości etykiet");
    double mm[5];
    const QString* teksty[] = {&a.Szerokosc, &a.Wysokosc, &a.Gorny_margines, &a.Lewy_margines_1,
                               &a.Lewy_margines_2};
    for (int i = 0; i < 5; ++i) {
        const auto w = core::parsujLiczbe(*teksty[i]);
        if (!w || !std::isfinite(*w))
            return QString::fromUtf8("wymiary i marginesy muszą być liczbami");
        mm[i] = *w;
    }
    const auto [szerokosc, wysokosc, gora, lewy1, lewy2] = mm;
    if (szerokosc <= 0 || wysokosc <= 0)
        return QString::fromUtf8("szerokość i wysokość etykiety muszą być większe od zera");
    if (gora < 0 || lewy1 < 0 || lewy2 < 0)
        return QString::fromUtf8("marginesy nie mogą być ujemne");
    // Each position where the page puts it: down the columns, the last column taking the rest.
    constexpr double kTolerancja = 0.005;
    // Example: 24 labels in 3 columns gives 8 per column, and label 11 (i = 10) lands in column 1,
    // row 2.
    const int naKolumne = *ilosc / *kolumny;
    for (int i = 0; i < *ilosc; ++i) {
        const int kolumna = std::min(i / naKolumne, 15);
        const int wiersz = i - kolumna * naKolumne;
        // Lewy_margines_2 is the left edge of the second column, so each column steps by the
        // difference of the two margins: with 5 and 75, column 2 starts at 145 mm.
        const double lewa = lewy1 + kolumna * (lewy2 - lewy1);
        const double gorna = gora + wiersz * wysokosc;
        // The 0.005 mm tolerance absorbs rounding in decimal input, so a label ending exactly at
        // 210 or 297 mm passes. The top needs no lower check because gora is already non-negative,
        // but a second margin below the first can push later columns left of the page.
        if (lewa < -kTolerancja || lewa + szerokosc > kSzerokoscA4 + kTolerancja ||
            gorna + wysokosc > kWysokoscA4 + kTolerancja)
            return QString::fromUtf8("etykieta nr %1 wychodzi poza stronę A4 (210 x 297 mm)")
                .arg(i + 1);
    }
    return {};
}

} // namespace

std::optional<QString> odmowaArkusza(const TypArkusza& a)
{
    // An empty reason is the only sign that the sheet fits.
    const QString p = powod(a);
    if (p.isEmpty())
        return std::nullopt;
    return QString::fromUtf8("Typu etykiety „%1” nie można wydrukować: %2. Proszę poprawić go w "
                             "edytorze etykiet.")
        .arg(a.Nazwa, p);
}

} // namespace lamivet
