#include "UkladMain.h"

#include <algorithm>
#include <cmath>

namespace velkora {
namespace {

constexpr int kWysokoscGornegoRzedu = 32; // Panel14
constexpr int kWysokoscListy = 64;        // Panel4
constexpr int kWysokoscPaska = 42;        // the bottom bar
constexpr int kWysokoscTytulu = 34;
constexpr int kNaglowekKarty = 34; // the row of label, search box and buttons above a card
constexpr int kMaksKarty = 178;    // 11 rows of 16 pixels and the frame
constexpr int kPrzyciskKarty = 28;

int zaokraglij(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// Right edge in the VCL sense: the first pixel after the control.
int prawa(const QRect& r)
{
    return r.x() + r.width();
}

// A control of the given width that starts where `przed` ends, overlapping it by `zakladka`.
QRect za(const QRect& przed, int szerokosc, int zakladka = 1)
{
    return {prawa(przed) - zakladka, przed.y(), szerokosc, przed.height()};
}

// A control that starts where `przed` ends and ends at `koniec`.
QRect zaDo(const QRect& przed, int koniec, int zakladka = 1)
{
    const int x = prawa(przed) - zakladka;
    return {x, przed.y(), koniec - x, przed.height()};
}

// A control that ends where `po` starts, overlapping it by one pixel.
QRect przed(const QRect& po, int szerokosc)
{
    return {po.x() + 1 - szerokosc, po.y(), szerokosc, po.height()};
}

UkladPolowki polowka(int x, int szerokosc, int wysokosc)
{
    UkladPolowki p;
    p.panel = QRect(x, 0, szerokosc, wysokosc);
    p.karta = QRect(4, kNaglowekKarty, szerokosc - 8, std::min(wysokosc - 38, kMaksKarty));
    p.etykieta = QRect(8, 8, 76, 20);
    p.szukaj = QRect(86, 5, 130, 24);
    p.szukajPrzycisk1 = QRect(218, 5, 26, 24);
    p.szukajPrzycisk2 = za(p.szukajPrzycisk1, 26, -2);
    p.usun = QRect(prawa(p.karta) - 4 - kPrzyciskKarty, 4, kPrzyciskKarty, 26);
    p.edytuj = przed(p.usun, kPrzyciskKarty);
    p.dodaj = przed(p.edytuj, kPrzyciskKarty);
    p.kolumnaWartosci = p.karta.width() - kSzerokoscEtykietKarty - 16;
    return p;
}

} // namespace

UkladMain ukladMain(QSize obszar, int wysokoscOkna, int szerokoscDrukow)
{
    UkladMain u;
    const int w = obszar.width();
    const int wysokosc5 = zaokraglij(wysokoscOkna / 768.0 * 216.0);

    u.Panel1 = QRect(0, 0, w, wysokosc5 + kWysokoscGornegoRzedu + kWysokoscListy);
    u.PanelPrzyciskow = QRect(0, obszar.height() - kWysokoscPaska, w, kWysokoscPaska);
    u.PanelDolny = QRect(0, u.Panel1.height(), w, u.PanelPrzyciskow.y() - u.Panel1.height());

    u.Panel14 = QRect(0, 0, w, kWysokoscGornegoRzedu);
    u.Panel4 = QRect(0, kWysokoscGornegoRzedu, w, kWysokoscListy);
    u.Panel5 = QRect(0, kWysokoscGornegoRzedu + kWysokoscListy, w, wysokosc5);

    const int srodek = u.Panel5.width() / 2;
    u.b_ListaNadawcow = QRect(4, 3, 110, 26);
    u.b_Sortowanie = zaDo(u.b_ListaNadawcow, srodek + 1);
    u.b_ListaAdresatow = QRect(srodek, 3, 110, 26);
    u.b_GrupyAdresatow = za(u.b_ListaAdresatow, 90);
    u.GrupyAdresatow = zaDo(u.b_GrupyAdresatow, w - 10);

    u.Label23 = QRect(8, 6, w - 16, 20);
    u.Lista_adresatow = QRect(0, 30, w, 28);

    u.nadawca = polowka(0, srodek, wysokosc5);
    u.adresat = polowka(srodek, srodek, wysokosc5);

    const int dol = u.PanelDolny.height();
    // The title row and the dispatch book keep at least half of the width.
    const int drukow = std::max(kSzerokoscDrukow, std::min(szerokoscDrukow, w / 2));
    u.PanelDrukow = QRect(0, 0, drukow, dol);
    u.ListaDrukow = QRect(0, 33, drukow, dol - 33);
    u.PanelTytulu = QRect(drukow, 0, w - drukow, kWysokoscTytulu);
    u.PanelKsiazki = QRect(drukow, kWysokoscTytulu, w - drukow, dol - kWysokoscTytulu);
    u.Label10 = QRect(8, 8, 82, 20);
    // The list button sits between the caption and the box, which keeps its right edge.
    u.b_TytulWplaty = QRect(92, 5, 24, 24);
    u.ComboBox3 = QRect(115, 5, u.PanelTytulu.width() - 10 - 115, 24);

    const int b = zaokraglij((w - 10) / 8.0);
    u.BitBtn1 = QRect(8, 6, b, 30);
    u.Ilosc_egz = za(u.BitBtn1, b);
    u.Panel10 = za(u.Ilosc_egz, b);
    u.BitBtn2 = za(u.Panel10, b, 0);
    u.BitBtn3 = za(u.BitBtn2, b);
    u.BitBtn4 = za(u.BitBtn3, b);
    u.BitBtn5 = za(u.BitBtn4, b);
    u.BitBtn6 = zaDo(u.BitBtn5, w - 10);
    u.REWERS = QRect(8, 5, b - 16, 20);
    return u;
}

} // namespace velkora
