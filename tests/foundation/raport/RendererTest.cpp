/*
 * Checks the report renderer against physical measurements. Boxes and text are drawn onto images
 * at several resolutions and located by scanning for dark pixels. PDFs written by zapiszPdf or
 * through a QPrinter are read back with the poppler helpers to get word positions, widths and page
 * sizes. Layout rectangles are in units of 1/96 inch; naPiksele converts them to pixels, and 96
 * units make 72 points. The PDF tests skip themselves when poppler-utils is not installed.
 */
#include "raport/Renderer.h"

#include "Poppler.h"
#include "raport/Eksport.h"
#include "raport/Jednostki.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace raport;

namespace {

bool atrament(QRgb piksel)
{
    // A pixel counts as ink only when its gray level is below 160 of 255, so faint antialiased
    // fringes are ignored.
    return qGray(piksel) < 160;
}

// Bounding box of the inked pixels.
QRect atrament(const QImage& obraz)
{
    // Starts as a null QRect and grows by uniting with each inked 1x1 pixel, so a blank image
    // gives an empty rectangle.
    QRect wynik;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (atrament(obraz.pixel(x, y)))
                wynik |= QRect(x, y, 1, 1);
    return wynik;
}

// A layout-unit rectangle on an image of `dpi`.
QRectF naPiksele(const QRectF& r, int dpi)
{
    // For example, at 300 dpi s = 300 / 96 = 3.125, so x 96 maps to pixel 300.
    const double s = dpi / jednostekNaCal;
    return {r.x() * s, r.y() * s, r.width() * s, r.height() * s};
}

TEST(Renderer, PlacesAFilledBoxAtItsPositionFromTheSheetEdgeOnAnyResolution)
{
    Strona s = Strona::wymiaryMm(60, 40);
    const QRectF ramka(96, 48, 48, 24); // 1 inch from the left, half an inch from the top
    s.dodaj("QRShape1",
            Prostokat{.ramka = ramka, .pioro = {.szerokosc = 0}, .wypelnienie = QColor(Qt::black)});
    for (int dpi : {72, 150, 300}) {
        SCOPED_TRACE(dpi);
        const QImage obraz = renderujObraz(s, dpi);
        // A 60 mm sheet is about 226.77 units. At 150 dpi that is 226.77 × 150 / 96 ≈ 354.3
        // pixels, rounded up to 355, so the partial pixel at the edge is kept.
        EXPECT_EQ(obraz.width(), qCeil(zMm(60) * dpi / 96));
        const QRect r = naPiksele(ramka, dpi).toRect();
        // 96 units are one inch, so the corner lands at dpi pixels across and dpi/2 pixels down at
        // every resolution.
        EXPECT_EQ(r.topLeft(), QPoint(dpi, dpi / 2));
        // Just inside every corner is black, just outside is paper.
        EXPECT_TRUE(atrament(obraz.pixel(r.left() + 1, r.top() + 1)));
        EXPECT_TRUE(atrament(obraz.pixel(r.right() - 1, r.bottom() - 1)));
        // Each probe sits two pixels outside an edge and three pixels along it, which leaves room
        // for the edge pixel to round either way.
        EXPECT_FALSE(atrament(obraz.pixel(r.left() - 2, r.top() + 3)));
        EXPECT_FALSE(atrament(obraz.pixel(r.left() + 3, r.top() - 2)));
        EXPECT_FALSE(atrament(obraz.pixel(r.right() + 2, r.bottom() - 3)));
        EXPECT_FALSE(atrament(obraz.pixel(r.right() - 3, r.bottom() + 2)));
    }
}

TEST(Renderer, TextOfNPointsIsNPointsHighOnPaper)
{
    // Capital H stands the font's cap height high: that fraction of an em, an em being the
    // point size.
    QImage wzor(1, 1, QImage::Format_RGB32);
    // At 72 dots per inch, one pixel is one point, so the metrics below come out in points.
    wzor.setDotsPerMeterX(qRound(72 / 0.0254));
    wzor.setDotsPerMeterY(qRound(72 / 0.0254));
    // Measuring at 100 pt and dividing by 100 gives the cap height as a fraction of an em with
    // little rounding error.
    const double wysokoscH = QFontMetricsF(QFont("Arial", 100), &wzor).capHeight() / 100;
    ASSERT_GT(wysokoscH, 0.6);

    struct Przypadek {
        double punkty;
        int dpi;
    };
    for (const auto& p : {Przypadek{10, 300}, Przypadek{36, 300}, Przypadek{36, 150}}) {
        SCOPED_TRACE(testing::Message() << p.punkty << " pt at " << p.dpi << " dpi");
        Strona s = Strona::wymiaryMm(80, 40);
        s.dodaj(
            "QRLabel1",
            Tekst{.ramka = {10, 10, 280, 100}, .tresc = "HHH", .czcionka = {.punkty = p.punkty}});
        const QRect h = atrament(renderujObraz(s, p.dpi));
        // For example, a cap height of 0.716 em at 36 pt and 150 dpi gives 0.716 × 36 × 150 / 72 ≈
        // 53.7 pixels. The tolerance is 4% plus 1.5 pixels, to allow for antialiasing and pixel
        // rounding.
        const double oczekiwana = wysokoscH * p.punkty * p.dpi / punktowNaCal;
        EXPECT_NEAR(h.height(), oczekiwana, oczekiwana * 0.04 + 1.5);
    }
}

TEST(Renderer, RotatedCaptionsRunAlongTheirBoxFromTheStartOfTheirReadingDirection)
{
    struct Przypadek {
        Obrot obrot;
        bool odDolu; // bottom-to-top starts at the bottom edge
    };
    const QRectF ramka(60, 20, 30, 180);
    // O90 reads from bottom to top, so it starts at the box's bottom edge. O270 reads from top to
    // bottom, so it starts at the top edge.
    for (const auto& p : {Przypadek{Obrot::O90, true}, Przypadek{Obrot::O270, false}}) {
        SCOPED_TRACE(static_cast<int>(p.obrot));
        Strona s = Strona::wymiaryMm(60, 60);
        s.dodaj("QRLabel7", Tekst{.ramka = ramka,
                                  .tresc = "Odcinek dla banku",
                                  .czcionka = {.punkty = 10},
                                  .obrot = p.obrot});
        const QRect tekst = atrament(renderujObraz(s, 150));
        const QRectF pole = naPiksele(ramka, 150);
        ASSERT_FALSE(tekst.isEmpty());
        // The box is 30 units wide and 180 high, and a turned caption is expected to be at least
        // three times taller than it is wide.
        EXPECT_GT(tekst.height(), 3 * tekst.width()) << "the caption stands upright";
        EXPECT_GE(tekst.left(), pole.left());
        EXPECT_LE(tekst.right(), pole.right());
        // The gap at the start of reading must be under 6 pixels, while the far end keeps more
        // than 60 empty pixels. This shows the text is anchored at its start and not centred.
        const double odPoczatku =
            p.odDolu ? pole.bottom() - tekst.bottom() : tekst.top() - pole.top();
        const double odKonca = p.odDolu ? tekst.top() - pole.top() : pole.bottom() - tekst.bottom();
        EXPECT_LT(odPoczatku, 6);
        EXPECT_GT(odKonca, 60);
    }
}

TEST(Renderer, SelfSizingCaptionKeepsTheCornerOnTheSideOfItsAlignment)
{
    const QRectF pole(100, 200, 300, 40);
    Tekst wzor{.ramka = pole, .tresc = "=1 234,56", .czcionka = {.punkty = 12}, .dopasuj = true};
    // With dopasuj set, ramkaWydruku returns the box the text itself takes up. This unrotated
    // result, with the default alignment, is the reference size for every case.
    const QRectF zwykla = ramkaWydruku(wzor);
    ASSERT_GT(zwykla.width(), 40);
    ASSERT_LT(zwykla.width(), 120);
    // One line is about 1.15 em high. 12 pt is 16 units, so the expected height is about 18.4
    // units, give or take 2.
    EXPECT_NEAR(zwykla.height(), zPunktow(12) * 1.15, 2) << "one line of Arial";

    struct Przypadek {
        Poziomo poziomo;
        Obrot obrot;
        QPointF punktStaly; // of the original box, kept by the text's box
        QPointF (*punkt)(const QRectF&);
    };
    const auto lewyGorny = [](const QRectF& r) { return r.topLeft(); };
    const auto prawyGorny = [](const QRectF& r) { return r.topRight(); };
    const auto srodekGory = [](const QRectF& r) { return QPointF(r.center().x(), r.top()); };
    const auto lewyDolny = [](const QRectF& r) { return r.bottomLeft(); };
    // Each case pairs the corner of the original box that must stay fixed with an accessor that
    // reads the same corner from the result. O90 keeps the lower left corner and O270 keeps the
    // upper right.
    const Przypadek przypadki[] = {
        {Poziomo::Lewo, Obrot::Brak, lewyGorny(pole), lewyGorny},
        {Poziomo::Prawo, Obrot::Brak, prawyGorny(pole), prawyGorny},
        {Poziomo::Srodek, Obrot::Brak, srodekGory(pole), srodekGory},
        {Poziomo::Lewo, Obrot::O90, lewyDolny(pole), lewyDolny},
        {Poziomo::Lewo, Obrot::O270, prawyGorny(pole), prawyGorny},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(p.poziomo) << " " << static_cast<int>(p.obrot));
        Tekst t = wzor;
        t.poziomo = p.poziomo;
        t.obrot = p.obrot;
        const QRectF r = ramkaWydruku(t);
        EXPECT_NEAR(p.punkt(r).x(), p.punktStaly.x(), 1e-6);
        EXPECT_NEAR(p.punkt(r).y(), p.punktStaly.y(), 1e-6);
        // A rotated box swaps its width and height, so its size is transposed before it is
        // compared with the unrotated size.
        const QSizeF rozmiar = p.obrot == Obrot::Brak ? r.size() : r.size().transposed();
        EXPECT_NEAR(rozmiar.width(), zwykla.width(), 1e-6);
        EXPECT_NEAR(rozmiar.height(), zwykla.height(), 1e-6);
    }
}

