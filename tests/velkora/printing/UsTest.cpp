// The tax-office slip: box numbering, box-by-box and whole-field printing, the period boxes,
// form 28's options, the four parts, and the dialog's plain rules and us.vek.
#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "printing/UsRaport.h"
#include "raport/Eksport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

DaneUs daneUs()
{
    // The symbol is lower case with a hyphen and the payer's account uses spaces, while the
    // office's uses hyphens; the slip tests show how each is normalised.
    DaneUs d;
    d.identyfikator = "1111111111";
    d.rok = "2007";
    d.miesiac = "03";
    d.symbol = "pit-4";
    d.wplacajacy = "Biuro Bilans ul. Długa 5 00-950 Warszawa";
    d.rachunekWplacajacego = "11 1020 1026 0000 0000 0000 0001";
    d.urzad = "Urząd Skarbowy Łódź-Bałuty";
    d.rachunekUrzedu = "22-1240-1037-0000-0000-0000-0002";
    d.kwota = "123,45";
    d.identyfikacja = "decyzja 7/2007";
    return d;
}

DaneWydruku druk(int numer, const QString& lewy = "0", const QString& gorny = "0")
{
    return dane_testowe::dane(numer, lewy, gorny);
}

const raport::Tekst& kratka(const raport::Strona& s, int n)
{
    // Boxes are labels named QRLabel followed by their number.
    const auto* t = s.znajdz<raport::Tekst>(QString("QRLabel%1").arg(n));
    EXPECT_NE(t, nullptr) << n;
    // A missing box records a failure and yields an empty static label, so callers can keep
    // reading.
    static const raport::Tekst brak;
    return t ? *t : brak;
}

// Boxes od..do of the first part, an empty box read as '_'.
QString kratki(const raport::Strona& s, int od, int ddo)
{
    QString wynik;
    for (int n = od; n <= ddo; ++n)
        wynik += kratka(s, n).tresc.isEmpty() ? "_" : kratka(s, n).tresc;
    return wynik;
}

// Rows stand 32 units apart from y 22 to 278; boxes 130 to 183 take two rows. Row four (82 to 102)
// breaks the even spacing at 88 to 91 and ends at 102 on x 519.
TEST(UsSlip, BoxesStandInNineRowsWithTheExceptionsOfRowFour)
{
    const struct {
        int n;
        double x, y;
    } przypadki[] = {
        {1, 27, 22},     {27, 519, 22},   {28, 27, 54},    {55, 27, 86},    {81, 519, 86},
        {82, 27, 118},   {88, 141, 118},  {89, 178, 118},  {90, 198, 118},  {91, 311, 118},
        {102, 519, 118}, {103, 27, 150},  {129, 519, 150}, {130, 27, 182},  {183, 519, 214},
        {184, 27, 246},  {197, 273, 246}, {199, 311, 246}, {203, 386, 246}, {205, 424, 246},
        {209, 500, 246}, {211, 27, 278},  {216, 122, 278}, {217, 141, 278}, {237, 519, 278},
    };
    // The third argument is the date printed in label 238.
    const raport::Strona s = stronaUs(daneUs(), druk(28), "");
    for (const auto& p : przypadki) {
        EXPECT_EQ(polozenieKratkiUs(p.n), QPointF(p.x, p.y)) << p.n;
        EXPECT_EQ(kratka(s, p.n).ramka.topLeft(), QPointF(p.x, p.y)) << p.n;
    }
    const auto* data = s.znajdz<raport::Tekst>("QRLabel238");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ramka.topLeft(), QPointF(28, 312));
    EXPECT_EQ(data->czcionka.punkty, 8);
}

// Each field begins at its first box, one character per box. The office account loses its hyphens,
// so its 26 digits fill boxes 55 to 80 and leave 81 empty; the symbol prints as "PIT4".
TEST(UsSlip, BoxByBoxFillsEachFieldFromItsFirstBox)
{
    const raport::Strona s = stronaUs(daneUs(), druk(28), "01.04.2007");
    EXPECT_EQ(kratki(s, 1, 26), "Urząd Skarbowy Łódź-Bałuty");
    EXPECT_EQ(kratki(s, 55, 81), "22124010370000000000000002_");
    EXPECT_EQ(kratki(s, 89, 90), "X_");
    EXPECT_EQ(kratki(s, 91, 102), "123,45______");
    EXPECT_EQ(kratki(s, 103, 129), "11102010260000000000000001_");
    EXPECT_EQ(kratki(s, 199, 199), "N");
    EXPECT_EQ(kratki(s, 211, 216), "PIT4__");
    EXPECT_EQ(kratki(s, 217, 237), "decyzja 7/2007_______");
    EXPECT_EQ(kratka(s, 238).tresc, "01.04.2007");
    // These boxes stay empty in box-by-box printing.
    for (int n : {198, 200, 201, 202, 210})
        EXPECT_EQ(kratka(s, n).tresc, "") << n;
}

