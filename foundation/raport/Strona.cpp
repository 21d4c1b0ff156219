/*
 * Holds a sheet's paper and orientation together with its items, and builds the zero-margin layout
 * a printer is given. The paper is kept upright as a QPageSize, and rozmiar converts it from
 * millimetres with zMm, then swaps the sides for landscape. Items sit in one vector in drawing
 * order and are looked up by name, where the first match wins.
 */
#include "Strona.h"

#include "Jednostki.h"

#include <algorithm>

namespace raport {

void Element::przesun(double dx, double dy)
{
    // Linia items move by their segment and every other kind by its ramka, so each alternative of
    // dane other than Linia needs a ramka member.
    std::visit(
        [dx, dy](auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, Linia>)
                d.odcinek.translate(dx, dy);
            else
                d.ramka.translate(dx, dy);
        },
        dane);
}

Strona::Strona(const QPageSize& format, QPageLayout::Orientation orientacja)
    : format_(format), orientacja_(orientacja)
{
}

Strona Strona::a4(QPageLayout::Orientation orientacja)
{
    return Strona(QPageSize(QPageSize::A4), orientacja);
}

Strona Strona::a5(QPageLayout::Orientation orientacja)
{
    return Strona(QPageSize(QPageSize::A5), orientacja);
}

Strona Strona::wymiaryMm(double szerokosc, double wysokosc)
{
    // QPageSize describes paper upright; the orientation turns it.
    const QSizeF pionowo(std::min(szerokosc, wysokosc), std::max(szerokosc, wysokosc));
    // Example: wymiaryMm(210, 100) stores an upright 100×210 paper marked landscape, and rozmiar
    // turns it back to 210 wide. Equal sides give portrait.
    return Strona(QPageSize(pionowo, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                  szerokosc > wysokosc ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF Strona::rozmiar() const
{
    const QSizeF mm = format_.size(QPageSize::Millimeter);
    const QSizeF pionowo(zMm(mm.width()), zMm(mm.height()));
    return orientacja_ == QPageLayout::Landscape ? pionowo.transposed() : pionowo;
}

QPageLayout Strona::ukladPapieru() const
{
    QPageLayout uklad(format_, orientacja_, QMarginsF(0, 0, 0, 0));
    // Full-page mode: a printer's unprintable edge neither moves the origin nor refuses
    // the zero margins.
    uklad.setMode(QPageLayout::FullPageMode);
    return uklad;
}

Element& Strona::dodaj(Element element)
{
    // The returned reference points into elementy_. A later dodaj may reallocate the vector and
    // leave it, and pointers from znajdz or wszystkie, dangling.
    return elementy_.emplace_back(std::move(element));
}

Element* Strona::znajdz(const QString& nazwa)
{
    auto it = std::find_if(elementy_.begin(), elementy_.end(),
                           [&](const Element& e) { return e.nazwa == nazwa; });
    return it == elementy_.end() ? nullptr : &*it;
}

const Element* Strona::znajdz(const QString& nazwa) const
{
    return const_cast<Strona*>(this)->znajdz(nazwa);
}

std::vector<Element*> Strona::wszystkie(const QString& nazwa)
{
    std::vector<Element*> wynik;
    for (Element& e : elementy_)
        if (e.nazwa == nazwa)
            wynik.push_back(&e);
    return wynik;
}

} // namespace raport
