#pragma once
// The label page: A4 portrait without margins, 100 positions of five print lines each
// (QRLabel1 ... QRLabel500). Marking a position copies the sample's lines onto it as they are at
// that moment; printing takes the page as it stands.
#include "Arkusze.h"
#include "Probka.h"
#include "raport/Strona.h"

#include <array>
#include <optional>

namespace lamivet {

inline constexpr int kLiniiDruku = 500;
inline constexpr int kWysokoscLiniiDruku = 50;

// The sheet type in millimetres, as the page places positions from it.
struct GeometriaArkusza {
    double wysokosc = 0, szerokosc = 0, gora = 0, lewy1 = 0, lewy2 = 0;
    int naKolumne = 0; // Ilosc_etykiet div Ilosc_kolumn
};
// std::nullopt when a size is not a number or the counts not whole numbers (no columns too).
std::optional<GeometriaArkusza> geometria(const TypArkusza& a);

// Millimetres to layout units, exactly 96 / 25.4 per millimetre, halves to even.
int jednostki(double mm);

// Where position p (1-based) stands: the column (never past the 16th) and the row in it, and
// the corner of its first print line for shift s. Each position is computed from its
// millimetres once, so that rows far down the sheet do not collect rounding.
struct MiejscePozycji {
    int kolumna = 0, wiersz = 0;
    int lewa = 0, gora = 0;
};
MiejscePozycji miejscePozycji(const GeometriaArkusza& g, int p, int przesuniecie);

struct LiniaDruku {
    bool widoczna = false;
    QString tekst;
    FormatLinii format;
    int lewa = 0, gora = 0, szerokosc = 0;
    bool zawijanie = false;
};

// All 500 print lines exist as long as the page does and are only shown, hidden, filled and
// moved: a sheet of a long serial run is never built anew, and marking or clearing a position
// touches only its five lines.
class StronaEtykiet {
public:
    StronaEtykiet();

    // PrzygotowanieDoDruku: toggles position p. A marked one is cleared; otherwise it is marked
    // with the sample's five lines. Positions outside 1..100 are left alone. True when marked.
    bool PrzygotowanieDoDruku(int p, const GeometriaArkusza& g, const Probka& probka);
    void ClearDrukowanie();

    bool zaznaczona(int p) const { return p >= 1 && p <= kPozycjiStrony && zaznaczone_[p - 1]; }
    // QRLabel n, 1-based.
    const LiniaDruku& linia(int n) const { return linie_[n - 1]; }

    // The page model the renderer prints: one text item per print line, hidden ones included.
    const raport::Strona& strona() const { return strona_; }

    static constexpr int kPozycjiStrony = 100;

private:
    // Print line n (1-based) into its text item.
    void odswiez(int n);
    void wyczyscPozycje(int p);

    std::array<LiniaDruku, kLiniiDruku> linie_{};
    std::array<bool, kPozycjiStrony> zaznaczone_{};
    raport::Strona strona_;
};

} // namespace lamivet