TEST(UsSlip, LongTextsAreCutAtTheFieldsLastBox)
{
    DaneUs d = daneUs();
    // Sixty characters are cut to the 54 boxes from 130 to 183.
    d.wplacajacy = QString(54, 'A') + "BBBBBB";
    d.identyfikator = "111-111-11-11";
    const raport::Strona s = stronaUs(d, druk(28), "");
    EXPECT_EQ(kratki(s, 130, 183), QString(54, 'A'));
    // Hyphens are dropped, so ten digits fill boxes 184 to 193 and the last four of the 14 stay
    // empty.
    EXPECT_EQ(kratki(s, 184, 197), "1111111111____");
}

TEST(UsSlip, CashPaymentCrossesPAndPrintsTheDigitCode)
{
    DaneUs d = daneUs();
    d.przelew = false;
    const raport::Strona s = stronaUs(d, druk(28), "");
    EXPECT_EQ(kratki(s, 89, 90), "_X");
    // For cash the account field carries the amount's code instead: 123,45 gives each digit as
    // three letters between asterisks, with ZŁ and GR around the decimals, 27 characters for 27
    // boxes.
    EXPECT_EQ(kratki(s, 103, 129), "*JED*DWA*TRZ*ZŁ*CZT*PIE*GR*");
}

// With kratka false each field is one self-sizing label; the accounts start at boxes 57 and 105,
// not the field's first box, and keep their separators, while the amount gains "=".
TEST(UsSlip, WholeFieldPrintingPutsEachTextIntoOneSelfSizingLabel)
{
    DaneUs d = daneUs();
    d.kratka = false;
    const raport::Strona s = stronaUs(d, druk(28), "");
    const struct {
        int n;
        QString tekst;
    } przypadki[] = {
        {1, "Urząd Skarbowy Łódź-Bałuty"},
        {57, "22-1240-1037-0000-0000-0000-0002"},
        {91, "=123,45"},
        {105, "11 1020 1026 0000 0000 0000 0001"},
        {130, "Biuro Bilans ul. Długa 5 00-950 Warszawa"},
        {184, "1111111111"},
        {211, "PIT4"},
        {217, "decyzja 7/2007"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(kratka(s, p.n).tresc, p.tekst) << p.n;
        EXPECT_TRUE(kratka(s, p.n).dopasuj) << p.n;
    }
    EXPECT_EQ(kratki(s, 2, 3) + kratki(s, 55, 56) + kratki(s, 103, 104), "______");
}

TEST(UsSlip, PeriodBoxesAndTheirText)
{
    const struct {
        QString rok, kwartal, miesiac, dekada, kratki, tekst;
    } przypadki[] = {
        {"2007", "", "03", "", "07M03__", "07M03"},
        {"2007", "", "03", "02", "07D0302", "07D0302"},
        {"2007", "", "", "", "07R____", "07R"},
        {"2007", "02", "", "", "07K02__", "07K02"},
        {"2007", "02", "11", "", "07M11__", "07M11"},
        {"", "", "", "", "_______", ""},
    };
    for (const auto& p : przypadki) {
        DaneUs d = daneUs();
        d.rok = p.rok;
        d.kwartal = p.kwartal;
        d.miesiac = p.miesiac;
        d.dekada = p.dekada;
        EXPECT_EQ(kratki(stronaUs(d, druk(28), ""), 203, 209), p.kratki);
        // okresWplaty gives the same text without the padding.
        EXPECT_EQ(okresWplaty(d).tekst(), p.tekst);
    }
}

// Every caption (QRL, QRA) of the page with a text.
QStringList podpisy(const raport::Strona& s)
{
    QStringList wynik;
    // Captions are names starting with QR but not QRLabel, and only those with text are listed as
    // "name=text".
    for (const raport::Element& e : s.elementy())
        if (!e.nazwa.startsWith("QRLabel") && e.nazwa.startsWith("QR") && e.jako<raport::Tekst>() &&
            !e.jako<raport::Tekst>()->tresc.isEmpty())
            wynik << e.nazwa + "=" + e.jako<raport::Tekst>()->tresc;
    return wynik;
}

TEST(UsSlip, FormTwentyEightPrintsOnlyTheCaptionsItsOptionsAskFor)
{
    DaneWydruku w = druk(28);
    EXPECT_EQ(podpisy(stronaUs(daneUs(), w, "")), QStringList());
    w.opcje[0] = w.opcje[1] = true;
    const QStringList jednaCzesc = {"QRL16=07", "QRL19=P", "QRL20=L", "QRL21=N"};
    // The page holds four parts, so each caption asked for appears four times.
    EXPECT_EQ(podpisy(stronaUs(daneUs(), w, "")),
              jednaCzesc + jednaCzesc + jednaCzesc + jednaCzesc);
}

TEST(UsSlip, FourPartsCopyTheDesignedOne)
{
    const struct {
        int druk;
        size_t ksztalty;
        QColor linie, podpisy;
        std::optional<QColor> tlo;
    } przypadki[] = {
        {28, 1, Qt::white, Qt::red, std::nullopt},
        {29, 4, Qt::red, Qt::red, QColor(255, 221, 221)},
        {30, 4, Qt::black, QColor(128, 128, 128), QColor(192, 192, 192)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.druk);
        raport::Strona s = stronaUs(daneUs(), druk(p.druk), "");
        EXPECT_EQ(s.orientacja(), QPageLayout::Landscape);
        const auto identyfikatory = s.wszystkie("QRLabel184");
        ASSERT_EQ(identyfikatory.size(), 4u);
        // Parts are 562 across and 400 down apart, in the order top-left, bottom-left,
        // bottom-right, top-right.
        const QPointF miejsca[] = {{27, 246}, {27, 646}, {589, 646}, {589, 246}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(identyfikatory[i]->jako<raport::Tekst>()->ramka.topLeft(), miejsca[i]);
            EXPECT_EQ(identyfikatory[i]->jako<raport::Tekst>()->tresc, "1");
        }
        const auto tla = s.wszystkie("QRShape2");
        ASSERT_EQ(tla.size(), p.ksztalty);
        EXPECT_EQ(tla[0]->jako<raport::Prostokat>()->ramka, QRectF(22, 8, 510, 327));
        EXPECT_EQ(tla[0]->jako<raport::Prostokat>()->wypelnienie, p.tlo);
        EXPECT_EQ(s.znajdz<raport::Prostokat>("QRShape1")->pioro.kolor, p.linie);
        EXPECT_EQ(s.wszystkie("QRL17").size(), 4u);
        // Form 28 has no caption colours or part titles to compare.
        if (p.druk == 28)
            continue;
        EXPECT_EQ(s.znajdz<raport::Tekst>("QRL1")->kolor, p.podpisy);
        EXPECT_EQ(s.znajdz<raport::Tekst>("QRL17")->kolor, QColor(Qt::black));
        QStringList odcinki;
        for (const raport::Element* e : s.wszystkie("QRA1"))
            odcinki << e->jako<raport::Tekst>()->tresc;
        EXPECT_EQ(odcinki,
                  QStringList({"odcinek dla banku odbiorcy", "odcinek dla zleceniodawcy",
                               "odcinek dla odbiorcy", "odcinek dla banku zleceniodawcy"}));
        EXPECT_EQ(s.wszystkie("QRA2").size(), 4u);
    }
}

TEST(UsSlip, MarginsTurnOnTheLandscapePage)
{
    raport::Strona s = stronaUs(daneUs(), druk(29, "10", "21"), "");
    // Landscape slips turn the margins: the top margin 21 halves to 10 across, and the left margin
    // 10 halves to 5 and moves the part up.
    EXPECT_EQ(kratka(s, 1).ramka.topLeft(), QPointF(27 + 10, 22 - 5));
    EXPECT_EQ(s.wszystkie("QRShape2")[3]->jako<raport::Prostokat>()->ramka.topLeft(),
              QPointF(22 + 562 + 10, 8 - 5));
}

TEST(UsSlip, DrawnSlipPrintsToPdf)
{
    // Skipped when Poppler is not available to read the PDF back.
    POMIN_BEZ_POPPLERA();
    KatalogTestowy katalog;
    const QString pdf = katalog.sciezka("us.pdf");
    ASSERT_TRUE(raport::zapiszPdf(wydrukUs(daneUs(), druk(30), "")->raport, pdf).udany);
    EXPECT_EQ(poppler::liczbaStron(pdf), 1);
    EXPECT_TRUE(poppler::tekst(pdf).contains("odcinek dla banku zleceniodawcy"));
}

TEST(UsDriver, RegisterRemarksAndTheBadCashAmount)
{
    KomunikatySkrypt komunikaty;
    const auto wydruk = wydrukUs(daneUs(), druk(29), "");
    ASSERT_TRUE(wydruk);
    EXPECT_EQ(wydruk->kwota, "123,45");
    // Remarks join the symbol as typed, " za: ", the period text and, after two spaces, the title
    // from the shared data.
    EXPECT_EQ(wydruk->uwagi, "pit-4 za: 07M03  Faktura 7/2024");
    EXPECT_TRUE(komunikaty.teksty().isEmpty());

    DaneUs d = daneUs();
    d.kwota = "12x";
    // A bad amount is still accepted for a transfer; for cash, which needs the digit code, the
    // driver returns nothing and reports the field.
    EXPECT_TRUE(wydrukUs(d, druk(29), ""));
    d.przelew = false;
    EXPECT_FALSE(wydrukUs(d, druk(29), ""));
    EXPECT_EQ(komunikaty.teksty(), QStringList{"Błąd w polu: \"kwota wpłaty\""});
}

TEST(UsDialog, PeriodProposal)
{
    // The proposal is the month before the given date, so a January date gives December of the
    // previous year. The year list runs from ten years before the date's year to two after, 13
    // entries.
    const OkresUs styczen = okresUs(QDate(2024, 1, 20));
    EXPECT_EQ(styczen.lata.front(), "2014");
    EXPECT_EQ(styczen.lata.back(), "2026");
    EXPECT_EQ(styczen.lata.size(), 13);
    EXPECT_EQ(styczen.rok, "2023");
    EXPECT_EQ(styczen.miesiac, "12");
    const OkresUs maj = okresUs(QDate(2024, 5, 2));
    EXPECT_EQ(maj.rok, "2024");
    EXPECT_EQ(maj.miesiac, "04");
}

TEST(UsDialog, PrefillFromTheGridsCutsToTheBoxesInBoxMode)
{
    QStringList nadawca = dane_testowe::kartaNadawcy();
    QStringList adresat = dane_testowe::kartaAdresata();
    // With no firm the name line is used, and with no street the addressee gives only name and
    // postcode line.
    adresat[1].clear(); // no firm: the name line
    adresat[2].clear(); // no street
    DaneUs d;
    wypelnijZSiatek(d, nadawca, adresat, "12,50");
    EXPECT_EQ(d.identyfikator, "111-111-11-11");
    // Firm, street and postcode line are joined with single spaces, and the identifier keeps its
    // hyphens.
    EXPECT_EQ(d.wplacajacy, "Biuro Bilans ul. Długa 5 / 2 00-950 Warszawa");
    EXPECT_EQ(d.rachunekWplacajacego, "11 1020 1026 0000 0000 0000 0001");
    EXPECT_EQ(d.urzad, "Anna Żak 90-113 Łódź");
    EXPECT_EQ(d.rachunekUrzedu, "22 1240 1037 0000 0000 0000 0002");
    EXPECT_EQ(d.kwota, "12,50");

    nadawca[1] = QString(50, 'F');
    wypelnijZSiatek(d, nadawca, adresat, "12,50");
    // Box mode cuts the joined text to 54 characters: 50 F, a space and "ul.".
    EXPECT_EQ(d.wplacajacy, QString(50, 'F') + " ul.");
    d.kratka = false;
    wypelnijZSiatek(d, nadawca, adresat, "12,50");
    // Whole-field mode keeps everything: 50 F, the 15-character street and the 15-character
    // postcode line, joined by two spaces.
    EXPECT_EQ(d.wplacajacy.size(), 50 + 1 + 15 + 1 + 15);
}

TEST(UsDialog, AmountCheck)
{
    // Spaces are trimmed and the amount is padded to two decimals, while text with letters is
    // refused.
    EXPECT_EQ(kwotaUs(" 7,5"), "7,50");
    EXPECT_EQ(kwotaUs("7 zł"), std::nullopt);
}

TEST(UsVek, FourLinesWrittenAndReadBack)
{
    KatalogTestowy katalog;
    // zapiszUsVek takes no path; the file is expected in the test directory's Config, with CRLF
    // line ends, booleans as 0/1 and indices as numbers.
    ASSERT_TRUE(zapiszUsVek({false, true, 3, -1}));
    QFile plik(katalog.sciezka("Config/us.vek"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), QByteArray("0\r\n1\r\n3\r\n-1\r\n"));

    UstawieniaUs u;
    ASSERT_TRUE(wczytajUsVek(u));
    EXPECT_EQ(linieUsVek(u), QStringList({"0", "1", "3", "-1"}));
    // Index 3 is expected to give -1 with 3 and 3 with 4.
    EXPECT_EQ(indeksWLiscie(u.symbol, 3), -1);
    EXPECT_EQ(indeksWLiscie(u.symbol, 4), 3);

    UstawieniaUs krotki;
    zastosujUsVek(krotki, {"0"});
    // A file of one line keeps defaults for the missing three: "1", "-1" and "-1".
    EXPECT_EQ(linieUsVek(krotki), QStringList({"0", "1", "-1", "-1"}));
}

TEST(UsVek, MissingFileChangesNothing)
{
    KatalogTestowy katalog;
    UstawieniaUs u{false, false, 2, 1};
    // Without the file the call fails and the settings keep every value they had.
    EXPECT_FALSE(wczytajUsVek(u));
    EXPECT_EQ(linieUsVek(u), QStringList({"0", "0", "2", "1"}));
}

} // namespace
