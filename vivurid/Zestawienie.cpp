/*
 * Lays out the dispatched-items listing in millimetres on A4 landscape pages. UkladZestawienia
 * starts each page with the header: title, a subtitle from the filters, and column captions. dodaj
 * then places one detail band per row, grown for wrapping columns, and hands a full page to the
 * StronaGotowa callback before starting the next; zakoncz hands on the last page. zestawienie
 * drives the layout over a vector and gathers all pages into one Raport. Text heights come from
 * font metrics at the layout device's resolution.
 */
#include "Zestawienie.h"

#include "raport/Jednostki.h"
#include "raport/UkladTekstu.h"

#include <QFontMetricsF>
#include <algorithm>

namespace vivurid {
namespace {

using raport::zMm;

constexpr double kMargines = 10;        // mm, every side
// A band is placed only while its bottom stays within kWysokoscStrony - kMargines = 200 mm.
constexpr double kWysokoscStrony = 210; // A4 landscape
// Rows start at kMargines + kNaglowek = 25.1 mm from the sheet's top.
constexpr double kNaglowek = 15.1;      // header band
// The fixed part of each band; wrapped text adds its extra height on top.
constexpr double kSzczegol = 5.8;       // detail band
constexpr double kGoraSzczegolu = 1.1;

raport::Czcionka czcionka(double punkty, bool pogrubiona = false, bool kursywa = false)
{
    raport::Czcionka c;
    c.punkty = punkty;
    c.pogrubiona = pogrubiona;
    c.kursywa = kursywa;
    return c;
}

// A caption at x..x+w mm of the band whose top is `gora` mm from the sheet's top.
raport::Tekst tekst(double x, double y, double w, double h, const QString& t,
                    const raport::Czcionka& c, raport::Poziomo p = raport::Poziomo::Lewo)
{
    raport::Tekst e;
    // Only x is shifted by the margin; y is taken as a position on the whole sheet, and the
    // callers already include the margin in it.
    e.ramka = raport::prostokatMm(kMargines + x, y, w, h);
    e.tresc = t;
    e.czcionka = c;
    e.poziomo = p;
    return e;
}

// Detail columns: name, left and width in mm, alignment, whether the text grows downwards.
struct Kolumna {
    const char* nazwa;
    double x, w;
    raport::Poziomo poziomo;
    bool rosnie;
};
// dodaj pairs these entries with tresci's seven texts by index, so both lists must keep the same
// order and length.
constexpr Kolumna kKolumny[] = {
    {"QRDBText1", 3.2, 20.1 - 3.2, raport::Poziomo::Prawo, false},
    {"QRDBText2", 24.3, 44.5 - 24.3 - 0.5, raport::Poziomo::Lewo, false},
    {"QRDBText3", 44.5, 60.6, raport::Poziomo::Lewo, true},
    {"QRDBText4", 105.8, 38.4, raport::Poziomo::Lewo, true},
    {"QRDBText5", 146.1, 43.7, raport::Poziomo::Lewo, true},
    {"QRDBText6", 192.6, 214.0 - 192.6, raport::Poziomo::Prawo, false},
    {"QRDBText7", 220.1, 52.1, raport::Poziomo::Lewo, true},
};

QStringList tresci(const Przesylka& p)
{
    return {numerWpisu(p.ID_1),
            p.Data.date().toString(QStringLiteral("yyyy.MM.dd")),
            p.Nazwa,
            p.Miasto,
            p.Zdarzenie,
            p.Kwota,
            p.Uwagi};
}

void dodajNaglowek(raport::Strona& s, const NaglowekZestawienia& n)
{
    const double y = kMargines;
    // 277 mm is the 297 mm landscape width minus two 10 mm margins, so the titles centre across
    // the printable width.
    const double szerokosc = 277;
    s.dodaj("QRLabel1", tekst(0, y - 0.5, szerokosc, 5, tytulZestawienia(n), czcionka(11, true),
                              raport::Poziomo::Srodek));
    s.dodaj("QRLabel2", tekst(0, y + 4.2, szerokosc, 5, podtytulZestawienia(n), czcionka(11, true),
                              raport::Poziomo::Srodek));
    struct Kolumna {
        const char* nazwa;
        const char* tytul;
        double x;
        bool doPrawej;
    };
    const Kolumna naglowki[] = {
        {"QRLabel3", "Indeks", 19.5, true},        {"QRLabel4", "Data wysyłki", 24.3, false},
        {"QRLabel5", "Adresat", 44.5, false},      {"QRLabel6", "Miejscowość", 105.8, false},
        {"QRLabel7", "Typ wysyłki", 146.1, false}, {"QRLabel8", "Kwota", 195.8, false},
        {"QRLabel9", "Uwagi", 236.0, false},
    };
    const raport::Czcionka c = czcionka(9, false, true);
    for (const Kolumna& k : naglowki) {
        const QString t = QString::fromUtf8(k.tytul);
        // The right-aligned caption sits in a 20 mm box that ends at x, so "Indeks" ends at 19.5
        // mm, just inside the index column's right edge at 20.1 mm.
        if (k.doPrawej)
            s.dodaj(k.nazwa, tekst(k.x - 20, y + 10.6, 20, 4.5, t, c, raport::Poziomo::Prawo));
        else
            s.dodaj(k.nazwa, tekst(k.x, y + 10.6, 40, 4.5, t, c));
    }
}

// The height of a text wrapped at w mm, in mm; one line's height for text that fits.
double wysokoscMm(const QString& t, double w, const raport::Czcionka& c, double wiersz,
                  const QFontMetricsF& miara)
{
    // The metrics are in pixels of the layout's device.
    const double naJednostki =
        raport::jednostekNaCal / raport::urzadzenieWzorcowe()->logicalDpiX();
    // Shortcut: text with no line break whose width fits within 98% of the column gets one line's
    // height without a layout. A wiersz of 0 always takes the layout path.
    if (wiersz > 0 && !t.contains(QLatin1Char('\n')) &&
        miara.horizontalAdvance(t) * naJednostki <= zMm(w) * 0.98)
        return wiersz;
    raport::Tekst e;
    e.tresc = t;
    e.czcionka = c;
    // Otherwise the text is laid out with wrapping at the column width, as the renderer does, and
    // the height of that layout is used.
    return raport::naMm(raport::UkladTekstu(e, zMm(w), true).rozmiar().height());
}

} // namespace

QString tytulZestawienia(const NaglowekZestawienia& n)
{
    if (!n.liniaNadawcy)
        return kZestawienie;
    // The line's padding would push a centred title off centre.
    QString linia = n.liniaNadawcy->left(140);
    while (linia.endsWith(QLatin1Char(' ')))
        linia.chop(1);
    return kZestawienie + QStringLiteral(" : ") + linia;
}

QString podtytulZestawienia(const NaglowekZestawienia& n)
{
    // The subtitle is the kind, the period or both. A kind with a period gives "<kind> za okres od
    // yyyy.MM.dd do yyyy.MM.dd"; with neither filter it is empty.
    QString t = n.rodzaj.value_or(QString());
    if (n.okres) {
        const Okres o = poprawOkres(*n.okres);
        t += QStringLiteral(" za okres od ") + o.od.toString(QStringLiteral("yyyy.MM.dd")) +
             QStringLiteral(" do ") + o.do_.toString(QStringLiteral("yyyy.MM.dd"));
    }
    return t;
}

QString numerWpisu(qint64 id)
{
    if (id < 0)
        return {};
    // Zero-padded to six decimal digits: 123 gives "000123", and 1234567 prints in full.
    return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
}

UkladZestawienia::UkladZestawienia(const NaglowekZestawienia& n, StronaGotowa strona)
    : naglowek_(n), strona_(std::move(strona)), czcionka_(czcionka(9)),
      // Metrics at the layout's resolution, as the renderer lays text out.
      miara_(raport::czcionkaQt(czcionka_), raport::urzadzenieWzorcowe())
{
    // The line height is measured by laying out "X" with wiersz 0, which forces the layout path in
    // wysokoscMm.
    wiersz_ = wysokoscMm(QStringLiteral("X"), 100, czcionka_, 0, miara_);
    // A page is started here, so zakoncz hands on one page with its header even when no row was
    // added.
    nowaStrona();
}

void UkladZestawienia::nowaStrona()
{
    biezaca_ = raport::Strona::a4(QPageLayout::Landscape);
    dodajNaglowek(biezaca_, naglowek_);
    y_ = kMargines + kNaglowek;
    wierszeNaStronie_ = 0;
}

bool UkladZestawienia::oddajStrone()
{
    // stron_ also counts a page whose callback returned false.
    ++stron_;
    return strona_(biezaca_);
}

bool UkladZestawienia::dodaj(const Przesylka& p)
{
    const QStringList t = tresci(p);
    double wysokosc = 0;
    // Every column starts at one line's height; only growing columns are measured.
    std::vector<double> wys(std::size(kKolumny), wiersz_);
    // wysokosc is the extra height of the tallest wrapping column. A column that needs three lines
    // adds 2·wiersz_ to the band.
    for (size_t i = 0; i < std::size(kKolumny); ++i)
        if (kKolumny[i].rosnie)
            wysokosc = std::max(
                wysokosc,
                (wys[i] = wysokoscMm(t[int(i)], kKolumny[i].w, czcionka_, wiersz_, miara_)) -
                    wiersz_);
    const double pasmo = kSzczegol + wysokosc;
    // A band that does not fit starts the next page (a band taller than a page still prints,
    // cut at the bottom, rather than looping).
    if (y_ + pasmo > kWysokoscStrony - kMargines && wierszeNaStronie_ > 0) {
        // If the page cannot be taken, the row is not placed and the failure goes back to the
        // caller.
        if (!oddajStrone())
            return false;
        nowaStrona();
    }
    for (size_t i = 0; i < std::size(kKolumny); ++i) {
        const Kolumna& k = kKolumny[i];
        raport::Tekst e =
            tekst(k.x, y_ + kGoraSzczegolu, k.w, wys[i], t[int(i)], czcionka_, k.poziomo);
        // Only growing columns wrap; the others stay on one line within their box.
        e.zawijanie = k.rosnie;
        biezaca_.dodaj(k.nazwa, e);
    }
    y_ += pasmo;
    ++wierszeNaStronie_;
    return true;
}

bool UkladZestawienia::zakoncz()
{
    return oddajStrone();
}

raport::Raport zestawienie(const NaglowekZestawienia& n, const std::vector<Przesylka>& wiersze)
{
    raport::Raport r;
    r.tytul = kZestawienie;
    UkladZestawienia uklad(n, [&r](const raport::Strona& s) {
        r.strony.push_back(s);
        return true;
    });
    // dodaj's result is ignored, because the collecting callback always returns true.
    for (const Przesylka& p : wiersze)
        uklad.dodaj(p);
    uklad.zakoncz();
    return r;
}

} // namespace vivurid
