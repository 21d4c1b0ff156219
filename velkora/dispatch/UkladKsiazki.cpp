#include "UkladKsiazki.h"

#include "core/Formaty.h"
#include "raport/Jednostki.h"

#include <cmath>

namespace velkora::ksiazka {
namespace {

using raport::Linia;
using raport::Poziomo;
using raport::Prostokat;
using raport::Strona;
using raport::Tekst;
using raport::zMm;

constexpr double kRamkaX = 7.9, kRamkaY = 15.1, kRamkaW = 195.5, kRamkaH = 108.0;
constexpr double kGruba = 2, kCienka = 1; // layout units
constexpr double kWysokoscLinii = 4.0;    // mm, room of one line of size 8
constexpr double kRzadY = 40.2, kRzadDwaY = 38.9, kSkokRzedu = 8.47;

// Lines across the frame under the column numbers, the headings, the carried-over line and
// each row; the third is thicker.
constexpr double kPoziome[] = {19.1, 32.3, 37.0, 46.0, 54.5,  63.0,
                               71.4, 79.9, 88.4, 96.8, 105.3, 113.8};

struct Odcinek {
    double x1, y1, x2, y2;
};
constexpr double kDolRamki = kRamkaY + kRamkaH;
// Column lines: three broken by the carried-over line, the money columns running on below the
// frame into the carried-forward boxes, the weight split, and the short closing ones.
constexpr Odcinek kPionowe[] = {
    {13.8, kRamkaY, 13.8, 32.5},   {13.8, 37.3, 13.8, kDolRamki}, {50.8, kRamkaY, 50.8, 32.5},
    {50.8, 37.3, 50.8, kDolRamki}, {131.8, kRamkaY, 131.8, 32.5}, {131.8, 37.3, 131.8, kDolRamki},
    {87.8, 15.3, 87.8, 134.9},     {102.7, 15.3, 102.7, 134.9},   {155.8, 15.3, 155.8, 134.9},
    {171.4, 15.3, 171.4, 134.9},   {187.1, 15.3, 187.1, 134.9},   {117.5, 15.3, 117.5, 122.7},
    {109.3, 27.3, 109.3, 122.8},   {202.9, 123.0, 202.9, 134.9},
};
constexpr Odcinek kKrotkie[] = {
    {88.1, 27.0, 117.7, 27.0},    {156.1, 27.0, 203.2, 27.0},   {51.6, 134.7, 102.9, 134.7},
    {155.8, 134.7, 171.9, 134.7}, {187.1, 134.7, 203.5, 134.7},
};

struct Napis {
    const char* nazwa;
    double x, y;
    const char* tekst;
    double punkty = 8;
};
constexpr Napis kNapisy[] = {
    {"NaglowekLp", 9.5, 24.3, "Lp"},
    {"NaglowekWartosc", 89.4, 21.7, "Wartość"},
    {"JednostkaWartosc", 91.8, 28.0, "zł , gr"},
    {"NaglowekMasa", 106.1, 21.7, "Masa"},
    {"JednostkaKg", 104.8, 28.0, "kg"},
    {"JednostkaG", 112.7, 28.0, "g"},
    {"NaglowekOplata", 159.3, 21.7, "Opłata"},
    {"JednostkaOplata", 160.1, 28.0, "zł , gr"},
    {"JednostkaPobranie", 176.2, 28.0, "zł , gr"},
    {"JednostkaOplataPobranie", 192.1, 28.0, "zł , gr"},
    {"ZPrzeniesienia1", 62.4, 33.1, "z przeniesienia :"},
    {"ZPrzeniesienia2", 129.1, 33.1, "z przeniesienia :"},
    {"DoPrzeniesienia", 60.3, 127.3, "Do przeniesienia :"},
};
constexpr double kNumeryKolumnX[] = {10.3,  29.4,  68.8,  94.2,  108.5,
                                     123.3, 142.9, 163.0, 178.6, 193.4};

struct Pudelko {
    const char* nazwa;
    double x, y, w, h;
    const char* tekst;
};
// Headings centred (and wrapped) in their boxes.
constexpr Pudelko kWysrodkowane[] = {
    {"NaglowekAdresat", 21.2, 20.4, 21.4, 11.9, "A D R E S A T (imię i nazwisko lub nazwa)"},
    {"NaglowekMiejsce", 54.8, 21.7, 29.6, 9.3, "Dokładne miejsce doręczenia"},
    {"NaglowekPobranie", 173.0, 19.8, 13.5, 8.2, "Kwota pobrania"},
    {"NaglowekOplataPobranie", 188.9, 19.8, 13.5, 8.2, "Opłata za pobranie"},
};

// Right-aligned fields of a row: name, x, width.
struct PoleRzedu {
    const char* nazwa;
    double x, w;
};
constexpr PoleRzedu pWartosc{"Wartosc", 87.8, 14.3}, pKg{"Kg", 104.2, 4.2},
    pWaska{"Waska", 115.1, 15.9}, pOplata{"Oplata", 154.5, 15.9},
    pPobranie{"Pobranie", 171.7, 14.3}, pOplataPobranie{"OplataPobranie", 186.3, 15.9};

Tekst napis(double x, double y, const QString& tresc, double punkty = 8)
{
    Tekst t;
    t.ramka = raport::prostokatMm(x, y, 0, kWysokoscLinii);
    t.tresc = tresc;
    t.czcionka.punkty = punkty;
    t.dopasuj = true;
    return t;
}

Tekst wPrawo(double x, double y, double w, const QString& tresc = {}, double punkty = 8)
{
    Tekst t;
    t.ramka = raport::prostokatMm(x, y, w, kWysokoscLinii);
    t.tresc = tresc;
    t.czcionka.punkty = punkty;
    t.poziomo = Poziomo::Prawo;
    return t;
}

Tekst zawijany(double x, double y, double w, double h, const QString& tresc = {},
               Poziomo poziomo = Poziomo::Lewo)
{
    Tekst t;
    t.ramka = raport::prostokatMm(x, y, w, h);
    t.tresc = tresc;
    t.czcionka.punkty = 8;
    t.poziomo = poziomo;
    t.zawijanie = true;
    return t;
}

Linia linia(const Odcinek& o, double grubosc = kCienka)
{
    return {QLineF(zMm(o.x1), zMm(o.y1), zMm(o.x2), zMm(o.y2)), {grubosc}};
}

// The dotted line after the caption above the frame runs to its end.
QString opisNadawcy()
{
    return QString::fromUtf8("Imię i nazwisko (nazwa) i adres nadawcy") + QStringLiteral("  ") +
           QString(170, QLatin1Char('.'));
}

void rysujStale(Strona& s, bool zamiana)
{
    s.dodaj("Ramka", Prostokat{raport::prostokatMm(kRamkaX, kRamkaY, kRamkaW, kRamkaH), {kGruba}});
    int i = 0;
    for (double y : kPoziome) {
        const double grubosc = y == 37.0 ? kGruba : kCienka;
        s.dodaj(QStringLiteral("Pozioma%1").arg(++i),
                linia({kRamkaX, y, kRamkaX + kRamkaW, y}, grubosc));
    }
    i = 0;
    for (const Odcinek& o : kPionowe)
        s.dodaj(QStringLiteral("Pionowa%1").arg(++i), linia(o));
    i = 0;
    for (const Odcinek& o : kKrotkie)
        s.dodaj(QStringLiteral("Krotka%1").arg(++i), linia(o));
    i = 0;
    for (double x : kNumeryKolumnX) {
        ++i;
        s.dodaj(QStringLiteral("NumerKolumny%1").arg(i), napis(x, 15.6, QString::number(i), 7));
    }
    for (const Napis& n : kNapisy)
        s.dodaj(QString::fromLatin1(n.nazwa),
                napis(n.x, n.y, QString::fromUtf8(n.tekst), n.punkty));
    for (const Pudelko& p : kWysrodkowane)
        s.dodaj(QString::fromLatin1(p.nazwa),
                zawijany(p.x, p.y, p.w, p.h, QString::fromUtf8(p.tekst), Poziomo::Srodek));
    // The two swapped columns' headings.
    s.dodaj("NaglowekWaskiej1",
            napis(120.9, 22.8, zamiana ? QStringLiteral("Uwagi") : QStringLiteral("Numer")));
    s.dodaj("NaglowekWaskiej2",
            napis(118.3, 26.5, zamiana ? QString() : QStringLiteral("nadawczy")));
    s.dodaj("NaglowekSzerokiej",
            napis(139.7, 24.3, zamiana ? QStringLiteral("Nr nadawczy") : QStringLiteral("Uwagi")));
    s.dodaj("OpisNadawcy", napis(8.5, 10.1, opisNadawcy()));
    Tekst zalacznik =
        wPrawo(166.2, 4.8, 36.5, QStringLiteral("Załącznik nr ........................."));
    s.dodaj("Zalacznik", zalacznik);
}

void wypelnijRzad(Strona& s, int k, const Wiersz& w, bool zamiana)
{
    const double dy = k * kSkokRzedu;
    const double y = kRzadY + dy;
    const auto pole = [&](const PoleRzedu& p, const QString& tresc) {
        s.dodaj(nazwaWiersza(QString::fromLatin1(p.nazwa), k), wPrawo(p.x, y, p.w, tresc));
    };
    // The last slot's box is wider, for "10." and beyond.
    const bool szerokieLp = k == kWierszyNaStronie - 1;
    s.dodaj(nazwaWiersza("Lp", k),
            wPrawo(szerokieLp ? 10.1 : 11.4, y, szerokieLp ? 3.7 : 2.4, w[kLp], 7));
    for (auto [nazwa, x, kolumna] :
         {std::tuple{"Adresat", 14.6, kAdresat}, std::tuple{"Miejsce", 51.6, kMiasto}}) {
        Tekst t = zawijany(x, kRzadDwaY + dy, 36.2, 7.7, w[kolumna]);
        t.czcionka.punkty = w[kolumna].size() <= 40 ? 8 : 7;
        s.dodaj(nazwaWiersza(QString::fromLatin1(nazwa), k), t);
    }
    pole(pWartosc, w[kWartosc]);
    const auto [kg, g] = kgIGramy(w[kMasa]);
    pole(pKg, kg);
    Tekst gramy = wPrawo(110.6, y, 4.2, g);
    gramy.poziomo = Poziomo::Lewo;
    s.dodaj(nazwaWiersza("G", k), gramy);
    const auto [szeroka, punkty] =
        zamiana ? tekstSzerokiejKolumny(w[kNrNadawczy], 16) : tekstSzerokiejKolumny(w[kUwagi], 14);
    pole(pWaska, zamiana ? w[kUwagi] : w[kNrNadawczy]);
    Tekst t = zawijany(132.0, 38.6 + dy, 23.8, 7.4, szeroka, Poziomo::Srodek);
    t.czcionka.punkty = punkty;
    s.dodaj(nazwaWiersza("Szeroka", k), t);
    pole(pOplata, w[kOplata]);
    pole(pPobranie, w[kPobranie]);
    pole(pOplataPobranie, {});
}

// The upper copy's items, copied below; the lower copy blanked keeps its items, empty and white.
void dodajDolnaKopie(Strona& s, bool drukowana)
{
    const std::size_t n = s.elementy().size();
    s.elementy().reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        raport::Element e = s.elementy()[i];
        e.nazwa = nazwaWKopii(e.nazwa, 1);
        e.przesun(0, zMm(kPrzesuniecieKopiiMm));
        if (!drukowana) {
            if (auto* t = e.jako<Tekst>())
                t->tresc.clear();
            else if (auto* l = e.jako<Linia>())
                l->pioro.kolor = Qt::white;
            else if (auto* p = e.jako<Prostokat>())
                p->pioro.kolor = Qt::white;
        }
        s.elementy().push_back(std::move(e));
    }
}

} // namespace

