#pragma once
// One sheet: its paper size and the items printed on it, measured from the sheet's edge.
#include "raport/Element.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <vector>

namespace raport {

class Strona {
public:
    Strona(const QPageSize& format, QPageLayout::Orientation orientacja);
    static Strona a4(QPageLayout::Orientation orientacja = QPageLayout::Portrait);
    static Strona a5(QPageLayout::Orientation orientacja = QPageLayout::Portrait);
    // A sheet of any size, width and height as it lies in the printer; taller than wide is
    // portrait.
    static Strona wymiaryMm(double szerokosc, double wysokosc);

    // Width and height of the sheet as printed, in layout units.
    QSizeF rozmiar() const;
    QPageLayout::Orientation orientacja() const { return orientacja_; }
    // The paper upright, as a printer names it.
    const QPageSize& format() const { return format_; }
    // Another paper under the same items, which keep their places from the top left corner.
    void ustawPapier(const QPageSize& format, QPageLayout::Orientation orientacja)
    {
        format_ = format;
        orientacja_ = orientacja;
    }
    // What the printer is told: paper, orientation and no margins.
    QPageLayout ukladPapieru() const;

    Element& dodaj(Element element);
    template <class T> T& dodaj(const QString& nazwa, T dane)
    {
        return std::get<T>(dodaj(Element{nazwa, std::move(dane)}).dane);
    }

    // The first item of that name, or nullptr.
    Element* znajdz(const QString& nazwa);
    const Element* znajdz(const QString& nazwa) const;
    // The first item of that name when it is of kind T, else nullptr.
    template <class T> T* znajdz(const QString& nazwa)
    {
        Element* e = znajdz(nazwa);
        return e ? e->jako<T>() : nullptr;
    }
    template <class T> const T* znajdz(const QString& nazwa) const
    {
        const Element* e = znajdz(nazwa);
        return e ? e->jako<T>() : nullptr;
    }
    // Every item of that name, in drawing order.
    std::vector<Element*> wszystkie(const QString& nazwa);

    // Items in drawing order: later ones print over earlier ones.
    std::vector<Element>& elementy() { return elementy_; }
    const std::vector<Element>& elementy() const { return elementy_; }

private:
    QPageSize format_;
    QPageLayout::Orientation orientacja_;
    std::vector<Element> elementy_;
};

} // namespace raport
