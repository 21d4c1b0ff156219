// The printed label page: every label's ink inside its label on the sheet, down to the A4 foot.
// With LAMIVET_OBRAZY=DIR the pages are also written there as PNG with the label outlines
// drawn, to be compared with the sheet by eye (outlines never go onto a real print).
#include "LinieEtykiety.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "raport/Eksport.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// The name is only used to tag failure messages, pick the 3x8 check and name the PNG file.
struct Arkusz {
    const char* nazwa;
    TypArkusza typ;
};

// Rectangle of label p, with its left edge from miejscePozycji and its top from the top margin
// plus the row times the label height. It is compared directly with pixel coordinates of the image
// rendered at 96.
QRect prostokatEtykiety(const GeometriaArkusza& g, int p)
{
    const MiejscePozycji m = miejscePozycji(g, p, 0);
    return QRect(m.lewa, jednostki(g.gora + m.wiersz * g.wysokosc), jednostki(g.szerokosc),
                 jednostki(g.wysokosc));
}

TEST(ArkuszWydruku, EveryLabelPrintsInsideItsLabel)
{
    // The fields follow the table's column order: name, width, height, label count, columns, then
    // the top margin and the two left offsets. That gives 24 labels in 3 columns and 14 labels in
    // 2 columns.
    const Arkusz arkusze[] = {
        {"3x8", TypArkusza::zPol({"A4 3x8", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"})},
        {"2x7", TypArkusza::zPol({"A4 2x7", "99,10", "38,10", "14", "2", "15,15", "4,65",
                                  "106,25"})},
    };
    // One very long company name and one short name. Positions alternate between them through p %
    // 2, so neighbouring labels carry different lengths.
    const PolaLinii adresy[] = {
        {"", "Przedsiębiorstwo Handlowo-Usługowe „Łączność” Spółka z ograniczoną "
             "odpowiedzialnością Oddział w Gorzowie Wielkopolskim",
         "ul. Ks. Skorupki 146 / 25", "42-217 Częstochowa", ""},
        {"", "Jan Kowalski", "al. Niepodległości 97 / 38", "80-831 Gdańsk", ""},
    };
    for (const Arkusz& a : arkusze) {
        const auto g = geometria(a.typ);
        ASSERT_TRUE(g);
        const int ilosc = a.typ.Ilosc_etykiet.toInt();
        Probka probka = probkaStartowa();
        // The sample is sized to the sheet's label before any text is laid into it.
        probka.WymiaryEtykiet(wymiaryProbki(g->szerokosc, g->wysokosc), QPoint(8, 12));
        StronaEtykiet strona;
        for (int p = 1; p <= ilosc; ++p) {
            const PolaLinii t =
                tekstyPodgladu(adresy[p % 2], probka.wlaczone, QStringLiteral("Sz. P."));
            for (int j = 0; j < kLinii; ++j)
                probka.linie[j].tekst = t[j];
            // Kerning runs after the new lines are set and before the position is prepared, once
            // for every position.
            probka.Kerning();
            strona.PrzygotowanieDoDruku(p, *g, probka);
        }
        const QImage obraz = raport::renderujObraz(strona.strona(), 96);
        QList<QRect> etykiety;
        for (int p = 1; p <= ilosc; ++p)
            etykiety << prostokatEtykiety(*g, p);
        QList<int> tusz(ilosc, 0);
        int poza = 0, ponizejPasa = 0;
        // Pixels darker than gray 160 count as ink. Each ink pixel is credited to the first label
        // rectangle that contains it, or else counted in poza.
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                if (qGray(obraz.pixel(x, y)) > 160)
                    continue;
                // Ink at pixel row 1048 or lower is counted separately.
                ponizejPasa += y >= 1048;
                const auto it = std::find_if(etykiety.begin(), etykiety.end(),
                                             [&](const QRect& r) { return r.contains(x, y); });
                if (it == etykiety.end())
                    ++poza;
                else
                    ++tusz[int(it - etykiety.begin())];
            }
        EXPECT_EQ(poza, 0) << a.nazwa;
        for (int p = 0; p < ilosc; ++p)
            EXPECT_GT(tusz[p], 0) << a.nazwa << " position " << p + 1;
        if (QString(a.nazwa) == "3x8") {
            EXPECT_GT(ponizejPasa, 0); // the last row's lower lines print
        }

        // The outlines are added to a copy of the page, so the page that was checked stays without
        // them.
        if (const QString dir = qEnvironmentVariable("LAMIVET_OBRAZY"); !dir.isEmpty()) {
            raport::Strona z = strona.strona();
            for (const QRect& r : etykiety)
                z.dodaj(raport::Element{QStringLiteral("obrys"),
                                        raport::Prostokat{r, {.szerokosc = 1, .kolor = Qt::blue}}});
            raport::zapiszPng(z, 60, QDir(dir).filePath(QString("etykiety_%1.png").arg(a.nazwa)));
        }
    }
}

} // namespace