bool dwieKopieNaArkuszu(int kopiaRobocza, int ileStandard, int ilePobranie)
{
    return (kopiaRobocza == 2 ? ilePobranie : ileStandard) != 0;
}

UstawieniaWydrukuKsiazki ustawieniaWydruku(const core::OpcjeProgramu& o, int kopiaRobocza,
                                           const QStringList& kartaNadawcy, const QString& data)
{
    UstawieniaWydrukuKsiazki u;
    u.kartaNadawcy = kartaNadawcy;
    u.kopiaRobocza = kopiaRobocza;
    u.zamiana = o.zamianaUwag;
    u.dwieKopie = dwieKopieNaArkuszu(kopiaRobocza, o.ileStandard, o.ilePobranie);
    u.data = data;
    return u;
}

QString nazwaWKopii(const QString& nazwa, int kopia)
{
    return kopia == 0 ? nazwa : nazwa + QStringLiteral("_2");
}

QString nazwaWiersza(const QString& pole, int k)
{
    return pole + QString::number(k);
}

QString tekstNadawcy(const QStringList& karta, int kopiaRobocza)
{
    const QString imie = karta.value(0), firma = karta.value(1), adres = karta.value(2),
                  miasto = karta.value(3);
    QStringList czesci;
    if (!firma.isEmpty()) {
        if (!imie.isEmpty())
            czesci << imie;
        czesci << firma << miasto << adres;
    } else {
        czesci << imie << miasto << adres;
    }
    QString tekst = czesci.join(QStringLiteral("  "));
    if (kopiaRobocza == 2)
        tekst += QStringLiteral("\nnr rachunku bankowego: ") + karta.value(6);
    return tekst;
}

