#include "UkladKsiazki.h"

#include "core/Formaty.h"
#include "raport/Jednostki.h"
#include "raport/UkladTekstu.h"

#include <cmath>

namespace velkora::ksiazka {
namespace {

using raport::Linia;
using raport::naMm;
using raport::Poziomo;
using raport::Prostokat;
using raport::Strona;
using raport::Tekst;
using raport::zMm;

constexpr double kRamkaX = 7.9, kRamkaY = 15.1, kRamkaW = 195.5, kRamkaH = 108.0;
constexpr double kGruba = 2, kCienka = 1; // layout units
constexpr double kWysokoscLinii = 4.0;    // mm, room of one line of size 8
constexpr double kRzadY = 40.2, kRzadDwaY = 38.9, kSkokRzedu = 8.47;
// Texts shrink from their size on the form down to this before they are cut.
constexpr double kNajmniejszy = 6, kKrokPunktow = 0.5;
// Room kept between a text and a line of the grid, mm.
constexpr double kOdstep = 0.2;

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

// Right-aligned fields of a row: name, x, width. The weight's kilograms take their column from
// line to line, so that five digits fit at the smallest size.
struct PoleRzedu {
    const char* nazwa;
    double x, w;
};
constexpr PoleRzedu pWartosc{"Wartosc", 87.8, 14.3}, pKg{"Kg", 102.9, 6.2},
    pOplata{"Oplata", 154.5, 15.9}, pPobranie{"Pobranie", 171.7, 14.3},
    pOplataPobranie{"OplataPobranie", 186.3, 15.9};
// Boxes of the row fields that wrap, kept off the column lines on either side (the form's boxes
// reach onto them: the narrow one starts 2.4 mm left of its column).
constexpr double kAdresatX = 14.6, kMiejsceX = 51.6, kMemoW = 36.0;
constexpr double kWaskaX = 117.8, kWaskaW = 13.3, kSzerokaX = 132.0, kSzerokaW = 23.6;
constexpr double kSzerokaY = 38.6;
constexpr double kGramyX = 110.6, kGramyW = 6.7;

// Whether the text, laid out as it prints, fits its box (`wolne` mm of its width when the box
// reaches onto a line it does not print over).
bool miesci(const Tekst& t, double wolne)
{
    const QSizeF r = raport::UkladTekstu(t, t.ramka.width(), t.zawijanie).rozmiar();
    constexpr double luz = 0.01;
    return r.width() <= zMm(wolne) + luz && r.height() <= t.ramka.height() + luz;
}

enum class Ciecie { Tak, Nie };

// The size the form gives first, then smaller ones down to kNajmniejszy; what does not fit even
// then is cut at the end, or with Ciecie::Nie (a dispatch number, an amount) stays whole at the
// smallest size. True when the text fits.
bool dopasuj(Tekst& t, Ciecie ciecie, double wolne)
{
    if (t.tresc.isEmpty() || miesci(t, wolne))
        return true;
    for (double p = t.czcionka.punkty - kKrokPunktow; p >= kNajmniejszy; p -= kKrokPunktow) {
        t.czcionka.punkty = p;
        if (miesci(t, wolne))
            return true;
    }
    if (ciecie == Ciecie::Nie)
        return false;
    const QString pelny = t.tresc;
    qsizetype dobre = 0, zle = pelny.size();
    while (zle - dobre > 1) {
        const qsizetype n = (dobre + zle) / 2;
        t.tresc = pelny.left(n);
        (miesci(t, wolne) ? dobre : zle) = n;
    }
    t.tresc = pelny.left(dobre);
    return false;
}

bool dopasuj(Tekst& t, Ciecie ciecie = Ciecie::Tak)
{
    return dopasuj(t, ciecie, naMm(t.ramka.width()));
}

// The row line below slot k: its lower edge for texts that wrap.
double dolRzedu(int k)
{
    constexpr int kPierwszaLiniaRzedu = 3; // kPoziome: column numbers, headings, carried over
    return k + 1 < kWierszyNaStronie ? kPoziome[kPierwszaLiniaRzedu + k] : kRamkaY + kRamkaH;
}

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
    // Centred in its column: "Nr nadawczy" from the form's x 139.7 reached the line of column 8.
    Tekst szeroka = wPrawo(kSzerokaX, 24.3, kSzerokaW,
                           zamiana ? QStringLiteral("Nr nadawczy") : QStringLiteral("Uwagi"));
    szeroka.poziomo = Poziomo::Srodek;
    s.dodaj("NaglowekSzerokiej", szeroka);
    s.dodaj("OpisNadawcy", napis(8.5, 10.1, opisNadawcy()));
    Tekst zalacznik =
        wPrawo(166.2, 4.8, 36.5, QStringLiteral("Załącznik nr ........................."));
    s.dodaj("Zalacznik", zalacznik);
}

// The narrow column: one line where the form has it while the text fits there, else wrapped in
// the row's height. A dispatch number is never cut.
Tekst waskaKolumna(int k, const QString& tresc, Ciecie ciecie)
{
    const double dy = k * kSkokRzedu;
    Tekst t = wPrawo(kWaskaX, kRzadY + dy, kWaskaW, tresc);
    t.zawijanie = true;
    if (dopasuj(t, Ciecie::Nie))
        return t;
    t.ramka = raport::prostokatMm(kWaskaX, kSzerokaY + dy, kWaskaW,
                                  dolRzedu(k) - kOdstep - kSzerokaY - dy);
    t.czcionka.punkty = 8;
    dopasuj(t, ciecie);
    return t;
}

void wypelnijRzad(Strona& s, int k, const Wiersz& w, bool zamiana)
{
    const double dy = k * kSkokRzedu;
    const double y = kRzadY + dy;
    // Amounts and weights shrink but are never cut: fewer digits would be another amount.
    const auto pole = [&](const PoleRzedu& p, const QString& tresc, double wolne) {
        Tekst t = wPrawo(p.x, y, p.w, tresc);
        dopasuj(t, Ciecie::Nie, wolne);
        s.dodaj(nazwaWiersza(QString::fromLatin1(p.nazwa), k), t);
    };
    // The last slot's box is wider, for "10." and beyond.
    const bool szerokieLp = k == kWierszyNaStronie - 1;
    s.dodaj(nazwaWiersza("Lp", k),
            wPrawo(szerokieLp ? 10.1 : 11.4, y, szerokieLp ? 3.7 : 2.4, w[kLp], 7));
    for (auto [nazwa, x, kolumna] :
         {std::tuple{"Adresat", kAdresatX, kAdresat}, std::tuple{"Miejsce", kMiejsceX, kMiasto}}) {
        Tekst t =
            zawijany(x, kRzadDwaY + dy, kMemoW, dolRzedu(k) - kOdstep - kRzadDwaY - dy, w[kolumna]);
        t.czcionka.punkty = w[kolumna].size() <= 40 ? 8 : 7;
        dopasuj(t);
        s.dodaj(nazwaWiersza(QString::fromLatin1(nazwa), k), t);
    }
    // The value and the fee boxes begin on their column's left line.
    pole(pWartosc, w[kWartosc], pWartosc.w - kOdstep);
    const auto [kg, g] = kgIGramy(w[kMasa]);
    pole(pKg, kg, pKg.w);
    Tekst gramy = wPrawo(kGramyX, y, kGramyW, g);
    gramy.poziomo = Poziomo::Lewo;
    dopasuj(gramy, Ciecie::Nie);
    s.dodaj(nazwaWiersza("G", k), gramy);
    const QString& numer = w[kNrNadawczy];
    const auto [szeroka, punkty] =
        zamiana ? tekstSzerokiejKolumny(numer, 16) : tekstSzerokiejKolumny(w[kUwagi], 14);
    s.dodaj(nazwaWiersza("Waska", k), zamiana ? waskaKolumna(k, w[kUwagi], Ciecie::Tak)
                                              : waskaKolumna(k, numer, Ciecie::Nie));
    Tekst t = zawijany(kSzerokaX, kSzerokaY + dy, kSzerokaW, dolRzedu(k) - kOdstep - kSzerokaY - dy,
                       szeroka, Poziomo::Srodek);
    t.czcionka.punkty = punkty;
    dopasuj(t, zamiana ? Ciecie::Nie : Ciecie::Tak);
    s.dodaj(nazwaWiersza("Szeroka", k), t);
    pole(pOplata, w[kOplata], pOplata.w - (155.8 + kOdstep - pOplata.x));
    pole(pPobranie, w[kPobranie], pPobranie.w);
    pole(pOplataPobranie, {}, pOplataPobranie.w);
}

// A carried total right in its 15.9 mm box, shrunk to stay right of the column line at `linia`.
void przeniesienie(Strona& s, const char* nazwa, double x, double y, double linia, double suma)
{
    Tekst t = wPrawo(x, y, 15.9, core::formatujKwote(suma));
    dopasuj(t, Ciecie::Nie, x + 15.9 - linia - kOdstep);
    s.dodaj(nazwa, t);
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

QString tekstNadawcy(const QStringList& karta)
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
    return czesci.join(QStringLiteral("  "));
}

QString tekstRachunkuNadawcy(const QStringList& karta, int kopiaRobocza)
{
    return kopiaRobocza == 2 ? QStringLiteral("nr rachunku bankowego: ") + karta.value(6)
                             : QString();
}

std::pair<QString, QString> kgIGramy(const QString& masa)
{
    if (masa.isEmpty())
        return {};
    const std::optional<double> w = core::parsujLiczbe(masa);
    if (!w)
        return {};
    double kg = std::trunc(*w);
    // Halves to even, as every rounding of the suite; 1,9996 kg is 2 kg 0 g, not 1 kg 1000 g.
    double g = std::nearbyint((*w - kg) * 1000);
    if (std::fabs(g) >= 1000) {
        kg += g > 0 ? 1 : -1;
        g = 0;
    }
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
    // The sender is written on the dotted line in both copies; the account line of working
    // copy 2 stands above it, clear of the dots, beside the date and left of "Załącznik nr".
    Tekst nadawca = wPrawo(64.6, 9.5, 138.4, tekstNadawcy(u.kartaNadawcy));
    nadawca.poziomo = Poziomo::Lewo;
    nadawca.czcionka.pogrubiona = true;
    dopasuj(nadawca);
    s.dodaj("Nadawca", nadawca);
    Tekst rachunek = nadawca;
    rachunek.ramka = raport::prostokatMm(64.6, 6.2, 166.2 - 1 - 64.6, 9.5 - 6.2);
    rachunek.tresc = tekstRachunkuNadawcy(u.kartaNadawcy, u.kopiaRobocza);
    rachunek.czcionka.punkty = 8;
    dopasuj(rachunek);
    s.dodaj("RachunekNadawcy", rachunek);
    // The carried totals' boxes reach over the line of their column.
    przeniesienie(s, "PrzeniesienieWartosc", 86.3, 33.1, 87.8, sumaWartosci);
    przeniesienie(s, "PrzeniesienieOplata", 154.5, 33.1, 155.8, sumaOplat);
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
    przeniesienie(s, "DoPrzeniesieniaWartosc", 86.3, 127.3, 87.8, sumaWartosci);
    przeniesienie(s, "DoPrzeniesieniaOplata", 154.5, 127.3, 155.8, sumaOplat);
    s.dodaj("DoPrzeniesieniaOplataPobranie", wPrawo(186.3, 127.3, 15.9));
    dodajDolnaKopie(s, u.dwieKopie);
    return s;
}

raport::PisanieStron stronyKsiazki(const NastepnyWiersz& nastepny,
                                   const UstawieniaWydrukuKsiazki& u, int arkusze)
{
    return [nastepny, u, arkusze](const std::function<bool(const Strona&)>& strona) {
        double wartosci = 0, oplaty = 0;
        QList<Wiersz> rzedy;
        rzedy.reserve(kWierszyNaStronie);
        bool koniec = false;
        // An empty book still prints its one empty page, as the form has it.
        for (bool pierwsza = true; pierwsza || !koniec; pierwsza = false) {
            rzedy.clear();
            Wiersz w;
            while (rzedy.size() < kWierszyNaStronie && !(koniec = !nastepny(w)))
                rzedy << w;
            if (rzedy.isEmpty() && !pierwsza)
                break;
            const Strona s = stronaKsiazki(rzedy, 0, u, wartosci, oplaty);
            for (int i = 0; i < std::max(1, arkusze); ++i)
                if (!strona(s))
                    return raport::Wynik::sukces(); // the writer's failure is the one told
        }
        return raport::Wynik::sukces();
    };
}

raport::Raport raportKsiazki(const QList<Wiersz>& wiersze, const UstawieniaWydrukuKsiazki& u,
                             const QString& tytul)
{
    raport::Raport r{tytul, {}};
    r.strony.reserve(liczbaStron(int(wiersze.size())));
    stronyKsiazki(wierszeListy(wiersze), u, 1)([&r](const Strona& s) {
        r.strony.push_back(s);
        return true;
    });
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
