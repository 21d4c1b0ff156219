/*
 * Builds two kinds of address text buffers for printing. The formatted buffer walks the kLinie
 * table in order, turning each card field into a centred HTML paragraph with its own weight and
 * size. The plain buffer joins the lines with newlines at the given size.
 */
#include "AdresyFormatowane.h"

#include "DaneWydruku.h"

namespace velkora::druk {
namespace {

struct Linia {
    Pole pole;
    bool pogrubiona;
    bool tylkoNiepusta;
};

// The order of these entries is the order of the printed lines.
constexpr Linia kLinie[] = {
    {Pole::Nazwa, false, true},     {Pole::Firma, true, true},        {Pole::Ulica, false, false},
    {Pole::KodMiasto, true, false}, {Pole::Wojewodztwo, false, true}, {Pole::Panstwo, true, true},
};

QString akapit(const QString& tekst, bool pogrubiona, int punkty)
{
    // An empty paragraph still takes its line, as an empty street line does on paper.
    return QStringLiteral("<p align=\"center\" style=\"margin:0; font-size:%1pt; "
                          "font-weight:%2\">%3</p>")
        .arg(punkty)
        .arg(pogrubiona ? 700 : 400)
        .arg(tekst.isEmpty() ? QStringLiteral("&nbsp;") : tekst.toHtmlEscaped());
}

} // namespace

BuforTekstu buforFormatowany(const QStringList& karta, const Styl& styl, bool bezKodu)
{
    BuforTekstu b;
    b.format = Qt::RichText;
    b.poziomo = raport::Poziomo::Srodek;
    b.czcionka = {styl.czcionka, double(styl.bazowy)};
    for (const Linia& l : kLinie) {
        const QString tekst = karta.value(int(l.pole));
        const bool kod = l.pole == Pole::KodMiasto;
        // Example: with an empty firm and bezKodu set, the output is name, street, province and
        // country, so four paragraphs.
        if ((l.tylkoNiepusta && tekst.isEmpty()) || (kod && bezKodu))
            continue;
        // The postcode-and-town line is two points above the base: a base of 10 gives 12pt.
        b.tresc += akapit(tekst, l.pogrubiona, kod ? styl.bazowy + 2 : styl.bazowy);
    }
    return b;
}

BuforTekstu buforZwykly(const QStringList& linie, const Styl& styl, int punkty)
{
    BuforTekstu b;
    b.tresc = linie.join(QLatin1Char('\n'));
    b.czcionka = {styl.czcionka, double(punkty)};
    return b;
}

} // namespace velkora::druk
