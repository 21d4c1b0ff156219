// Jobs through the print service the windows use, on CUPS queues made from classic printer
// descriptions whose default paper is Letter: what the PDF queue puts out must be the direct
// PDF's pages, on the right paper, with the fields where the direct PDF has them; the laser
// queue, whose printer has unprintable margins, must take and finish every job.
#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "KolejkiTestowe.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "dispatch/UkladKsiazki.h"
#include "DrukEtykiet.h"
#include "LinieEtykiety.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "Zestawienie.h"
#include "printing/UkladOgolny.h"
#include "raport/Drukarka.h"
#include "raport/Eksport.h"
#include "raport/Jednostki.h"
#include "raport/UslugaWydruku.h"

#include <QLineF>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// 72 points to the inch over 25.4 mm to the inch gives about 2.835 points per millimetre, so the
// 0.5 mm tolerance in porownaj comes to about 1.42 points.
constexpr double kPunktowNaMm = 72.0 / 25.4;
// A4 upright in points (210 x 297 mm times 2.835); page sizes are compared with it to within 1
// point.
const QSizeF kA4(595.3, 841.9);
// A6 upright in points (105 x 148 mm times 2.835), the paper of the postal form that has a size of
// its own.
const QSizeF kA6(297.6, 419.5);

// The dispatch book gets three rows more than kWierszyNaStronie, so its rows do not fit on one
// page; the tests take the page count from r.strony rather than assuming it.
raport::Raport ksiazkaDwustronicowa()
{
    using namespace velkora::ksiazka;
    QList<Wiersz> wiersze;
    for (int i = 1; i <= kWierszyNaStronie + 3; ++i) {
        Wiersz w;
        w[kLp] = liczbaPorzadkowa(i);
        // The Polish letters in each name put non-ASCII words into the word-by-word comparison
        // between the direct PDF and the queue's output.
        w[kAdresat] = QStringLiteral("Adresat%1 Łódzki").arg(i);
        w[kMiasto] = QStringLiteral("Miasto%1").arg(i);
        // Ids start at 101, so no id has the same text as any ordinal in the row.
        w[kId] = QString::number(100 + i);
        wiersze << w;
    }
    UstawieniaWydrukuKsiazki u;
    u.kartaNadawcy = dane_testowe::kartaNadawcy();
    return raportKsiazki(wiersze, u, QStringLiteral("Velkora"));
}

