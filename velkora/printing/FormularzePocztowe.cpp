/*
 * Lays out the postal forms that share the generic report. A static table describes, per form
 * number, whether address buffers are rebuilt as plain text, where copies of buffers A, B and C
 * go, and which labels are placed where, with what content and size. ulozFormularzPocztowy finds
 * the row and refills the buffers when the row asks for it. It then fills or empties the account
 * buffer, places the copies, and places each label, with paired labels exchanging positions under
 * option 1. Forms missing from the table are left as the common steps made them.
 */
#include "FormularzePocztowe.h"

#include "AdresyFormatowane.h"

#include <algorithm>
#include <vector>

namespace velkora::druk {
namespace {

// What a label receives from the table; Bez keeps what the common steps gave it.
enum class Tresc { Bez, Kwota, Slowa, Wartosc, SlowaWartosci, Tytul, KwotaISlowa };

// A label's size: the style's, the base size plus a difference, or fixed points.
struct Rozmiar {
    // Styl leaves the label's size alone, Bazowy adds wartosc to the style's base size, and Punkty
    // sets wartosc as points.
    enum Rodzaj { Styl, Bazowy, Punkty } rodzaj = Styl;
    int wartosc = 0;
};
// bazowy(-1) puts a label one point below the base size.
constexpr Rozmiar bazowy(int roznica = 0)
{
    return {Rozmiar::Bazowy, roznica};
}
constexpr Rozmiar pt(int punkty)
{
    return {Rozmiar::Punkty, punkty};
}

// A label at (x, y); with a width and height it is a fixed box its text wraps in.
struct Etykieta {
    int numer;
    int x, y;
    // A width of 0 places the label at its point only, without a box to wrap in.
    int szerokosc = 0, wysokosc = 0;
    Tresc tresc = Tresc::Bez;
    Rozmiar rozmiar = {};
};

// Copies of a buffer are numbered in the order they appear.
struct Kopia {
    Bufor bufor;
    // The position and width handed to umiescKopie for this copy.
    int x, y, szerokosc;
};

enum class Adresy { Formatowane, Zwykle };
// Buffer C of forms 19-21: one account line when the amount is not zero, otherwise the amount
// label is emptied.
enum class RachunekC { Brak, Odbiorcy, Platnika };

struct Formularz {
    // Every number in the list shares this row, as 19 and 20 do.
    std::vector<int> druki;
    Adresy adresy;
    // With a base size of 10, -1 gives plain buffers 9 points.
    int zwykleWzgledem = 0; // plain buffers: size relative to the base size
    std::vector<Kopia> kopie;
    std::vector<Etykieta> etykiety;
    RachunekC rachunek = RachunekC::Brak;
    // Label pairs that exchange places with option 1 ticked.
    std::vector<std::pair<int, int>> zamianyOpcji1 = {};
};

using B = Bufor;
using T = Tresc;

const std::vector<Formularz>& formularze()
{
    // Built once on the first call; znajdzFormularz uses the first row that lists a number.
    static const std::vector<Formularz> f = {
        {{4},
         Adresy::Formatowane,
         0,
         {{B::A, 10, 85, 220}, {B::B, 260, 240, 220}},
         {{8, 120, 65},
          {9, 370, 220},
          {2, 50, 185},
          {106, 20, 205, 200, 55, T::SlowaWartosci, pt(8)},
          {101, 330, 165},
          {105, 280, 185, 200, 55, T::Slowa, pt(8)}},
         RachunekC::Brak,
         {{2, 101}, {106, 105}}},
        {{7},
         Adresy::Zwykle,
         -1,
         {{B::A, 30, 50, 250}, {B::A, 370, 55, 175}, {B::B, 30, 200, 240}, {B::B, 370, 190, 175}},
         {{101, 160, 135, 0, 0, T::Kwota, bazowy()},
          {102, 400, 152, 0, 0, T::Kwota, bazowy()},
          {103, 600, 165, 0, 0, T::Kwota, bazowy()},
          {105, 50, 160, 260, 120, T::Slowa, pt(8)}}},
        {{8},
         Adresy::Zwykle,
         -1,
         {{B::A, 30, 50, 250},
          {B::A, 370, 55, 175},
          {B::A, 580, 75, 175},
          {B::B, 30, 200, 240},
          {B::B, 370, 190, 175},
          {B::B, 580, 190, 175}},
         {{101, 160, 135, 0, 0, T::Kwota, bazowy()},
          {102, 400, 152, 0, 0, T::Kwota, bazowy()},
          {103, 600, 165, 0, 0, T::Kwota, bazowy()},
          {105, 50, 160, 260, 120, T::Slowa, pt(8)}}},
        {{9},
         Adresy::Zwykle,
         -1,
         {{B::A, 100, 335, 220},
          {B::A, 880, 150, 200},
          {B::B, 100, 405, 220},
          {B::B, 420, 295, 200},
          {B::B, 880, 335, 200}},
         {{101, 150, 255, 0, 0, T::Kwota, bazowy()},
          {103, 950, 250, 0, 0, T::Kwota, bazowy()},
          {3, 470, 355, 370, 40, T::Tytul, bazowy(-1)},
          {4, 420, 395, 430, 30, T::Bez, bazowy(-1)},
          {5, 420, 215, 430, 30, T::Bez, bazowy(-1)},
          {105, 100, 290, 200, 55, T::Slowa, pt(8)},
          {106, 420, 250, 400, 55, T::KwotaISlowa, bazowy(-1)},
          {107, 920, 270, 180, 70, T::Slowa, pt(8)}}},
        {{10}, Adresy::Formatowane, 0, {{B::A, 170, 160, 350}}, {{6, 300, 270}}},
        {{11},
         Adresy::Formatowane,
         0,
         {{B::A, 60, 77, 270}, {B::B, 360, 190, 300}},
         {{3, 500, 165, 180, 50, T::Tytul, pt(7)},
          {8, 200, 45},
          {9, 490, 140},
          {2, 120, 365},
          {101, 120, 385}}},
        {{12},
         Adresy::Formatowane,
         0,
         {{B::A, 40, 85, 220}, {B::B, 300, 305, 260}},
         {{8, 150, 70}, {9, 430, 290}, {2, 125, 200}, {101, 125, 230}}},
        {{13},
         Adresy::Zwykle,
         -1,
         {{B::A, 90, 90, 250}, {B::B, 90, 175, 250}},
         {{3, 90, 260, 250, 40, T::Tytul, bazowy(-1)}}},
        {{14},
         Adresy::Zwykle,
         -1,
         {{B::A, 60, 85, 250}, {B::B, 60, 155, 250}},
         {{3, 60, 230, 250, 40, T::Tytul, bazowy(-1)}}},
        {{19, 20},
         Adresy::Zwykle,
         0,
         {{B::A, 50, 135, 330}, {B::B, 420, 135, 330}, {B::C, 50, 315, 210}},
         {{8, 230, 110},
          {9, 580, 110},
          {117, 250, 210},
          {118, 600, 210},
          {101, 160, 295, 0, 0, T::Kwota}},
         RachunekC::Odbiorcy},
        {{21},
         Adresy::Zwykle,
         0,
         {{B::A, 50, 180, 330}, {B::B, 420, 180, 330}, {B::C, 445, 660, 310}},
         {{8, 220, 250},
          {9, 580, 250},
          {117, 70, 250},
          {118, 450, 250},
          {101, 400, 610, 0, 0, T::Kwota},
          {105, 340, 630, 420, 55, T::Slowa, pt(8)}},
         RachunekC::Platnika},
        {{31},
         Adresy::Zwykle,
         0,
         {{B::A, 375, 240, 170}, {B::B, 275, 90, 250}},
         {{3, 275, 200, 0, 0, T::Tytul},
          {8, 375, 320},
          {9, 355, 165},
          {101, 155, 235, 0, 0, T::Kwota}}},
    };
    return f;
}

const Formularz* znajdzFormularz(int druk)
{
    // Scans the rows in table order, so the first row listing the number wins.
    for (const Formularz& f : formularze())
        if (std::find(f.druki.begin(), f.druki.end(), druk) != f.druki.end())
            return &f;
    return nullptr;
}

QString tresc(Tresc co, const TekstyWydruku& t)
{
    switch (co) {
    case Tresc::Kwota:
        return t.kwota;
    case Tresc::Slowa:
        return t.slowaKwoty;
    case Tresc::Wartosc:
        return t.wartosc;
    case Tresc::SlowaWartosci:
        return t.slowaWartosci;
    case Tresc::Tytul:
        return t.tytul;
    case Tresc::KwotaISlowa:
        // Example: "12,50", then 38 spaces, then the amount in words, all in one label's text.
        return t.kwota + QString(38, QLatin1Char(' ')) + t.slowaKwoty;
    case Tresc::Bez:
        break;
    }
    return {};
}

void ulozEtykiete(RaportOgolny& r, const Etykieta& e, QPoint punkt, const TekstyWydruku& t)
{
    // The label keeps what the common steps gave it unless the table names a content.
    raport::Tekst& tekst = r.etykieta(e.numer);
    if (e.tresc != Tresc::Bez)
        tekst.tresc = tresc(e.tresc, t);
    if (e.rozmiar.rodzaj == Rozmiar::Bazowy)
        tekst.czcionka.punkty = r.styl().bazowy + e.rozmiar.wartosc;
    else if (e.rozmiar.rodzaj == Rozmiar::Punkty)
        tekst.czcionka.punkty = e.rozmiar.wartosc;
    // With a width, the label gets a box of that size to wrap in; wysokosc is used only in that
    // case.
    if (e.szerokosc > 0)
        r.umiescWRamce(e.numer, QRectF(punkt, QSizeF(e.szerokosc, e.wysokosc)));
    else
        r.umiesc(e.numer, punkt);
}

} // namespace

// True only for form numbers listed in the table.
bool jestFormularzPocztowy(int druk)
{
    return znajdzFormularz(druk) != nullptr;
}

void ulozFormularzPocztowy(RaportOgolny& r, const DaneWydruku& d, const TekstyWydruku& t)
{
    const Formularz* f = znajdzFormularz(d.druk);
    // Forms missing from the table keep the layout the common steps made.
    if (!f)
        return;
    // Plain forms rebuild A and B from the payer and recipient lines at the base size plus
    // zwykleWzgledem, and empty C at the base size; formatted forms keep their buffers.
    if (f->adresy == Adresy::Zwykle) {
        const int punkty = r.styl().bazowy + f->zwykleWzgledem;
        r.bufor(Bufor::A) = buforZwykly(linieAdresu(t.platnik), r.styl(), punkty);
        r.bufor(Bufor::B) = buforZwykly(linieAdresu(t.odbiorca), r.styl(), punkty);
        r.bufor(Bufor::C) = buforZwykly({}, r.styl(), r.styl().bazowy);
    }
    // A zero amount empties label 101 and leaves C as just emptied; otherwise C gets the
    // recipient's or the payer's account.
    if (f->rachunek != RachunekC::Brak) {
        if (t.kwotaZerowa)
            r.ustawTekst(101, {});
        else
            r.bufor(Bufor::C).tresc = f->rachunek == RachunekC::Odbiorcy
                                          ? t.odbiorcy(Pole::Rachunek)
                                          : t.platnika(Pole::Rachunek);
    }

    // One counter per buffer, indexed by the Bufor value. Each copy takes the next number, so form
    // 7 places A copies 1 and 2, then B copies 1 and 2.
    int kopie[3] = {};
    for (const Kopia& k : f->kopie)
        r.umiescKopie(k.bufor, ++kopie[int(k.bufor)], QPointF(k.x, k.y), k.szerokosc);

    // With option 1 the pairs exchange places: each label takes its partner's entry's position.
    const auto pozycja = [&](const Etykieta& e) {
        int numer = e.numer;
        // Example for form 4 with option 1: label 2 goes to 101's point (330, 165) and 101 goes to
        // (50, 185); labels 106 and 105 swap in the same way.
        if (d.opcje[0])
            for (const auto& [a, b] : f->zamianyOpcji1)
                numer = numer == a ? b : numer == b ? a : numer;
        // Only the point is borrowed; size, box and content stay the label's own. A number with no
        // entry keeps its own point.
        for (const Etykieta& inna : f->etykiety)
            if (inna.numer == numer)
                return QPoint(inna.x, inna.y);
        return QPoint(e.x, e.y);
    };
    // Labels are placed in table order.
    for (const Etykieta& e : f->etykiety)
        ulozEtykiete(r, e, pozycja(e), t);
}

} // namespace velkora::druk
