#include "BlankietPrzelewu.h"

#include "KodPlatnosci.h"

#include "BlankietRysowany.h"
#include "BuforyPrzelewu.h"
#include "CzesciBlankietu.h"

#include <algorithm>

namespace velkora::druk {
namespace {

enum class Tresc { X, Pln, Kwota, Slowa };

// Part 1's labels, relative to the offsets; the marks and the amount move with the part's
// `znaki` shift, the words line with its `dane` shift.
struct Etykieta {
    int numer;
    int x, y;
    Tresc tresc;
};
constexpr Etykieta kEtykiety[] = {
    {109, 180, 115, Tresc::X},
    {113, 245, 115, Tresc::Pln},
    {101, 350, 115, Tresc::Kwota},
    {105, 40, 150, Tresc::Slowa},
};
// On cash payments the "X" stands over the P of the printed "W   P".
constexpr int kXWplaty = 203;

struct Blok {
    Bufor bufor;
    int x, y;
};
constexpr Blok kBloki[] = {{Bufor::A, 40, 25}, {Bufor::B, 40, 183}, {Bufor::C, 40, 248}};
// Copies are as wide as the buffer plus this.
constexpr int kZapasKopii = 10;

constexpr QPoint kData(590, 705);
constexpr QPoint kDataJednejCzesci(50, 275);

bool jednaCzesc(int druk)
{
    return druk == 5 || druk == 6;
}

} // namespace

bool jestBlankietemPrzelewu(int druk)
{
    return nalezy(druk, {1, 2, 5, 6, 22, 23, 25, 26});
}

bool jestPoleceniemPrzelewu(int druk)
{
    return nalezy(druk, {1, 22, 25});
}

std::array<bool, 4> drukowaneCzesci(const DaneWydruku& d)
{
    if (jednaCzesc(d.druk))
        return {true, false, false, false};
    if (jestBlankietemRysowanym(d.druk))
        return {true, true, true, true};
    std::array<bool, 4> czesci{};
    for (const CzescBlankietu& c : kCzesciBlankietu)
        czesci[c.numer - 1] = d.opcje[c.opcja - 1];
    return czesci;
}

void ulozBlankietPrzelewu(RaportOgolny& r, const DaneWydruku& d, const TekstyWydruku& t)
{
    const int szerokosc = std::clamp(d.program.szerokoscDruku, 401, 500);
    r.bufor(Bufor::A) = buforOdbiorcy(t.odbiorca, r.styl(), szerokosc);
    r.bufor(Bufor::B) = buforPlatnika(t.platnik, r.styl(), szerokosc);
    r.bufor(Bufor::C) = buforTytulu(t.tytul, r.styl(), szerokosc);

    const bool rysowany = jestBlankietemRysowanym(d.druk);
    const bool przelew = jestPoleceniemPrzelewu(d.druk);
    const auto tresc = [&](Tresc co) {
        switch (co) {
        case Tresc::X:
            return rysowany || d.opcje[0] ? QStringLiteral("X") : QString();
        case Tresc::Pln:
            return rysowany || d.opcje[1] ? QStringLiteral("PLN") : QString();
        case Tresc::Kwota:
            return t.kwota;
        case Tresc::Slowa:
            break;
        }
        return przelew ? t.platnika(Pole::Rachunek) : t.slowaKwoty;
    };

    // The date prints in part 4 when it is printed, or when no part is; a single-part form
    // keeps it in its own corner.
    QString data = d.data;
    const std::array<bool, 4> czesci = drukowaneCzesci(d);
    for (const CzescBlankietu& c : kCzesciBlankietu) {
        if (!czesci[c.numer - 1])
            continue;
        for (const Etykieta& e : kEtykiety) {
            const bool znak = e.tresc != Tresc::Slowa;
            const int x = e.tresc == Tresc::X && !przelew ? kXWplaty : e.x;
            const int numer = e.numer + c.krokEtykiet;
            r.ustawTekst(numer, tresc(e.tresc));
            r.umiesc(numer, QPoint(x, e.y) + (znak ? c.znaki : c.dane));
        }
        for (const Blok& b : kBloki)
            r.umiescKopie(b.bufor, c.numer, QPoint(b.x, b.y) + c.dane, szerokosc + kZapasKopii);
        if (!jednaCzesc(d.druk))
            data = c.numer == 4 ? d.data : QString();
    }
    r.ustawTekst(10, data);
    r.umiesc(10, jednaCzesc(d.druk) ? kDataJednejCzesci : kData);

    if (rysowany) {
        rysujBlankiet(r, d.druk);
        umiescKodPlatnosci(r, d, t);
    }
}

} // namespace velkora::druk