std::pair<QString, QString> kgIGramy(const QString& masa)
{
    if (masa.isEmpty())
        return {};
    const std::optional<double> w = core::parsujLiczbe(masa);
    if (!w)
        return {};
    const double kg = std::trunc(*w);
    // Halves to even, as every rounding of the suite.
    const double g = std::nearbyint((*w - kg) * 1000);
    return {QString::number(qint64(kg)), QString::number(qint64(g))};
}

double wartoscKomorki(const QString& tekst)
{
    return core::parsujLiczbe(tekst).value_or(0);
}

std::pair<QString, double> tekstSzerokiejKolumny(const QString& tekst, int jednaLinia)
{
    if (tekst.size() < jednaLinia)
        return {tekst, 8};
    return {tekst.left(15) + QLatin1Char('\n') + tekst.mid(15, 35), 7};
}

int liczbaStron(int n)
{
    return qMax(1, (n + kWierszyNaStronie - 1) / kWierszyNaStronie);
}

Strona stronaKsiazki(const QList<Wiersz>& wiersze, int p, const UstawieniaWydrukuKsiazki& u,
                     double& sumaWartosci, double& sumaOplat)
{
    Strona s = Strona::a4();
    s.elementy().reserve(400);
    rysujStale(s, u.zamiana);
    s.dodaj("Data", napis(8.5, 6.3, u.data));
    Tekst nadawca;
    nadawca.ramka = raport::prostokatMm(64.6, u.kopiaRobocza == 2 ? 7.4 : 9.5, 138.4, 7.4);
    nadawca.tresc = tekstNadawcy(u.kartaNadawcy, u.kopiaRobocza);
    nadawca.czcionka.punkty = 8;
    nadawca.czcionka.pogrubiona = true;
    s.dodaj("Nadawca", nadawca);
    s.dodaj("PrzeniesienieWartosc", wPrawo(86.3, 33.1, 15.9, core::formatujKwote(sumaWartosci)));
    s.dodaj("PrzeniesienieOplata", wPrawo(154.5, 33.1, 15.9, core::formatujKwote(sumaOplat)));
    const int od = p * kWierszyNaStronie;
    const int doW = qMin(int(wiersze.size()), od + kWierszyNaStronie);
    for (int r = od; r < doW; ++r) {
        const Wiersz& w = wiersze[r];
        wypelnijRzad(s, r - od, w, u.zamiana);
        sumaWartosci += wartoscKomorki(w[kWartosc]);
        sumaOplat += wartoscKomorki(w[kOplata]);
    }
    // Slots past the last row are empty but present, as on the form.
    for (int k = doW - od; k < kWierszyNaStronie; ++k)
        wypelnijRzad(s, k, Wiersz{}, u.zamiana);
    s.dodaj("DoPrzeniesieniaWartosc", wPrawo(86.3, 127.3, 15.9, core::formatujKwote(sumaWartosci)));
    s.dodaj("DoPrzeniesieniaOplata", wPrawo(154.5, 127.3, 15.9, core::formatujKwote(sumaOplat)));
    s.dodaj("DoPrzeniesieniaOplataPobranie", wPrawo(186.3, 127.3, 15.9));
    dodajDolnaKopie(s, u.dwieKopie);
    return s;
}

raport::Raport raportKsiazki(const QList<Wiersz>& wiersze, const UstawieniaWydrukuKsiazki& u,
                             const QString& tytul)
{
    raport::Raport r{tytul, {}};
    const int strony = liczbaStron(int(wiersze.size()));
    r.strony.reserve(strony);
    double wartosci = 0, oplaty = 0;
    for (int p = 0; p < strony; ++p)
        r.strony.push_back(stronaKsiazki(wiersze, p, u, wartosci, oplaty));
    return r;
}

raport::Raport powielArkusze(raport::Raport r, int arkusze)
{
    if (arkusze <= 1)
        return r;
    std::vector<Strona> strony;
    strony.reserve(r.strony.size() * arkusze);
    for (const Strona& s : r.strony)
        for (int i = 0; i < arkusze; ++i)
            strony.push_back(s);
    r.strony = std::move(strony);
    return r;
}

} // namespace velkora::ksiazka
