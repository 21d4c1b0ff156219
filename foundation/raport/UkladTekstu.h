#pragma once
// Text laid out once, at a fixed fine resolution, so that its size and line breaks are the
// same on every device it is painted on.
#include "raport/Element.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QTextLayout>
#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace raport {

// Fonts are resolved against a 288-dpi device. Qt rounds a font's pixel size to whole pixels:
// at 4 pixels to the point sizes stay exact to a quarter point. Qt keeps glyph metrics only
// for fonts of up to 64 pixels (16 pt here) and reads larger ones from the font file for every
// glyph, which made a finer device several times slower on long serial prints.
// Lengths inside formatted text are best given in pt.
QPaintDevice* urzadzenieWzorcowe();

QFont czcionkaQt(const Czcionka& czcionka);

// Lines of a caption broken at `szerokosc` (when wrapping) and aligned within it.
class UkladTekstu {
public:
    UkladTekstu(const Tekst& tekst, double szerokosc, bool zawijanie);
    // The size the text takes in layout units: its widest line and all lines' height.
    QSizeF rozmiar() const { return rozmiar_; }
    // Paints the lines with their top left corner at `punkt` (layout units).
    void rysuj(QPainter& painter, QPointF punkt) const;

private:
    QTextLayout uklad_;
    QSizeF rozmiar_;
};

// A block's text laid out at its box's width.
std::unique_ptr<QTextDocument> dokumentBloku(const BlokTekstu& blok);
void rysujDokument(QPainter& painter, QTextDocument& dokument, QPointF punkt, const QColor& kolor);

} // namespace raport
