#include "BlankietRysowany.h"

#include "CzesciBlankietu.h"

namespace velkora::druk {
namespace {

enum class Wyglad {
    Kropki, // dotted outline
    Pas,    // the band: filled, no outline
    Bez,    // no outline; white, so that it shows on the band
    Kolo,   // dotted circle
    Kratka, // the W and P boxes: solid grey outline
};

struct Figura {
    Wyglad wyglad;
    int x, y, w, h;
};

// QRShape1 .. QRShape7 of part 1; part k has QRShape(7 (k - 1) + 1) ...
constexpr Figura kFigury[] = {
    {Wyglad::Kropki, 8, 10, 545, 285}, {Wyglad::Pas, 8, 294, 545, 34},
    {Wyglad::Kropki, 8, 302, 257, 84}, {Wyglad::Kropki, 412, 302, 83, 84},
    {Wyglad::Kolo, 424, 314, 60, 60},  {Wyglad::Kropki, 8, 10, 17, 376},
    {Wyglad::Bez, 504, 300, 37, 21},
};
constexpr int kFigurNaCzesc = 7;
// QRShape29 and QRShape30 of part 1, two more per part from QRShape31 on.
constexpr Figura kKratki[] = {{Wyglad::Kratka, 176, 116, 21, 21},
                              {Wyglad::Kratka, 196, 116, 21, 21}};
constexpr int kPierwszaKratka = 29;

struct Napis {
    int x, y;
    const char* tekst;
    double punkty = 7;
};

// QRL1 .. QRL14 of part 1; part k has QRL(14 (k - 1) + 1) ...
constexpr Napis kNapisy[] = {
    {30, 12, "nazwa odbiorcy"},
    {30, 44, "nazwa odbiorcy cd."},
    {30, 76, "l.k."},
    {56, 76, "nr rachunku odbiorcy"},
    {180, 118, "W   P", 10},
    {240, 108, "waluta"},
    {316, 108, "kwota:"},
    {30, 140, "nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"},
    {30, 172, "nazwa zleceniodawcy"},
    {30, 204, "nazwa zleceniodawcy cd."},
    {30, 236, "tytułem"},
    {30, 269, "tytułem cd."},
    {274, 331, "Opłata"},
    {274, 369, "Podpis"},
};
// QRA1 .. QRA4, one per part, read upwards along the left strip.
constexpr Napis kNazwaDruku = {10, 74, "Polecenie przelewu / wpłata gotówkowa", 8};
// QRA5 .. QRA8, at their page positions (not shifted with the part).
constexpr Napis kNazwyCzesci[] = {
    {538, 116, "odcinek dla banku odbiorcy"},
    {538, 514, "odcinek dla zleceniodawcy"},
    {1098, 130, "odcinek dla odbiorcy"},
    {1098, 500, "odcinek dla banku zleceniodawcy"},
};

struct Kolory {
    QColor obrys, napisy, pas;
};

Kolory kolory(int druk)
{
    if (druk == 22 || druk == 23)
        return {Qt::red, Qt::red, QColor(255, 221, 221)};
    return {Qt::black, QColor(128, 128, 128), QColor(192, 192, 192)};
}

raport::Element ksztalt(const QString& nazwa, const Figura& f, QPoint przesuniecie, const Kolory& k)
{
    const QRectF ramka(f.x + przesuniecie.x(), f.y + przesuniecie.y(), f.w, f.h);
    const raport::Pioro kropki{1, k.obrys, Qt::DotLine};
    const raport::Pioro brak{0, k.obrys, Qt::NoPen};
    switch (f.wyglad) {
    case Wyglad::Kropki:
        return {nazwa, raport::Prostokat{ramka, kropki, std::nullopt}};
    case Wyglad::Pas:
        return {nazwa, raport::Prostokat{ramka, brak, k.pas}};
    case Wyglad::Bez:
        return {nazwa, raport::Prostokat{ramka, brak, QColor(Qt::white)}};
    case Wyglad::Kolo:
        return {nazwa, raport::Elipsa{ramka, kropki, std::nullopt}};
    case Wyglad::Kratka:
        break;
    }
    return {nazwa, raport::Prostokat{ramka, raport::Pioro{1, QColor(128, 128, 128)}, std::nullopt}};
}

raport::Element napis(const QString& nazwa, const Napis& n, QPoint przesuniecie, QColor kolor,
                      raport::Obrot obrot = raport::Obrot::Brak)
{
    raport::Tekst t;
    t.ramka = QRectF(n.x + przesuniecie.x(), n.y + przesuniecie.y(), 0, 0);
    t.tresc = QString::fromUtf8(n.tekst);
    t.czcionka = {QStringLiteral("Arial"), n.punkty};
    t.kolor = kolor;
    t.dopasuj = true;
    t.obrot = obrot;
    // A turned caption sized to its text keeps its top edge where the design puts it.
    if (obrot != raport::Obrot::Brak)
        t.poziomo = raport::Poziomo::Prawo;
    return {nazwa, t};
}

} // namespace

bool jestBlankietemRysowanym(int druk)
{
    return druk == 22 || druk == 23 || druk == 25 || druk == 26;
}

void rysujBlankiet(RaportOgolny& r, int druk)
{
    const Kolory k = kolory(druk);
    // RaportOgolny moves what it is given by the offsets; the slip stays on the paper's grid.
    const auto dodaj = [&r](raport::Element e) {
        e.przesun(-r.przesuniecie().x(), -r.przesuniecie().y());
        r.dodaj(std::move(e));
    };
    const auto nazwa = [](const char* rodzaj, int numer) {
        return QString::fromLatin1(rodzaj) + QString::number(numer);
    };
    for (const CzescBlankietu& c : kCzesciBlankietu) {
        const int i = c.numer - 1;
        for (int f = 0; f < kFigurNaCzesc; ++f)
            dodaj(ksztalt(nazwa("QRShape", kFigurNaCzesc * i + f + 1), kFigury[f], c.rysunek, k));
        for (int f = 0; f < 2; ++f)
            dodaj(ksztalt(nazwa("QRShape", kPierwszaKratka + 2 * i + f), kKratki[f], c.rysunek, k));
        for (int n = 0; n < int(std::size(kNapisy)); ++n)
            dodaj(napis(nazwa("QRL", int(std::size(kNapisy)) * i + n + 1), kNapisy[n], c.rysunek,
                        k.napisy));
        dodaj(napis(nazwa("QRA", c.numer), kNazwaDruku, c.rysunek, k.napisy, raport::Obrot::O90));
        dodaj(napis(nazwa("QRA", 4 + c.numer), kNazwyCzesci[i], {}, k.napisy, raport::Obrot::O90));
    }
}

} // namespace velkora::druk
