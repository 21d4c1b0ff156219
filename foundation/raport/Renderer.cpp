/*
 * Paints the page model onto any QPainter and drives multi-page jobs on printers and PDF writers.
 * rysujStrone scales layout units to the device's logical resolution and sends each visible
 * element, by its variant kind, to a matching rysuj overload. RysowanieStron sets the paper and
 * begins the painter on the first page, then sets the paper and starts a new sheet for each later
 * one. The first failure it meets is kept and ends all later pages, and zakoncz turns it into the
 * result. ramkaWydruku gives the box that a self-sizing caption actually occupies.
 */
#include "Renderer.h"

#include "Drukarka.h"
#include "Jednostki.h"
#include "UkladTekstu.h"

#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

namespace raport {
namespace {

bool pusta(const QRectF& r)
{
    // Zero or negative extent counts as empty, so such boxes print nothing.
    return r.width() <= 0 || r.height() <= 0;
}

QPen pioroQt(const Pioro& p)
{
    // A width of 0 becomes NoPen rather than Qt's one-pixel cosmetic pen.
    if (p.szerokosc <= 0 || p.styl == Qt::NoPen)
        return Qt::NoPen;
    // Flat caps end a line exactly at its end points, and miter joins keep rectangle corners
    // square.
    return QPen(p.kolor, p.szerokosc, p.styl, Qt::FlatCap, Qt::MiterJoin);
}

QBrush pedzel(const std::optional<QColor>& wypelnienie)
{
    return wypelnienie ? QBrush(*wypelnienie) : QBrush(Qt::NoBrush);
}

void rysuj(QPainter& p, const Tekst& t)
{
    // Background and clip use the printed box, which differs from ramka for self-sizing captions.
    const QRectF ramka = ramkaWydruku(t);
    if (pusta(ramka))
        return;
    if (t.tlo)
        p.fillRect(ramka, *t.tlo);

    // Lay the text out along its own direction, then turn it onto the page.
    const QSizeF lokalny = t.obrot == Obrot::Brak ? ramka.size() : ramka.size().transposed();
    UkladTekstu uklad(t, lokalny.width(), t.zawijanie && !t.dopasuj);
    double y = 0;
    // For example, with a layout height of 50 and text 20 tall, centring gives y 15 and bottom
    // alignment gives y 30.
    if (t.pionowo == Pionowo::Srodek)
        y = (lokalny.height() - uklad.rozmiar().height()) / 2;
    else if (t.pionowo == Pionowo::Dol)
        y = lokalny.height() - uklad.rozmiar().height();

    p.save();
    if (t.przytnij)
        p.setClipRect(ramka, Qt::IntersectClip);
    switch (t.obrot) {
    case Obrot::Brak:
        p.translate(ramka.topLeft());
        break;
    case Obrot::O90:
        // rotate(-90) makes text run upward from the bottom-left corner, with its lines stacking
        // towards the right.
        p.translate(ramka.bottomLeft());
        p.rotate(-90);
        break;
    case Obrot::O270:
        // rotate(90) makes text run downward from the top-right corner, with its lines stacking
        // towards the left.
        p.translate(ramka.topRight());
        p.rotate(90);
        break;
    }
    p.setPen(t.kolor);
    uklad.rysuj(p, QPointF(0, y));
    p.restore();
}

void rysuj(QPainter& p, const BlokTekstu& b)
{
    if (pusta(b.ramka) || b.tresc.isEmpty())
        return;
    rysujDokument(p, *dokumentBloku(b), b.ramka.topLeft(), b.kolor);
}

void rysuj(QPainter& p, const Linia& l)
{
    p.setPen(pioroQt(l.pioro));
    p.drawLine(l.odcinek);
}

void rysuj(QPainter& p, const Prostokat& r)
{
    if (pusta(r.ramka))
        return;
    p.setPen(pioroQt(r.pioro));
    p.setBrush(pedzel(r.wypelnienie));
    p.drawRect(r.ramka);
}

void rysuj(QPainter& p, const Elipsa& e)
{
    if (pusta(e.ramka))
        return;
    p.setPen(pioroQt(e.pioro));
    p.setBrush(pedzel(e.wypelnienie));
    p.drawEllipse(e.ramka);
}

void rysuj(QPainter& p, const Obraz& o)
{
    if (pusta(o.ramka) || o.obraz.isNull())
        return;
    QRectF cel = o.ramka;
    if (o.zachowajProporcje) {
        // For example, a 200×100 image in a 100×100 box becomes 100×50, centred with 25 units
        // above and below.
        cel.setSize(QSizeF(o.obraz.size()).scaled(o.ramka.size(), Qt::KeepAspectRatio));
        cel.moveCenter(o.ramka.center());
    }
    p.drawImage(cel, o.obraz);
}

// The paper for the next page. A printer that is printing takes no new paper through
// QPrinter unless its engine writes PDF, so other engines (Windows') are told directly, as
// QPrinter itself does, size and orientation apart: a layout without margins is refused by a
// printer with unprintable margins. The preview records pictures and shows every page on one
// paper, so there pages stay on the first page's paper.
bool ustawPapier(QPagedPaintDevice& urzadzenie, const Strona& s)
{
    const QPageLayout uklad = s.ukladPapieru();
    // An equivalent layout needs no change, so no paper request is made in the middle of a job.
    if (urzadzenie.pageLayout().isEquivalentTo(uklad))
        return true;
    auto* drukarka = dynamic_cast<QPrinter*>(&urzadzenie);
    if (!drukarka)
        return urzadzenie.setPageLayout(uklad);
    // Before painting starts, the printer takes the paper through its own setup.
    if (drukarka->printerState() != QPrinter::Active)
        return ustawPapierDrukarki(*drukarka, s);
    if (drukarka->paintEngine()->type() == QPaintEngine::Picture)
        return true;
    drukarka->printEngine()->setProperty(QPrintEngine::PPK_QPageSize, QVariant::fromValue(s.format()));
    drukarka->printEngine()->setProperty(QPrintEngine::PPK_Orientation, s.orientacja());
    const QPageLayout teraz = drukarka->pageLayout();
    // The page fails unless the engine really took this page's size and orientation.
    return teraz.pageSize().isEquivalentTo(s.format()) && teraz.orientation() == s.orientacja();
}

} // namespace

QRectF ramkaWydruku(const Tekst& t)
{
    if (!t.dopasuj)
        return t.ramka;
    // Width 0 with no wrapping measures the text unwrapped.
    const QSizeF tekst = UkladTekstu(t, 0, false).rozmiar();
    const bool obrocony = t.obrot != Obrot::Brak;
    // Room along the text direction and where the text starts in it.
    const double dlugosc = obrocony ? t.ramka.height() : t.ramka.width();
    // For example, in a box 100 wide with text 60 wide, right alignment gives od 40, and centring
    // gives 20.
    double od = 0;
    if (t.poziomo == Poziomo::Srodek)
        od = (dlugosc - tekst.width()) / 2;
    else if (t.poziomo == Poziomo::Prawo)
        od = dlugosc - tekst.width();

    const QRectF& r = t.ramka;
    switch (t.obrot) {
    case Obrot::O90: // starts at the bottom edge, line tops towards the left edge
        // For example, a 30×100 box with text 60 long and 12 tall, left aligned, gives {left,
        // bottom−60, 12, 60}.
        return {r.left(), r.bottom() - od - tekst.width(), tekst.height(), tekst.width()};
    case Obrot::O270: // starts at the top edge, line tops towards the right edge
        return {r.right() - tekst.height(), r.top() + od, tekst.height(), tekst.width()};
    case Obrot::Brak:
        break;
    }
    return {r.left() + od, r.top(), tekst.width(), tekst.height()};
}

void rysujStrone(QPainter& painter, const Strona& strona)
{
    const QPaintDevice* urzadzenie = painter.device();
    if (!urzadzenie)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // For example, on a 600 dpi device the scale is 6.25, so 96 units become 600 device pixels.
    painter.scale(urzadzenie->logicalDpiX() / jednostekNaCal,
                  urzadzenie->logicalDpiY() / jednostekNaCal);
    for (const Element& e : strona.elementy())
        if (e.widoczny)
            std::visit([&painter](const auto& dane) { rysuj(painter, dane); }, e.dane);
    painter.restore();
}

bool RysowanieStron::dodaj(const Strona& s)
{
    // A stored error makes every later page fail at once.
    if (!blad_.isEmpty())
        return false;
    if (stron_ == 0) {
        // The paper is set before begin() so the first sheet already has this page's size.
        if (!ustawPapier(urzadzenie_, s))
            blad_ = bladPapieru(s);
        else if (!painter_.begin(&urzadzenie_))
            blad_ = QStringLiteral("Nie można rozpocząć wydruku.");
    } else if (!ustawPapier(urzadzenie_, s) || !urzadzenie_.newPage()) {
        blad_ = QStringLiteral("Nie można rozpocząć kolejnej strony wydruku (papier %1).")
                    .arg(opisPapieru(s));
    }
    if (!blad_.isEmpty())
        return false;
    // Only pages that were started are counted.
    ++stron_;
    rysujStrone(painter_, s);
    return true;
}

Wynik RysowanieStron::zakoncz()
{
    const bool malowal = painter_.isActive();
    // A failure of end() is reported only when nothing failed earlier, so the first cause is kept.
    if (malowal && !painter_.end() && blad_.isEmpty())
        blad_ = QStringLiteral("Nie można dokończyć wydruku.");
    // A job with no pages fails even when nothing else went wrong.
    if (blad_.isEmpty() && stron_ == 0)
        blad_ = QStringLiteral("Wydruk nie ma żadnej strony.");
    return blad_.isEmpty() ? Wynik::sukces() : Wynik::porazka(blad_);
}

Wynik rysujRaport(QPagedPaintDevice& urzadzenie, const Raport& raport, int powtorzenia)
{
    RysowanieStron r(urzadzenie);
    // A repeat count of zero or less still paints once, and a page that cannot start ends the
    // whole job.
    for (int kopia = 0; kopia < std::max(1, powtorzenia); ++kopia)
        for (const Strona& s : raport.strony)
            if (!r.dodaj(s))
                return r.zakoncz();
    return r.zakoncz();
}

} // namespace raport
