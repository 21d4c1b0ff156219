/*
 * Turns a sheet type's text fields into millimetre geometry, places each page position from it,
 * and keeps the page's text items in step with the print lines. PrzygotowanieDoDruku asks
 * miejscePozycji for a position's corner, copies the sample's lines into linie_ and calls odswiez,
 * which mirrors each changed LiniaDruku into its raport::Element. Position p owns print lines
 * (p−1)*kLinii+1 to p*kLinii. zaznaczone_ records which positions are filled, so the toggle and
 * ClearDrukowanie touch only those.
 */
#include "StronaEtykiet.h"

#include "Miniatura.h"
#include "core/Formaty.h"
#include "raport/Jednostki.h"

#include <algorithm>
#include <cmath>

namespace lamivet {

std::optional<GeometriaArkusza> geometria(const TypArkusza& a)
{
    const auto ilosc = liczbaCalkowita(a.Ilosc_etykiet);
    const auto kolumny = liczbaCalkowita(a.Ilosc_kolumn);
    // A missing or non-positive column count fails here, so the division below never divides by
    // zero.
    if (!ilosc || !kolumny || *kolumny <= 0)
        return std::nullopt;
    GeometriaArkusza g;
    // The two arrays pair each target with its text by index; one unparsable size rejects the
    // whole sheet.
    double* cel[] = {&g.wysokosc, &g.szerokosc, &g.gora, &g.lewy1, &g.lewy2};
    const QString* teksty[] = {&a.Wysokosc, &a.Szerokosc, &a.Gorny_margines, &a.Lewy_margines_1,
                               &a.Lewy_margines_2};
    for (int i = 0; i < 5; ++i) {
        const auto w = core::parsujLiczbe(*teksty[i]);
        if (!w)
            return std::nullopt;
        *cel[i] = *w;
    }
    // Integer division: 21 labels in 2 columns give 10 per column, and position 21 then lands in a
    // third column at row 0.
    g.naKolumne = *ilosc / *kolumny;
    return g;
}

// With 96 / 25.4 units per millimetre, 10 mm gives 37.8 units, which rounds to 38.
int jednostki(double mm)
{
    // Printable sheets lie within the page; any other value is held where no int overflows.
    return int(
        std::nearbyint(std::clamp(mm, -1e5, 1e5) * raport::jednostekNaCal / raport::mmNaCal));
}

MiejscePozycji miejscePozycji(const GeometriaArkusza& g, int p, int przesuniecie)
{
    // i is 0-based: with 10 per column, position 13 has i = 12, column 1, row 2.
    const int i = p - 1;
    MiejscePozycji m;
    // A 16th column collects every later position; with no full column all of them land there.
    m.kolumna = g.naKolumne > 0 ? std::min(i / g.naKolumne, 15) : 15;
    m.wiersz = i - m.kolumna * g.naKolumne;
    // Columns past the second keep stepping by lewy2 − lewy1 from the first column.
    m.lewa = jednostki(g.lewy1 + m.kolumna * (g.lewy2 - g.lewy1));
    const double k = raport::jednostekNaCal / raport::mmNaCal;
    const int s = std::clamp(przesuniecie, -kNajwiekszePrzesuniecie, kNajwiekszePrzesuniecie);
    // The clamped shift is added as s itself plus s divided by the units-per-millimetre factor,
    // rounded, after a fixed 6: s = 10 adds 10 + round(2.65) = 13.
    m.gora = 6 + jednostki(g.gora + m.wiersz * g.wysokosc) + int(std::nearbyint(s / k)) + s;
    return m;
}

StronaEtykiet::StronaEtykiet() : strona_(raport::Strona::a4())
{
    // Items are added in order, so element n−1 of strona_ is print line n, which odswiez relies
    // on.
    for (int n = 1; n <= kLiniiDruku; ++n) {
        raport::Tekst t;
        t.przytnij = true;
        raport::Element e{QStringLiteral("QRLabel%1").arg(n), t};
        e.widoczny = false;
        strona_.dodaj(std::move(e));
    }
}

void StronaEtykiet::odswiez(int n)
{
    // Requires n in 1..kLiniiDruku; both arrays are indexed by n − 1.
    const LiniaDruku& l = linie_[size_t(n - 1)];
    raport::Element& e = strona_.elementy()[size_t(n - 1)];
    e.widoczny = l.widoczna;
    // std::get throws if the element holds another alternative; the constructor only ever stores
    // Tekst here.
    raport::Tekst& t = std::get<raport::Tekst>(e.dane);
    t.ramka = QRectF(l.lewa, l.gora, l.szerokosc, kWysokoscLiniiDruku);
    t.tresc = l.tekst;
    t.czcionka.rodzina = l.format.czcionka;
    t.czcionka.punkty = l.format.punkty;
    t.czcionka.pogrubiona = l.format.pogrubiona;
    t.czcionka.kursywa = l.format.kursywa;
    t.czcionka.podkreslona = l.format.podkreslona;
    t.czcionka.przekreslona = l.format.przekreslona;
    t.kolor = kolorQt(l.format.kolor);
    // Every alignment other than left or right prints centred.
    t.poziomo = l.format.wyrownanie == Wyrownanie::Lewo    ? raport::Poziomo::Lewo
                : l.format.wyrownanie == Wyrownanie::Prawo ? raport::Poziomo::Prawo
                                                           : raport::Poziomo::Srodek;
    t.zawijanie = l.zawijanie;
}

void StronaEtykiet::wyczyscPozycje(int p)
{
    zaznaczone_[size_t(p - 1)] = false;
    for (int n = (p - 1) * kLinii + 1; n <= p * kLinii; ++n) {
        // The default LiniaDruku is hidden and empty, and odswiez carries that into the page item.
        linie_[size_t(n - 1)] = LiniaDruku{};
        odswiez(n);
    }
}

bool StronaEtykiet::PrzygotowanieDoDruku(int p, const GeometriaArkusza& g, const Probka& probka)
{
    if (p < 1 || p > kPozycjiStrony)
        return false;
    // A second press on a marked position empties it instead of copying the sample again.
    if (zaznaczone_[size_t(p - 1)]) {
        wyczyscPozycje(p);
        return false;
    }
    zaznaczone_[size_t(p - 1)] = true;
    const MiejscePozycji m = miejscePozycji(g, p, probka.przesuniecie);
    int gora = m.gora;
    for (int j = 0; j < kLinii; ++j) {
        const LiniaPodgladu& z = probka.linie[j];
        // A switched-off line has an empty text (line 2 may carry the heading) but keeps its room.
        const int n = (p - 1) * kLinii + j + 1;
        linie_[size_t(n - 1)] = {true, z.tekst, z.format, m.lewa, gora, z.szerokosc, true};
        odswiez(n);
        // Lines stack downward by each preview line's own height plus 2, so a tall line pushes the
        // ones below it.
        gora += z.wysokosc + 2;
    }
    return true;
}

void StronaEtykiet::ClearDrukowanie()
{
    // Only marked positions have lines to clear.
    for (int p = 1; p <= kPozycjiStrony; ++p)
        if (zaznaczone_[size_t(p - 1)])
            wyczyscPozycje(p);
}

} // namespace lamivet
