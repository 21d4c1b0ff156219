/*
 * Creates the character boxes and the drawn slip elements on a page. Rysunek draws in a fixed
 * order and names every shape QRShape1, QRShape2 and so on from one counter. On a hidden form each
 * shape and line is still added, with a zero-width white pen. This keeps element names and counts
 * the same whether or not the slip is drawn.
 */
#include "ZusUsKratki.h"

#include <algorithm>
#include <cmath>

namespace velkora::druk::kratki {

namespace {
constexpr double kWysokoscKratki = 17;
constexpr double kPunktyKratki = 11;
} // namespace

raport::Tekst kratka(double x, double y, double szerokosc, const QString& czcionka,
                     const QColor& kolor)
{
    raport::Tekst t;
    t.ramka = QRectF(x, y, szerokosc, kWysokoscKratki);
    t.czcionka.rodzina = czcionka;
    t.czcionka.punkty = kPunktyKratki;
    t.kolor = kolor;
    t.poziomo = raport::Poziomo::Srodek;
    t.pionowo = raport::Pionowo::Srodek;
    return t;
}

void wpisz(raport::Strona& s, const std::vector<QString>& kratki, const QString& tekst)
{
    // Boxes the page lacks are skipped. "AB" spread over three boxes fills the first two and
    // empties the third.
    for (size_t i = 0; i < kratki.size(); ++i)
        if (raport::Tekst* t = s.znajdz<raport::Tekst>(kratki[i]))
            t->tresc = i < size_t(tekst.size()) ? QString(tekst[qsizetype(i)]) : QString();
}

Rysunek::Rysunek(raport::Strona& s, Wyglad w, QString czcionka, std::vector<double> kolumny,
                 double szerokoscKratki, double wysokoscPola)
    : s_(s), w_(std::move(w)), czcionka_(std::move(czcionka)), kolumny_(std::move(kolumny)),
      szerokoscKratki_(szerokoscKratki), wysokoscPola_(wysokoscPola)
{
}

QString Rysunek::nastepna()
{
    // Pre-increment makes the first name QRShape1.
    return QStringLiteral("QRShape%1").arg(++licznik_);
}

double Rysunek::granica(int k) const
{
    // Needs 1 <= k < number of columns. With left edges 167 and 186 and width 11: (167 + 186 + 11)
    // / 2 = 182.
    return (kolumny_[size_t(k - 1)] + kolumny_[size_t(k)] + szerokoscKratki_) / 2;
}

void Rysunek::rysuj(std::span<const Figura> pod, std::span<const PoleRysunku> pola,
                    std::span<const Figura> nad, const std::vector<Podpis>& podpisy)
{
    for (const Figura& f : pod)
        ksztalt(f.ramka, f.ksztalt);
    for (const PoleRysunku& p : pola)
        pole(p);
    for (const Figura& f : nad)
        ksztalt(f.ramka, f.ksztalt);
    for (const Podpis& p : podpisy)
        podpis(p);
}

void Rysunek::ksztalt(const QRectF& ramka, Ksztalt k)
{
    // Biale and BialaLata are filled white only on a drawn form. Tlo takes the band colour, which
    // may be absent.
    raport::Pioro pioro{w_.rysowany ? 1.0 : 0.0, w_.rysowany ? w_.linie : QColor(Qt::white)};
    std::optional<QColor> wypelnienie;
    switch (k) {
    case Ksztalt::Ramka:
        break;
    case Ksztalt::Kropki:
    case Ksztalt::Kolo:
        pioro.styl = Qt::DotLine;
        break;
    case Ksztalt::Tlo:
        pioro.szerokosc = 0;
        wypelnienie = w_.tlo;
        break;
    case Ksztalt::Biale:
        if (w_.rysowany)
            wypelnienie = QColor(Qt::white);
        break;
    case Ksztalt::BialaLata:
        pioro.szerokosc = 0;
        if (w_.rysowany)
            wypelnienie = QColor(Qt::white);
        break;
    }
    if (k == Ksztalt::Kolo)
        s_.dodaj(nastepna(), raport::Elipsa{ramka, pioro, wypelnienie});
    else
        s_.dodaj(nastepna(), raport::Prostokat{ramka, pioro, wypelnienie});
}

void Rysunek::linia(double x, double y, double grubosc)
{
    // The pen is centred on the line: a line "at x, w wide" covers x .. x + w.
    const double srodek = x + grubosc / 2;
    s_.dodaj(nastepna(), raport::Linia{QLineF(srodek, y, srodek, y + wysokoscPola_),
                                       {w_.rysowany ? grubosc : 0.0,
                                        w_.rysowany ? w_.linie : QColor(Qt::white)}});
}

void Rysunek::pole(const PoleRysunku& p)
{
    ksztalt(QRectF(p.x, p.y, p.szerokosc, wysokoscPola_), Ksztalt::Biale);
    // The p.od > 0 test skips fields without cells; lines run between k and k + 1 for k from od to
    // ddo - 1.
    for (int k = p.od; p.od > 0 && k < p.ddo; ++k) {
        const double x = granica(k);
        // A thick line at g covers g .. g + 2 with its middle at g + 1, and no thin line is drawn
        // within 2 of that middle. In field 01 the boundary after column 2 is 182 and the thick
        // line at 182 has its middle at 183, so that thin line is left out.
        const bool podGruba = std::any_of(p.grube.begin(), p.grube.end(),
                                          [x](double g) { return std::abs(g + 1 - x) < 2; });
        // Rounding x - 0.5 puts the 1-wide line's left edge on a whole unit: x = 163 rounds 162.5
        // up to 163, covering 163 .. 164.
        if (!podGruba)
            linia(std::round(x - 0.5), p.y, 1);
    }
    for (double g : p.grube)
        linia(g, p.y, 2);
}

void Rysunek::podpis(const Podpis& p)
{
    raport::Tekst t;
    t.ramka = p.ramka;
    t.tresc = w_.rysowany ? p.tekst : QString();
    t.czcionka.rodzina = czcionka_;
    t.czcionka.punkty = p.punkty;
    t.czcionka.pogrubiona = p.pogrubiony;
    t.kolor = p.kolor.value_or(w_.podpisy);
    t.poziomo = p.poziomo;
    // Wrapping text starts at the top of its box, so extra lines run downward.
    t.pionowo = p.zawijanie ? raport::Pionowo::Gora : raport::Pionowo::Srodek;
    t.zawijanie = p.zawijanie;
    t.obrot = p.obrot;
    s_.dodaj(p.nazwa, t);
}

} // namespace velkora::druk::kratki
