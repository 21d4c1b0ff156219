/*
 * Turns placement indexes into geometry box texts and presets the envelope dialog from the
 * gathered print data.
 */
#include "DaneWydruku.h"

#include "TekstyWydruku.h"
#include "baza/KatalogDrukow.h"

#include <iterator>

namespace velkora::druk {

Geometria geometriaZIndeksow(int left, int top, int width, int height)
{
    // Margins shift by the zero index: with it at 500, as the header says, index 480 reads "-20".
    // Width and height pass unchanged.
    return {QString::number(left - baza::kIndeksZerowegoMarginesu),
            QString::number(top - baza::kIndeksZerowegoMarginesu), QString::number(width),
            QString::number(height)};
}

OpcjeKoperty opcjeKopertyPoczatkowe(const DaneWydruku& d)
{
    const TekstyWydruku t = tekstyWydruku(d);
    OpcjeKoperty k;
    // The pointer order matches options 1..7, so opcje[0] sets polecony and opcje[6] sets
    // priorytet; options 8..10 are not read here.
    bool* pola[] = {&k.polecony, &k.express, &k.pobranie, &k.parAvion,
                    &k.pm,       &k.umowa,   &k.priorytet};
    for (size_t i = 0; i < std::size(pola); ++i)
        *pola[i] = d.opcje[i];
    k.kwota = d.kwota;
    k.bank = t.platnika(Pole::Bank).left(64);
    k.rachunek = t.platnika(Pole::Rachunek).left(32);
    return k;
}

} // namespace velkora::druk
