#pragma once
// The one renderer: preview, printer, PDF and PNG all paint pages through these functions.
#include "raport/Raport.h"
#include "raport/Wynik.h"

#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;

namespace raport {

// Paints one page onto any active painter whose origin is the sheet's top left corner,
// scaling layout units to the device's resolution. Fonts print at their point size on every
// device, and text is laid out the same way on all of them, so line breaks in the preview
// are those on paper.
void rysujStrone(QPainter& painter, const Strona& strona);

// Paints the report onto a printer or PDF writer, each page on its own paper size with no
// margins; the whole report is painted `powtorzenia` times when copies are made by hand.
Wynik rysujRaport(QPagedPaintDevice& urzadzenie, const Raport& raport, int powtorzenia = 1);

// Paints pages onto a printer or PDF writer as they come, so that a long job need not hold
// them all; rysujRaport paints through it.
class RysowanieStron {
public:
    explicit RysowanieStron(QPagedPaintDevice& urzadzenie) : urzadzenie_(urzadzenie) {}
    // False once a page could not be started (zakoncz() tells why); later pages are ignored.
    bool dodaj(const Strona& strona);
    // Ends the job; a failure also when no page came.
    Wynik zakoncz();

private:
    QPagedPaintDevice& urzadzenie_;
    QPainter painter_;
    int stron_ = 0;
    QString blad_;
};

// Where a caption prints: its own box, or for a self-sizing caption the box of its text.
QRectF ramkaWydruku(const Tekst& tekst);

} // namespace raport
