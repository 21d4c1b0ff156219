/*
 * Lays out captions with QTextLayout and block text with QTextDocument against one shared 288-dpi
 * image, then paints either one by scaling the painter from that image's pixels to layout units.
 * UkladTekstu breaks its lines once, in the constructor, and keeps the resulting size, so rysuj
 * only replays the layout. Both paths share the font conversion and the alignment flags.
 */
#include "UkladTekstu.h"

#include "Jednostki.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace raport {
namespace {

constexpr double dpiUkladu = 288;
// Layout units per pixel of the reference device: multiply a pixel length by it to get layout
// units, and divide a layout length by it to get pixels.
constexpr double jednostkaNaPiksel = jednostekNaCal / dpiUkladu;

Qt::Alignment flagi(Poziomo p)
{
    switch (p) {
    case Poziomo::Srodek:
        return Qt::AlignHCenter;
    case Poziomo::Prawo:
        return Qt::AlignRight;
    case Poziomo::Lewo:
        break;
    }
    // Lewo and any value outside the switch both align left.
    return Qt::AlignLeft;
}

QString wierszeUkladu(QString tekst)
{
    // CR LF is replaced first so that it becomes one separator rather than two. QTextLayout breaks
    // a line at QChar::LineSeparator, so every line end survives in the single paragraph it lays
    // out.
    tekst.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    tekst.replace(QLatin1Char('\r'), QChar::LineSeparator);
    tekst.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return tekst;
}

} // namespace

QPaintDevice* urzadzenieWzorcowe()
{
    // The static image is built on the first call only, and every layout and document afterwards
    // measures against that same image.
    static QImage wzor = [] {
        QImage obraz(1, 1, QImage::Format_ARGB32);
        // Example: 288 / 0.0254 ≈ 11338.6, which rounds to 11339 dots per metre on both axes.
        const int naMetr = qRound(dpiUkladu / 0.0254);
        obraz.setDotsPerMeterX(naMetr);
        obraz.setDotsPerMeterY(naMetr);
        return obraz;
    }();
    return &wzor;
}

QFont czcionkaQt(const Czcionka& c)
{
    QFont f(c.rodzina);
    f.setPointSizeF(c.punkty);
    f.setBold(c.pogrubiona);
    f.setItalic(c.kursywa);
    f.setUnderline(c.podkreslona);
    f.setStrikeOut(c.przekreslona);
    // Hinting is turned off alongside design metrics so that glyph widths do not snap to the
    // device's pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

UkladTekstu::UkladTekstu(const Tekst& tekst, double szerokosc, bool zawijanie)
    : uklad_(wierszeUkladu(tekst.tresc), czcionkaQt(tekst.czcionka), urzadzenieWzorcowe())
{
    QTextOption opcje(flagi(tekst.poziomo));
    // A word longer than the box breaks inside it rather than running across the page.
    opcje.setWrapMode(zawijanie ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                : QTextOption::ManualWrap);
    opcje.setUseDesignMetrics(true);
    uklad_.setTextOption(opcje);
    uklad_.setCacheEnabled(true);

    // A negative width counts as zero. The width is converted into reference-device pixels, the
    // unit QTextLayout works in here.
    const double szerokoscLinii = std::max(0.0, szerokosc) / jednostkaNaPiksel;
    double y = 0;
    double najszerszy = 0;
    uklad_.beginLayout();
    // Each line is placed directly under the previous one, so y ends as the total height. With
    // ManualWrap, lines break only at the separators inserted above.
    for (QTextLine linia = uklad_.createLine(); linia.isValid(); linia = uklad_.createLine()) {
        linia.setLineWidth(szerokoscLinii);
        linia.setPosition(QPointF(0, y));
        y += linia.height();
        najszerszy = std::max(najszerszy, linia.naturalTextWidth());
    }
    uklad_.endLayout();
    // The widest natural line width and the summed height are converted back to layout units.
    rozmiar_ = QSizeF(najszerszy, y) * jednostkaNaPiksel;
}

void UkladTekstu::rysuj(QPainter& painter, QPointF punkt) const
{
    painter.save();
    painter.translate(punkt);
    // After this scale, one pixel of the reference device covers jednostkaNaPiksel layout units.
    // save and restore leave the caller's transform untouched.
    painter.scale(jednostkaNaPiksel, jednostkaNaPiksel);
    uklad_.draw(&painter, QPointF(0, 0));
    painter.restore();
}

std::unique_ptr<QTextDocument> dokumentBloku(const BlokTekstu& blok)
{
    auto dokument = std::make_unique<QTextDocument>();
    dokument->documentLayout()->setPaintDevice(urzadzenieWzorcowe());
    dokument->setDocumentMargin(0);
    dokument->setUseDesignMetrics(true);
    dokument->setDefaultFont(czcionkaQt(blok.czcionka));
    QTextOption opcje(flagi(blok.poziomo));
    opcje.setWrapMode(QTextOption::WordWrap);
    dokument->setDefaultTextOption(opcje);
    // AutoText chooses HTML only when Qt::mightBeRichText guesses that the text is markup.
    const bool html = blok.format == Qt::RichText ||
                      (blok.format == Qt::AutoText && Qt::mightBeRichText(blok.tresc));
    if (html)
        dokument->setHtml(blok.tresc);
    else
        dokument->setPlainText(blok.tresc);
    // The width is given in reference-device pixels, and the document's height then follows from
    // its wrapping.
    dokument->setTextWidth(blok.ramka.width() / jednostkaNaPiksel);
    return dokument;
}

void rysujDokument(QPainter& painter, QTextDocument& dokument, QPointF punkt, const QColor& kolor)
{
    QAbstractTextDocumentLayout::PaintContext kontekst;
    // Only the Text role is set, which gives the colour for text that carries none of its own.
    kontekst.palette.setColor(QPalette::Text, kolor);
    painter.save();
    painter.translate(punkt);
    painter.scale(jednostkaNaPiksel, jednostkaNaPiksel);
    dokument.documentLayout()->draw(&painter, kontekst);
    painter.restore();
}

} // namespace raport