TEST(Renderer, EmptyBoxesAndHiddenItemsLeaveThePaperWhite)
{
    Strona s = Strona::wymiaryMm(50, 50);
    // As the layout hides a block copy, a shape or a caption: zero width or height.
    s.dodaj("QRRichText4", BlokTekstu{.ramka = {10, 10, 0, 150}, .tresc = "Jan Kowalski"});
    s.dodaj("QRShape3", Prostokat{.ramka = {10, 10, 0, 100}, .wypelnienie = QColor(Qt::black)});
    s.dodaj("QRLabel5",
            Tekst{.ramka = {10, 10, 100, 0}, .tresc = "Kowalski", .tlo = QColor(Qt::black)});
    s.dodaj("QRLabel6", Tekst{.ramka = {10, 10, 0, 0}, .tresc = "", .dopasuj = true});
    // dodaj returns a reference to the stored element, so hiding it after it is added changes the
    // page's own copy.
    Element& ukryty = s.dodaj(
        Element{"QRShape4", Elipsa{.ramka = {10, 10, 100, 100}, .wypelnienie = QColor(Qt::black)}});
    ukryty.widoczny = false;
    EXPECT_TRUE(atrament(renderujObraz(s, 96)).isEmpty());
}

TEST(Renderer, FormattedBlockWrapsAtItsWidth)
{
    Strona s = Strona::wymiaryMm(80, 80);
    const QRectF ramka(20, 20, 150, 20);
    s.dodaj("QRRichText1", BlokTekstu{.ramka = ramka,
                                      .tresc = "<b>Przedsiębiorstwo Handlowo-Usługowe</b><br>"
                                               "ul. Długa 1 m. 2<br><span style=\"font-size:14pt\">"
                                               "<b>00-950 Warszawa</b></span>",
                                      .format = Qt::RichText});
    const QRect tekst = atrament(renderujObraz(s, 150));
    const QRectF pole = naPiksele(ramka, 150);
    EXPECT_GE(tekst.left(), pole.left() - 1);
    EXPECT_LE(tekst.right(), pole.right() + 1);
    // The block has three lines separated by br tags. A height above four 10-point lines shows
    // that at least one line wrapped at the 150-unit width and that the 20-unit box height did not
    // clip the text.
    EXPECT_GT(tekst.height(), 4 * zPunktow(10) * 150 / 96) << "four lines or more, box ignored";
}

