/*
 * Lays out the generic report of a form in a fixed order. przygotujRaport first sets up the paper,
 * style and offsets, fills the card labels and the address buffers. The form-specific placement
 * chosen by ukladDruku then runs, if there is one, and the mask is applied last. przesuniecia is
 * also used on its own by przesunStrone, for pages that are built whole.
 */
#include "UkladOgolny.h"

#include "AdresyFormatowane.h"
#include "BlankietPrzelewu.h"
#include "FormularzePocztowe.h"
#include "Koperty.h"
#include "Maski.h"
#include "UsRaport.h"
#include "core/Formaty.h"
#include "core/Komunikaty.h"

#include <algorithm>

namespace velkora::druk {
namespace {

// The text is trimmed before parsing; empty or non-numeric text gives no value.
std::optional<int> liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

QPointF przesuniecia(int druk, const Geometria& g)
{
    const auto lewy = liczba(g.lewy);
    const auto gorny = liczba(g.gorny);
    // If either margin box is not a number, both offsets drop to zero.
    if (!lewy || !gorny)
        return {0, 0};
    // Integer division truncates toward zero: 7 gives 3, -7 gives -3.
    const int h = *lewy / 2;
    const int v = *gorny / 2;
    // The slips lie landscape in the printer: their margins turn with them.
    if (jestBlankietemPrzelewu(druk) || jestFormularzemUs(druk))
        return QPointF(v, -h);
    // These forms swap the axes without negating: the same margins give (5, 3).
    if (nalezy(druk, {7, 8, 9, 15, 16, 17, 18}))
        return QPointF(v, h);
    return QPointF(h, v);
}

void przesunStrone(raport::Strona& s, const DaneWydruku& w)
{
    const QPointF o = przesuniecia(w.druk, w.geometria);
    for (raport::Element& e : s.elementy())
        e.przesun(o.x(), o.y());
}

raport::Strona papier(int druk, const Geometria& g)
{
    using O = QPageLayout::Orientation;
    // The checks run in order, and any form that appears in no list is printed on A4 portrait.
    if (nalezy(druk, {1, 2, 7, 8, 9, 15, 16, 17, 18, 22, 23, 25, 26}))
        return raport::Strona::a4(O::Landscape);
    if (nalezy(druk, {11, 12, 13, 19, 20}))
        return raport::Strona::a5(O::Landscape);
    if (nalezy(druk, {4, 5, 6, 31})) {
        const auto szerokosc = liczba(g.szerokosc);
        const auto wysokosc = liczba(g.wysokosc);
        // Both sizes are divided by 10 with truncation: 2100 by 2970 gives 210 by 297 mm, while a
        // value under 10 gives 0 and falls back to A4 landscape.
        if (szerokosc && wysokosc && *szerokosc / 10 > 0 && *wysokosc / 10 > 0)
            return raport::Strona::wymiaryMm(*szerokosc / 10, *wysokosc / 10);
        return raport::Strona::a4(O::Landscape);
    }
    return raport::Strona::a4(O::Portrait);
}

int rozmiarBazowy(int druk)
{
    // Only forms 15 and 16 use 12-point text; every other form uses 10 points.
    return druk == 15 || druk == 16 ? 12 : 10;
}

RaportOgolny przygotujRaport(const DaneWydruku& d, const TekstyWydruku& t)
{
    RaportOgolny r(papier(d.druk, d.geometria),
                   Styl{d.program.czcionka, d.program.kolor, rozmiarBazowy(d.druk)},
                   przesuniecia(d.druk, d.geometria));

    // Labels every form gets; its mask clears the ones it does not print.
    const struct {
        int numer;
        QString tresc;
    } stale[] = {
        {4, t.platnika(Pole::KodMiasto) + QStringLiteral("  ") + t.platnika(Pole::Ulica)},
        {5, t.platnika(Pole::Nazwa)},
        {6, t.platnika(Pole::KodMiasto)},
        {7, t.odbiorcy(Pole::KodMiasto)},
        {8, t.platnika(Pole::Telefon)},
        {9, t.odbiorcy(Pole::Telefon)},
        {117, t.platnika(Pole::Nip)},
        {118, t.odbiorcy(Pole::Nip)},
    };
    // These labels are set for every form, whatever its number.
    for (const auto& s : stale)
        r.ustawTekst(s.numer, s.tresc);
    // Only these forms receive the value in label 2 and the amount in label 101.
    if (nalezy(d.druk, {4, 5, 6, 9, 11, 12})) {
        r.ustawTekst(2, t.wartosc);
        r.ustawTekst(101, t.kwota);
    }

    if (nalezy(d.druk, {4, 7, 8, 10, 11, 12, 15, 16, 17, 18})) {
        // bezKodu is true only for forms 8 and 10, and it is passed to both address buffers.
        const bool bezKodu = d.druk == 8 || d.druk == 10;
        r.bufor(Bufor::A) = buforFormatowany(t.platnik, r.styl(), bezKodu);
        r.bufor(Bufor::B) = buforFormatowany(t.odbiorca, r.styl(), bezKodu);
        // Buffer C is only given centred alignment here; its content is not set in this function.
        r.bufor(Bufor::C).poziomo = raport::Poziomo::Srodek;
    }
    return r;
}

// The first matching family wins; a form in no family gets nullptr and therefore no placement of
// its own.
UkladDruku ukladDruku(int druk)
{
    if (jestKoperta(druk))
        return &ulozKoperte;
    if (jestFormularzPocztowy(druk))
        return &ulozFormularzPocztowy;
    if (jestBlankietemPrzelewu(druk))
        return &ulozBlankietPrzelewu;
    return nullptr;
}

raport::Strona ulozStrone(const DaneWydruku& d)
{
    const TekstyWydruku t = tekstyWydruku(d);
    RaportOgolny r = przygotujRaport(d, t);
    // When there is no placement, the page keeps only the shared labels and buffers from
    // przygotujRaport.
    if (const UkladDruku uklad = ukladDruku(d.druk))
        uklad(r, d, t);
    // The mask runs after the placement, so it applies to everything the placement added as well.
    nalozMaske(r, d.druk);
    return r.strona();
}

raport::Raport raportOgolny(const DaneWydruku& d)
{
    // The report has exactly one page.
    raport::Raport r{core::tytulAplikacji(), {}};
    r.strony.push_back(ulozStrone(d));
    return r;
}

} // namespace velkora::druk