raport::Raport arkuszEtykiet()
{
    using namespace lamivet;
    // The sheet type is built from its text fields, and its geometry gives the label width and
    // height that size the sample.
    const auto g = geometria(
        TypArkusza::zPol({"A4 3x8", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"}));
    Probka probka = probkaStartowa();
    probka.WymiaryEtykiet(wymiaryProbki(g->szerokosc, g->wysokosc), QPoint(8, 12));
    StronaEtykiet strona;
    // Five labels are laid on one page; p is each label's place on the sheet.
    for (int p = 1; p <= 5; ++p) {
        // The first and last of the five lines are empty, and the texts that come back are copied
        // into the sample's lines one by one.
        const PolaLinii t = tekstyPodgladu(
            {"", QStringLiteral("Etykieta%1 Kowalska").arg(p), "ul. Długa 5",
             QStringLiteral("00-95%1 Warszawa").arg(p), ""},
            probka.wlaczone, QStringLiteral("Sz. P."));
        for (int j = 0; j < kLinii; ++j)
            probka.linie[j].tekst = t[j];
        // Runs once every line holds this label's text and before the label is placed on the page,
        // so each placement uses that label's own lines.
        probka.Kerning();
        strona.PrzygotowanieDoDruku(p, *g, probka);
    }
    return raportEtykiet(strona);
}

raport::Raport zestawienieWysylek()
{
    std::vector<vivurid::Przesylka> wiersze;
    // Six shipments on days 1 to 6 of one month, each with its own recipient, city and amount (i =
    // 3 gives "=13,00").
    for (int i = 1; i <= 6; ++i) {
        vivurid::Przesylka p;
        p.ID_1 = i;
        p.Data = QDateTime(QDate(2024, 3, i), QTime(10, 0));
        p.Nazwa = QStringLiteral("Odbiorca%1 Żółty").arg(i);
        p.Miasto = QStringLiteral("Gdańsk%1").arg(i);
        p.Zdarzenie = QStringLiteral("przesyłka polecona");
        p.Kwota = QStringLiteral("=1%1,00").arg(i);
        wiersze.push_back(p);
    }
    return vivurid::zestawienie({}, wiersze);
}

// One job for both queue tests: a name for the trace, a factory that builds the report, the copy
// count and the paper the queue is expected to put out.
struct Praca {
    const char* nazwa;
    // This is a factory rather than a finished report, so each test builds its report inside its
    // own fixture, after SetUp has connected to the scheduler.
    std::function<raport::Raport()> raport;
    // The copy count multiplies the expected page count: 3 copies of a one-page form must give 3
    // pages.
    int kopie;
    QSizeF arkusz; // the paper the queue puts out, upright, in points
};

// A transfer slip with all four of its parts.
raport::Raport przelew()
{
    velkora::druk::DaneWydruku d = dane_testowe::dane(1);
    // Every one of the four parts is switched on, so the slip prints with all of them.
    for (int czesc = 0; czesc < 4; ++czesc)
        d.opcje[czesc] = true;
    return velkora::druk::raportOgolny(d);
}

// The expected paper is always given upright; the transfer slip lies across A4, yet the queue
// still puts out upright A4 and the word boxes are turned to match.
const Praca kPrace[] = {
    {"transfer slip, A4 across", przelew, 1, kA4},
    {"form 14, A4 upright", [] { return velkora::druk::raportOgolny(dane_testowe::dane(14)); }, 1,
     kA4},
    {"postal form of its own size, 3 copies",
     [] { return velkora::druk::raportOgolny(dane_testowe::dane(4)); }, 3, kA6},
    {"dispatch book of two pages", ksiazkaDwustronicowa, 1, kA4},
    {"label sheet", arkuszEtykiet, 1, kA4},
    {"register listing", zestawienieWysylek, 1, kA4},
};

bool blisko(double a, double b, double tolerancja)
{
    // The tolerance is inclusive: a difference of exactly the tolerance passes.
    return std::abs(a - b) <= tolerancja;
}

// Each word of page 1 of the direct PDF with the nearest word of the same text on page 1 of
// the queue's output; the direct PDF's boxes turned as the queue turns a sheet that lies
// across its paper (its top to the paper's left edge).
struct Para {
    QString slowo;
    QRectF bezposrednio, zKolejki;
};
// When obrocony is set, each box is turned: x spans the old top to bottom, y spans the width minus
// the old right to the width minus the old left. For example, on a sheet 841.9 wide, left 100,
// right 150, top 50, bottom 60 becomes x 50 to 60 and y 691.9 to 741.9.
QList<Para> pary(const QString& bezposredni, const QString& zKolejki, bool obrocony,
                 double szerokoscArkusza)
{
    // The queue's words are read once and then searched for each word of the direct PDF.
    const auto wydruk = poppler::slowa(zKolejki, 1);
    QList<Para> wynik;
    for (auto [slowo, r] : poppler::slowa(bezposredni, 1)) {
        if (obrocony)
            r = QRectF(QPointF(r.top(), szerokoscArkusza - r.right()),
                       QPointF(r.bottom(), szerokoscArkusza - r.left()));
        std::optional<QRectF> najblizsze;
        // Among the queue's words with the same text, the one whose top-left corner lies nearest
        // to the turned box wins, so a repeated word such as a city in several rows pairs with its
        // own copy.
        for (const auto& [tekst, w] : wydruk)
            if (tekst == slowo &&
                (!najblizsze || QLineF(w.topLeft(), r.topLeft()).length() <
                                    QLineF(najblizsze->topLeft(), r.topLeft()).length()))
                najblizsze = w;
        // A word the queue did not print gets a box far off the page, so porownaj fails on it and
        // shows that position.
        wynik.append({slowo, r, najblizsze.value_or(QRectF(-1000, -1000, 0, 0))});
    }
    return wynik;
}

void porownaj(const QList<Para>& lista)
{
    // At least three pairs are required, so an empty or nearly empty page cannot pass because
    // there is nothing to compare.
    EXPECT_GE(lista.size(), 3);
    // Only the left and top edges are compared, each within 0.5 mm; box sizes may differ with the
    // font the queue's output uses.
    for (const Para& para : lista)
        EXPECT_TRUE(blisko(para.bezposrednio.left(), para.zKolejki.left(), 0.5 * kPunktowNaMm) &&
                    blisko(para.bezposrednio.top(), para.zKolejki.top(), 0.5 * kPunktowNaMm))
            << para.slowo.toStdString() << ": PDF (" << para.bezposrednio.left() << ", "
            << para.bezposrednio.top() << "), queue (" << para.zKolejki.left() << ", "
            << para.zKolejki.top() << ")";
}

class DrukNaKolejkach : public ::testing::Test {
protected:
    void SetUp() override
    {
        POMIN_BEZ_POPPLERA();
        const QString blad = kolejki::polacz();
        // With no scheduler, polacz returns its message and the fixture stops before any job is
        // sent.
        ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
        qunsetenv("VELKORA_PDF_DIR");
    }

    // The job on the queue through the service, its end awaited.
    kolejki::Koniec drukuj(const raport::Raport& r, const QString& kolejka, int kopie)
    {
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(kolejka);
        usluga.ustawKopie(kopie);
        // The service gets the queue name and copy count first; drukuj returns as soon as the job
        // is handed over, carrying its number.
        const raport::Wynik w = usluga.drukuj(r);
        EXPECT_TRUE(w.udany) << w.blad.toStdString();
        // A refused job reports Przerwane without waiting, so the caller's check for Wydrukowane
        // fails as well.
        if (!w.udany)
            return kolejki::Koniec::Przerwane;
        // The job number must be positive, since czekaj looks the job up by that number.
        EXPECT_GT(w.zadanie, 0);
        return kolejki::czekaj(kolejka, w.zadanie);
    }

    KatalogTestowy katalog_;
    // komunikaty_ answers the questions the service asks with the replies queued by odpowiedz and
    // keeps every message, which wszystkie returns.
    KomunikatySkrypt komunikaty_;
    // Every job's files are written under the same names in this directory; zabierzWydruk removes
    // the old copy before it copies a new one there.
    QTemporaryDir tmp_;
};

TEST_F(DrukNaKolejkach, PdfQueuePrintsEveryJobWhereTheDirectPdfPutsIt)
{
    for (const Praca& p : kPrace) {
        SCOPED_TRACE(p.nazwa);
        const raport::Raport r = p.raport();
        // The report must have at least one page, because its first page decides orientation
        // further down.
        ASSERT_FALSE(r.strony.empty());
        const QString bezposredni = tmp_.filePath(QStringLiteral("bezposredni.pdf"));
        // The PDF written directly from the report is the reference for where each word must land.
        ASSERT_TRUE(raport::zapiszPdf(r, bezposredni).udany);

        // ASSERT ends the whole loop at the first job the PDF queue fails to finish, since no
        // output would exist to compare.
        ASSERT_EQ(drukuj(r, kolejki::kPdf, p.kopie), kolejki::Koniec::Wydrukowane);
        // Taking the file off the server also clears the output directory, so the next job's file
        // is the only one there.
        const auto wydruk = kolejki::zabierzWydruk(kolejki::kPdf, tmp_.filePath("kolejka.pdf"));
        ASSERT_TRUE(wydruk);

        // Every copy prints all pages: for the postal form, 3 copies times its pages.
        EXPECT_EQ(poppler::liczbaStron(*wydruk), static_cast<int>(r.strony.size()) * p.kopie);
        for (const QSizeF& s : poppler::rozmiaryStron(*wydruk))
            EXPECT_TRUE(blisko(s.width(), p.arkusz.width(), 1) &&
                        blisko(s.height(), p.arkusz.height(), 1))
                << s.width() << " x " << s.height();

        // Only the first page decides rotation: wider than tall means the sheet lies across its
        // paper, as the transfer slip does.
        const QSizeF strona = r.strony.front().rozmiar();
        const bool obrocony = strona.width() > strona.height();
        // The page width is converted by naPunkty into points, the unit of the word boxes, and the
        // rotation measures from it.
        const double szerokosc = raport::naPunkty(strona.width());
        // Only page 1 of each file is compared.
        porownaj(pary(bezposredni, *wydruk, obrocony, szerokosc));
    }
}

TEST_F(DrukNaKolejkach, LaserQueueWithMarginsTakesAndFinishesEveryJob)
{
    for (const Praca& p : kPrace) {
        SCOPED_TRACE(p.nazwa);
        const raport::Raport r = p.raport();
        // An empty paper name means the laser queue has no paper that matches this page, and the
        // service is then expected to ask.
        const bool wlasnyRozmiar =
            raport::papierDrukarki(kolejki::kLaser, r.strony.front()).isEmpty();
        // The laser has no paper of the postal form's size: the clerk puts A4 in.
        if (wlasnyRozmiar)
            komunikaty_.odpowiedz(core::Odpowiedz::Tak);
        // EXPECT rather than ASSERT, so every job is still tried after one fails.
        EXPECT_EQ(drukuj(r, kolejki::kLaser, p.kopie), kolejki::Koniec::Wydrukowane);
        // The output is not checked; it is only taken away so that the next job writes anew.
        kolejki::zabierzWydruk(kolejki::kLaser, tmp_.filePath("laser.pcl"));
    }
    // Only the postal form of its own size asked, and it named its paper.
    ASSERT_EQ(komunikaty_.wszystkie().size(), 1);
    EXPECT_TRUE(komunikaty_.wszystkie().front().tekst.contains("148 x 105 mm"));
}

TEST_F(DrukNaKolejkach, SheetOfItsOwnSizeOnPaperTheQueueLacks)
{
    const raport::Raport r = velkora::druk::raportOgolny(dane_testowe::dane(4));
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(kolejki::kLaser);
    // The job count before any attempt shows whether a refused print reached the queue.
    const int przed = kolejki::liczbaZadan(kolejki::kLaser);

    // The clerk keeps the paper: nothing goes out.
    komunikaty_.odpowiedz(core::Odpowiedz::Nie);
    // After the Nie reply, drukuj fails before anything is sent, so the count stays the same.
    EXPECT_FALSE(usluga.drukuj(r).udany);
    EXPECT_EQ(kolejki::liczbaZadan(kolejki::kLaser), przed);

    // On A4 the fields keep their places from the top left corner.
    komunikaty_.odpowiedz(core::Odpowiedz::Tak);
    // The same service object is used again, now with a Tak reply waiting.
    const raport::Wynik w = usluga.drukuj(r);
    ASSERT_TRUE(w.udany) << w.blad.toStdString();
    EXPECT_EQ(kolejki::czekaj(kolejki::kLaser, w.zadanie), kolejki::Koniec::Wydrukowane);
    kolejki::zabierzWydruk(kolejki::kLaser, tmp_.filePath("laser.pcl"));

    // The same on the PDF queue, whose A4 shows where they went.
    raport::Raport naA4 = r;
    // A copy of the report is set to A4 upright, the paper the laser job was allowed onto, so the
    // PDF queue shows where its fields went.
    naA4.strony.front().ustawPapier(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const QString bezposredni = tmp_.filePath("a4.pdf");
    ASSERT_TRUE(raport::zapiszPdf(naA4, bezposredni).udany);
    ASSERT_EQ(drukuj(naA4, kolejki::kPdf, 1), kolejki::Koniec::Wydrukowane);
    const auto wydruk = kolejki::zabierzWydruk(kolejki::kPdf, tmp_.filePath("kolejka.pdf"));
    ASSERT_TRUE(wydruk);
    // The page is upright, so no rotation is done and the width argument is not used.
    porownaj(pary(bezposredni, *wydruk, false, 0));
}

TEST_F(DrukNaKolejkach, SheetOfItsOwnSizeAsACustomSize)
{
    const raport::Raport r = velkora::druk::raportOgolny(dane_testowe::dane(4));
    // A queue with custom sizes gets a paper name built from the form's size in millimetres rather
    // than a named paper.
    EXPECT_EQ(raport::papierDrukarki(kolejki::kDowolny, r.strony.front()),
              QStringLiteral("Custom.105x148mm"));
    const QString bezposredni = tmp_.filePath("4.pdf");
    ASSERT_TRUE(raport::zapiszPdf(r, bezposredni).udany);
    ASSERT_EQ(drukuj(r, kolejki::kDowolny, 1), kolejki::Koniec::Wydrukowane);
    const auto wydruk = kolejki::zabierzWydruk(kolejki::kDowolny, tmp_.filePath("kolejka.pdf"));
    ASSERT_TRUE(wydruk);
    for (const QSizeF& s : poppler::rozmiaryStron(*wydruk))
        EXPECT_TRUE(blisko(s.width(), kA6.width(), 1) && blisko(s.height(), kA6.height(), 1))
            << s.width() << " x " << s.height();
    // The direct PDF's page lies across, so its boxes are turned by its width before they are
    // compared with the upright A6 output.
    porownaj(pary(bezposredni, *wydruk, true, raport::naPunkty(r.strony.front().rozmiar().width())));
    // No message at all: the custom size is found, so there is no question about paper.
    EXPECT_TRUE(komunikaty_.wszystkie().isEmpty());
}

TEST_F(DrukNaKolejkach, JobsTheSchedulerDoesNotTakeAreFailures)
{
    // One queue says so before anything is sent, the other refuses the job itself.
    for (const QString& kolejka : {kolejki::kWstrzymana, kolejki::kOdmowa}) {
        SCOPED_TRACE(kolejka.toStdString());
        // The messages are cleared for each queue, so the check for exactly one message holds for
        // each queue on its own.
        komunikaty_.wyczysc();
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(kolejka);
        const int przed = kolejki::liczbaZadan(kolejka);
        const raport::Wynik w = usluga.drukuj(velkora::druk::raportOgolny(dane_testowe::dane(14)));
        EXPECT_FALSE(w.udany);
        // The error names the queue, so the person can tell which printer refused the job.
        EXPECT_TRUE(w.blad.contains(kolejka)) << w.blad.toStdString();
        // The job count is unchanged: whether refused up front or by the scheduler, no job stays
        // on the queue.
        EXPECT_EQ(kolejki::liczbaZadan(kolejka), przed);
        ASSERT_EQ(komunikaty_.wszystkie().size(), 1);
        // The single message must be an error, not a question.
        EXPECT_EQ(komunikaty_.wszystkie().front().rodzaj, Komunikat::Rodzaj::Blad);
    }
}

TEST_F(DrukNaKolejkach, QueuesAreTheSchedulers)
{
    // The service lists its printers from the scheduler connected in SetUp, so the test queues
    // must all be on that list.
    const QStringList kolejkiSystemu = raport::UslugaWydruku::drukarki();
    for (const QString& k : {kolejki::kPdf, kolejki::kLaser, kolejki::kWstrzymana})
        EXPECT_TRUE(kolejkiSystemu.contains(k)) << k.toStdString();
    EXPECT_TRUE(raport::bladNazwyDrukarki(kolejki::kPdf).isEmpty());
    const QString blad = raport::bladNazwyDrukarki(QStringLiteral("nie_ma_takiej"));
    EXPECT_TRUE(blad.contains("nie_ma_takiej"));
    // The error for an unknown name lists the queues there are, at least the PDF and laser ones.
    EXPECT_TRUE(blad.contains(kolejki::kPdf) && blad.contains(kolejki::kLaser));
}

} // namespace