TEST(Renderer, PdfTextHasItsPointSizeAndPositionFromTheSheetEdge)
{
    POMIN_BEZ_POPPLERA();
    QTemporaryDir katalog;
    Strona s = Strona::a4();
    s.dodaj("QRLabel1",
            Tekst{.ramka = {96, 96, 400, 30}, .tresc = "HHHHHHHHHH", .czcionka = {.punkty = 10}});
    s.dodaj("QRLabel2",
            Tekst{.ramka = {96, 192, 400, 60}, .tresc = "MMMMMMMMMM", .czcionka = {.punkty = 20}});
    const QString pdf = katalog.filePath("punkty.pdf");
    ASSERT_TRUE(zapiszPdf(Raport{"punkty", {s}}, pdf).udany);

    // Arial and its metric twin: H advances 0.722 em, M 0.833 em.
    struct Przypadek {
        QString slowo;
        double szerokosc, xMin, yMin;
    };
    // Expected width is letters × advance in em × point size. For example, 10 × 0.7222 × 10 =
    // 72.22 points, with a tolerance of 0.3%.
    const Przypadek przypadki[] = {{"HHHHHHHHHH", 10 * 0.7222 * 10, 72, 72},
                                   {"MMMMMMMMMM", 10 * 0.8330 * 20, 72, 144}};
    const auto slowa = poppler::slowa(pdf);
    // Each run of ten letters is read back as one word, in page order.
    ASSERT_EQ(slowa.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(p.slowo.toStdString());
        EXPECT_EQ(slowa[i].first, p.slowo);
        EXPECT_NEAR(slowa[i].second.width(), p.szerokosc, p.szerokosc * 0.003);
        EXPECT_NEAR(slowa[i].second.left(), p.xMin, 0.1);
        EXPECT_NEAR(slowa[i].second.top(), p.yMin, 0.1);
    }
}

TEST(Renderer, PrinterTakesEachPagesPaperAndPrintsFromTheSheetCorner)
{
    POMIN_BEZ_POPPLERA();
    QTemporaryDir katalog;
    // Landscape A4 followed by A5, each with one label one inch from the sheet corner.
    Raport raport{"drukarka", {Strona::a4(QPageLayout::Landscape), Strona::a5()}};
    for (Strona& s : raport.strony)
        s.dodaj("QRLabel1", Tekst{.ramka = {96, 96, 200, 30}, .tresc = "Narożnik"});

    // The printer class itself, its engine writing PDF as the system's print queue gets it.
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(katalog.filePath("drukarka.pdf"));
    ASSERT_TRUE(rysujRaport(drukarka, raport, 2).udany);

    const QString pdf = katalog.filePath("drukarka.pdf");
    const QList<QSizeF> rozmiary = poppler::rozmiaryStron(pdf);
    const QSizeF a4Poziomo(842, 595), a5(420, 595);
    EXPECT_EQ(rozmiary, QList<QSizeF>({a4Poziomo, a5, a4Poziomo, a5})) << "two copies";
    const auto slowa = poppler::slowa(pdf);
    ASSERT_EQ(slowa.size(), 4);
    for (const auto& [slowo, ramka] : slowa) {
        EXPECT_EQ(slowo, "Narożnik");
        // 72 points on pages of both sizes shows that drawing starts at the sheet corner, with no
        // printer margin added.
        EXPECT_NEAR(ramka.left(), 72, 0.1);
        EXPECT_NEAR(ramka.top(), 72, 0.1);
    }
}

} // namespace
