// Transfer and cash slips: the four parts and their selection, the blocks and their lines, the
// words line, the date, the single-part forms, the drawn slip, and the date decision.
#include "printing/BlankietPrzelewu.h"

#include "DaneTestowe.h"
#include "Poppler.h"
#include "printing/BuforyPrzelewu.h"
#include "printing/DataBlankietu.h"
#include "printing/UkladOgolny.h"
#include "raport/Eksport.h"
#include "raport/Renderer.h"
#include "raport/UkladTekstu.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace velkora::druk;

// Expected printed texts; they must agree with what dane_testowe::dane supplies for the date,
// amount, words and the two accounts.
const QString DATA = "14.03.2024";
const QString KW = "=12,50";
const QString SL = "dwanaście, 50/100";
const QString RACH_N = "11 1020 1026 0000 0000 0000 0001";
const QString RACH_A = "22 1240 1037 0000 0000 0000 0002";

// A slip form with the given options ticked (1-based) and a date to print.
DaneWydruku slip(int druk, std::initializer_list<int> opcje, const QString& lewy = "0",
                 const QString& gorny = "0")
{
    // Options are 1-based: {1, 3} sets opcje[0] and opcje[2].
    DaneWydruku d = dane_testowe::dane(druk, lewy, gorny);
    for (int o : opcje)
        d.opcje[o - 1] = true;
    d.data = DATA;
    return d;
}

// One element of a part, at its place relative to the offsets.
struct Miejsce {
    // The part number 1 to 4 that the element belongs to.
    int czesc;
    QString nazwa;
    int x, y;
};

// The element table of the slip for a transfer order (X over W).
const std::vector<Miejsce>& miejscaPrzelewu()
{
    // Parts 2 and 4 repeat parts 1 and 3 397 lower (25 to 422). Blocks of parts 3 and 4 sit 550 to
    // the right (40 to 590), and labels 560 (180 to 740).
    static const std::vector<Miejsce> m = {
        {1, "QRRichText1", 40, 25},     {2, "QRRichText2", 40, 422},
        {3, "QRRichText3", 590, 25},    {4, "QRRichText4", 590, 422},
        {1, "QRRichText101", 40, 183},  {2, "QRRichText102", 40, 580},
        {3, "QRRichText103", 590, 183}, {4, "QRRichText104", 590, 580},
        {1, "QRRichText201", 40, 248},  {2, "QRRichText202", 40, 645},
        {3, "QRRichText203", 590, 248}, {4, "QRRichText204", 590, 645},
        {1, "QRLabel109", 180, 115},    {2, "QRLabel111", 180, 512},
        {3, "QRLabel110", 740, 115},    {4, "QRLabel112", 740, 512},
        {1, "QRLabel113", 245, 115},    {2, "QRLabel115", 245, 512},
        {3, "QRLabel114", 805, 115},    {4, "QRLabel116", 805, 512},
        {1, "QRLabel101", 350, 115},    {2, "QRLabel103", 350, 512},
        {3, "QRLabel102", 910, 115},    {4, "QRLabel104", 910, 512},
        {1, "QRLabel105", 40, 150},     {2, "QRLabel107", 40, 547},
        {3, "QRLabel106", 590, 150},    {4, "QRLabel108", 590, 547},
    };
    return m;
}

// Cash payments: the same, the "X" over P.
std::vector<Miejsce> miejscaWplaty()
{
    // Only the "X" labels move for cash, 23 to the right: 180 becomes 203 and 740 becomes 763.
    std::vector<Miejsce> m = miejscaPrzelewu();
    const std::map<QString, int> x = {
        {"QRLabel109", 203}, {"QRLabel111", 203}, {"QRLabel110", 763}, {"QRLabel112", 763}};
    for (Miejsce& e : m)
        if (x.count(e.nazwa))
            e.x = x.at(e.nazwa);
    return m;
}

// The top-left corner of a text or block. (-1, -1) for any other element, so a wrong type fails
// the position check.
QPointF polozenie(const raport::Element& e)
{
    if (const auto* t = e.jako<raport::Tekst>())
        return t->ramka.topLeft();
    if (const auto* b = e.jako<raport::BlokTekstu>())
        return b->ramka.topLeft();
    return {-1, -1};
}

// Names of the data items on the page: block copies and labels.
std::set<QString> dane(const raport::Strona& s)
{
    // Only data items are collected; drawn shapes and the QRL and QRA captions do not match these
    // prefixes.
    std::set<QString> nazwy;
    for (const raport::Element& e : s.elementy())
        if (e.nazwa.startsWith("QRRichText") || e.nazwa.startsWith("QRLabel"))
            nazwy.insert(e.nazwa);
    return nazwy;
}

QString tekst(const raport::Strona& s, const QString& nazwa)
{
    const auto* t = s.znajdz<raport::Tekst>(nazwa);
    // "<brak>" tells a missing element apart from one printed empty.
    return t ? t->tresc : QString("<brak>");
}

// The lines a block prints, as its copy lays them out: blank lines as "".
QStringList linie(const raport::BlokTekstu& b)
{
    // Lays the block out as its printed copy and takes each visual line. Non-breaking spaces
    // become spaces and trailing blanks are cut, so wrapped lines compare as plain text.
    const auto doc = raport::dokumentBloku(b);
    QStringList wynik;
    for (QTextBlock blok = doc->begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout* l = blok.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            QString linia = blok.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
            linia.replace(QChar::Nbsp, ' ');
            while (linia.endsWith(' '))
                linia.chop(1);
            wynik << linia;
        }
    }
    return wynik;
}

// Where each printed line of a block starts, in layout units from the block's left edge.
std::vector<double> poczatkiLinii(const raport::BlokTekstu& b)
{
    const auto doc = raport::dokumentBloku(b);
    // Converts device pixels to units of 96 per inch: at 300 dpi the factor is 0.32.
    const double naJednostki = 96.0 / raport::urzadzenieWzorcowe()->logicalDpiX();
    std::vector<double> x;
    for (QTextBlock blok = doc->begin(); blok.isValid(); blok = blok.next()) {
        const QRectF r = doc->documentLayout()->blockBoundingRect(blok);
        for (int i = 0; i < blok.layout()->lineCount(); ++i)
            x.push_back((r.x() + blok.layout()->lineAt(i).x()) * naJednostki);
    }
    return x;
}

TEST(BlankietPrzelewu, EveryPartAtItsPlaceWithItsTextsAndTheDateInPart4)
{
    const struct {
        int druk;
        std::vector<Miejsce> miejsca;
        QString slowa;
    } przypadki[] = {
        {1, miejscaPrzelewu(), RACH_N},
        {2, miejscaWplaty(), SL},
    };
    for (const auto& p : przypadki) {
        // Margins 20 left, -10 top: the page turns them to h = -5, v = -10.
        const raport::Strona s = ulozStrone(slip(p.druk, {1, 2, 3, 4, 5, 6}, "20", "-10"));
        // The date label is expected on every page. Each table element must be present at its
        // place shifted by (-5, -10).
        std::set<QString> oczekiwane = {"QRLabel10"};
        for (const Miejsce& m : p.miejsca) {
            oczekiwane.insert(m.nazwa);
            const raport::Element* e = s.znajdz(m.nazwa);
            ASSERT_TRUE(e) << p.druk << " " << m.nazwa.toStdString();
            EXPECT_EQ(polozenie(*e), QPointF(m.x - 5, m.y - 10))
                << p.druk << " " << m.nazwa.toStdString();
        }
        // Comparing whole sets also proves no extra data item is on the page.
        EXPECT_EQ(dane(s), oczekiwane) << p.druk;

        for (const char* n : {"QRLabel109", "QRLabel110", "QRLabel111", "QRLabel112"})
            EXPECT_EQ(tekst(s, n), "X") << n;
        for (const char* n : {"QRLabel113", "QRLabel114", "QRLabel115", "QRLabel116"})
            EXPECT_EQ(tekst(s, n), "PLN") << n;
        // Amounts are bold 12 pt; the words lines are plain 10 pt.
        for (int n = 101; n <= 104; ++n) {
            const auto* t = s.znajdz<raport::Tekst>(QString("QRLabel%1").arg(n));
            EXPECT_EQ(t->tresc, KW);
            EXPECT_TRUE(t->czcionka.pogrubiona);
            EXPECT_EQ(t->czcionka.punkty, 12);
        }
        for (int n = 105; n <= 108; ++n) {
            const auto* t = s.znajdz<raport::Tekst>(QString("QRLabel%1").arg(n));
            EXPECT_EQ(t->tresc, p.slowa) << p.druk;
            EXPECT_FALSE(t->czcionka.pogrubiona);
            EXPECT_EQ(t->czcionka.punkty, 10);
        }
        // The unshifted date place (590, 705) moved by the margins' (-5, -10).
        EXPECT_EQ(polozenie(*s.znajdz("QRLabel10")), QPointF(585, 695));
        EXPECT_EQ(tekst(s, "QRLabel10"), DATA);
        EXPECT_EQ(s.orientacja(), QPageLayout::Landscape);
    }
}

// Option 3 selects part 1, 4 part 2, 5 part 3 and 6 part 4. The date prints when part 4 is
// selected or no part is, and is empty otherwise.
TEST(BlankietPrzelewu, PartsByOptions3To6AndTheDateOnlyWithPart4OrNoPart)
{
    const struct {
        std::initializer_list<int> opcje;
        std::set<int> czesci;
        QString data;
    } przypadki[] = {
        {{3, 5}, {1, 3}, ""},       {{}, {}, DATA},         {{6}, {4}, DATA},
        {{3, 4, 5}, {1, 2, 3}, ""}, {{4, 6}, {2, 4}, DATA},
    };
    for (const auto& p : przypadki) {
        const raport::Strona s = ulozStrone(slip(1, p.opcje));
        std::set<QString> oczekiwane = {"QRLabel10"};
        for (const Miejsce& m : miejscaPrzelewu())
            if (p.czesci.count(m.czesc))
                oczekiwane.insert(m.nazwa);
        // The size is streamed only to tell the failing case.
        EXPECT_EQ(dane(s), oczekiwane) << p.czesci.size();
        EXPECT_EQ(tekst(s, "QRLabel10"), p.data);
        EXPECT_EQ(polozenie(*s.znajdz("QRLabel10")), QPointF(590, 705));
    }
}

// On forms 1 and 2 option 1 gives the "X" and option 2 gives "PLN", each independently. The drawn
// forms 22 and 26 print both without any option.
TEST(BlankietPrzelewu, XAndPlnByOptions1And2AndAlwaysOnTheDrawnSlips)
{
    const struct {
        int druk;
        std::initializer_list<int> opcje;
        QString x, pln;
    } przypadki[] = {
        {1, {3}, "", ""},     {1, {1, 3}, "X", ""}, {2, {2, 3}, "", "PLN"},
        {22, {}, "X", "PLN"}, {26, {}, "X", "PLN"},
    };
    for (const auto& p : przypadki) {
        const raport::Strona s = ulozStrone(slip(p.druk, p.opcje));
        EXPECT_EQ(tekst(s, "QRLabel109"), p.x) << p.druk;
        EXPECT_EQ(tekst(s, "QRLabel113"), p.pln) << p.druk;
    }
}

// Transfers (1, 22, 25) print the payer's account on the words line: the sender's, or with rewers
// the addressee's. Cash forms (2, 23, 26) print the amount in words either way, and their "X"
// stands at 203 instead of 180.
TEST(BlankietPrzelewu, WordsLinePayersAccountOnTransfersAndAmountWordsOnCash)
{
    const struct {
        int druk;
        bool rewers;
        QString slowa;
        int x;
    } przypadki[] = {
        {1, false, RACH_N, 180}, {1, true, RACH_A, 180}, {22, false, RACH_N, 180},
        {25, true, RACH_A, 180}, {2, false, SL, 203},    {2, true, SL, 203},
        {23, false, SL, 203},    {26, false, SL, 203},
    };
    for (const auto& p : przypadki) {
        DaneWydruku d = slip(p.druk, {1, 3});
        d.rewers = p.rewers;
        const raport::Strona s = ulozStrone(d);
        EXPECT_EQ(tekst(s, "QRLabel105"), p.slowa) << p.druk << " " << p.rewers;
        EXPECT_EQ(polozenie(*s.znajdz("QRLabel109")).x(), p.x) << p.druk;
    }
}

TEST(BlankietPrzelewu, OneLineRecipientLeavesTheContinuationRowEmptyAndTheAccountFifth)
{
    // A one-line recipient gives the name paragraph, three empty rows, and the account as the
    // fifth line.
    const raport::Strona s = ulozStrone(slip(1, {3}));
    const auto* a = s.znajdz<raport::BlokTekstu>("QRRichText1");
    ASSERT_TRUE(a);
    EXPECT_EQ(linie(*a), QStringList({"Anna Żak Zakład Łączność 90-113 Łódź ul. Łąkowa 7", "", "",
                                      "", RACH_A}));
    // The account stands after the "l.k." box, 40 units in.
    const std::vector<double> x = poczatkiLinii(*a);
    // The account line starts 40 units right of the first line, within 0.1.
    EXPECT_NEAR(x[4] - x[0], 40, 0.1);

    const auto* b = s.znajdz<raport::BlokTekstu>("QRRichText101");
    EXPECT_EQ(linie(*b).mid(0, 3),
              QStringList({"Jan Kowalski Biuro Bilans 00-950 Warszawa ul. Długa 5 / 2", "", ""}));
    // The payer's block holds no account, since that goes on the words line.
    EXPECT_FALSE(b->tresc.contains(RACH_N)) << "the payer's account is not in its block";
    EXPECT_EQ(linie(*s.znajdz<raport::BlokTekstu>("QRRichText201")),
              QStringList({"Faktura 7/2024"}));
}

TEST(BlankietPrzelewu, WrappedTextHasItsSecondLineBelowABlankLine)
{
    DaneWydruku d = slip(1, {3});
    d.kartaAdresata[1] = "Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe Wielkopolskie Zakłady "
                         "Mięsne Sp. z o.o.";
    d.tytul = "Faktura VAT nr FV/2024/03/0001234 za dostawę materiałów biurowych, "
              "papieru i tonerów do drukarek";
    const raport::Strona s = ulozStrone(d);

    const QStringList a = linie(*s.znajdz<raport::BlokTekstu>("QRRichText1"));
    ASSERT_EQ(a.size(), 5) << a.join('|').toStdString();
    EXPECT_EQ(a[1], "");
    EXPECT_EQ(a[3], "");
    EXPECT_EQ(a[4], RACH_A);
    EXPECT_EQ(a[0] + " " + a[2], "Anna Żak " + d.kartaAdresata[1] + " 90-113 Łódź ul. Łąkowa 7");

    const QStringList c = linie(*s.znajdz<raport::BlokTekstu>("QRRichText201"));
    ASSERT_EQ(c.size(), 3) << c.join('|').toStdString();
    EXPECT_EQ(c[1], "");
    EXPECT_EQ(c[0] + " " + c[2], d.tytul);
}

TEST(BlankietPrzelewu, FirstParagraphFromNameLineFirmPostcodeAndStreet)
{
    const struct {
        QString nazwa, firma, wynik;
    } przypadki[] = {
        {"Jan", "Bilans", "Jan Bilans 00-950 Warszawa ul. Długa 5"},
        {"Jan", "", "Jan 00-950 Warszawa ul. Długa 5"},
        {"", "Bilans", "Bilans 00-950 Warszawa ul. Długa 5"},
        {"", "", " 00-950 Warszawa ul. Długa 5"},
    };
    for (const auto& p : przypadki) {
        const QStringList karta = {p.nazwa, p.firma, "ul. Długa 5", "00-950 Warszawa"};
        EXPECT_EQ(pierwszyAkapit(karta), p.wynik);
        // The leading blank of an empty name and firm prints too.
        const BuforTekstu b = buforPlatnika(karta, Styl{}, 460);
        // The buffer is built for width 460 and laid out in a 470-wide block, the print width plus
        // ten as the next tests check.
        EXPECT_EQ(linie(raport::BlokTekstu{QRectF(0, 0, 470, 120), b.tresc, b.format, b.czcionka})
                      .value(0),
                  p.wynik);
    }
}

TEST(BlankietPrzelewu, RewersPutsTheSenderInTheRecipientBlock)
{
    // Rewers swaps the parties: the sender fills the recipient block with its account fifth, the
    // addressee fills the payer block, and the words line carries the addressee's account.
    DaneWydruku d = slip(1, {3});
    d.rewers = true;
    const raport::Strona s = ulozStrone(d);
    const QStringList a = linie(*s.znajdz<raport::BlokTekstu>("QRRichText1"));
    EXPECT_TRUE(a.value(0).startsWith("Jan Kowalski Biuro Bilans"));
    EXPECT_EQ(a.value(4), RACH_N);
    EXPECT_TRUE(
        linie(*s.znajdz<raport::BlokTekstu>("QRRichText101")).value(0).startsWith("Anna Żak"));
    EXPECT_EQ(tekst(s, "QRLabel105"), RACH_A);
}

TEST(BlankietPrzelewu, BlocksAreThePrintWidthPlusTen)
{
    // Each pair is print width and block width, e.g. 401 gives 411, checked on blocks of different
    // parts.
    for (auto [szerokosc, kopia] : {std::pair{401, 411}, {460, 470}, {500, 510}}) {
        DaneWydruku d = slip(22, {});
        d.program.szerokoscDruku = szerokosc;
        const raport::Strona s = ulozStrone(d);
        for (const char* n : {"QRRichText1", "QRRichText104", "QRRichText203"})
            EXPECT_EQ(s.znajdz<raport::BlokTekstu>(n)->ramka.width(), kopia) << n;
    }
}

TEST(BlankietPrzelewu, Forms5And6PrintOnePartWithAmountWordsAndTheDate)
{
    // Forms 5 and 6 print only part 1's items and the date, with the date at (50, 275) shifted to
    // (45, 265) and no shapes.
    for (int druk : {5, 6}) {
        // All options ticked: the mask still clears "X" and "PLN".
        const raport::Strona s = ulozStrone(slip(druk, {1, 2, 3, 4, 5, 6}, "20", "-10"));
        EXPECT_EQ(dane(s),
                  (std::set<QString>{"QRRichText1", "QRRichText101", "QRRichText201", "QRLabel101",
                                     "QRLabel105", "QRLabel109", "QRLabel113", "QRLabel10"}));
        EXPECT_EQ(tekst(s, "QRLabel101"), KW);
        EXPECT_TRUE(s.znajdz<raport::Tekst>("QRLabel101")->czcionka.pogrubiona);
        EXPECT_EQ(tekst(s, "QRLabel105"), SL);
        EXPECT_EQ(tekst(s, "QRLabel109"), "");
        EXPECT_EQ(tekst(s, "QRLabel113"), "");
        EXPECT_EQ(tekst(s, "QRLabel10"), DATA);
        EXPECT_EQ(polozenie(*s.znajdz("QRLabel10")), QPointF(50 - 5, 275 - 10));
        EXPECT_EQ(polozenie(*s.znajdz("QRRichText1")), QPointF(40 - 5, 25 - 10));
        EXPECT_FALSE(s.znajdz("QRShape1"));
    }
}

TEST(BlankietRysowany, ShapesAndCaptionsOfEveryPartOffTheMargins)
{
    // (x, y, w, h) from the slip's drawing; parts 2-4 repeat part 1 396 down and 560 right.
    const struct {
        QString nazwa;
        int x, y, w, h;
    } ksztalty[] = {
        {"QRShape1", 8, 10, 545, 285},    {"QRShape2", 8, 294, 545, 34},
        {"QRShape3", 8, 302, 257, 84},    {"QRShape4", 412, 302, 83, 84},
        {"QRShape5", 424, 314, 60, 60},   {"QRShape6", 8, 10, 17, 376},
        {"QRShape7", 504, 300, 37, 21},   {"QRShape8", 8, 406, 545, 285},
        {"QRShape16", 568, 294, 545, 34}, {"QRShape28", 1064, 696, 37, 21},
        {"QRShape29", 176, 116, 21, 21},  {"QRShape30", 196, 116, 21, 21},
        {"QRShape32", 196, 512, 21, 21},  {"QRShape33", 736, 116, 21, 21},
        {"QRShape36", 756, 512, 21, 21},
    };
    const struct {
        QString nazwa;
        int x, y;
        double pt;
        QString tekst;
    } napisy[] = {
        {"QRL1", 30, 12, 7, "nazwa odbiorcy"},
        {"QRL4", 56, 76, 7, "nr rachunku odbiorcy"},
        {"QRL5", 180, 118, 10, "W   P"},
        {"QRL8", 30, 140, 7, "nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"},
        {"QRL14", 274, 369, 7, "Podpis"},
        {"QRL15", 30, 408, 7, "nazwa odbiorcy"},
        {"QRL34", 800, 108, 7, "waluta"},
        {"QRL56", 834, 765, 7, "Podpis"},
        {"QRA1", 10, 74, 8, "Polecenie przelewu / wpłata gotówkowa"},
        {"QRA4", 570, 470, 8, "Polecenie przelewu / wpłata gotówkowa"},
        {"QRA5", 538, 116, 7, "odcinek dla banku odbiorcy"},
        {"QRA6", 538, 514, 7, "odcinek dla zleceniodawcy"},
        {"QRA7", 1098, 130, 7, "odcinek dla odbiorcy"},
        {"QRA8", 1098, 500, 7, "odcinek dla banku zleceniodawcy"},
    };
    // Margins 100 and 60 must not move the drawing: shapes keep the coordinates in the table.
    const raport::Strona s = ulozStrone(slip(25, {}, "100", "60"));
    for (const auto& k : ksztalty) {
        const raport::Element* e = s.znajdz(k.nazwa);
        ASSERT_TRUE(e) << k.nazwa.toStdString();
        // A shape may be a rectangle or an ellipse; the frame is read from whichever it is.
        const QRectF r = e->jako<raport::Prostokat>() ? e->jako<raport::Prostokat>()->ramka
                                                      : e->jako<raport::Elipsa>()->ramka;
        EXPECT_EQ(r, QRectF(k.x, k.y, k.w, k.h)) << k.nazwa.toStdString();
    }
    EXPECT_TRUE(s.znajdz<raport::Elipsa>("QRShape19")) << "the stamp circle of part 3";
    for (const auto& n : napisy) {
        const auto* t = s.znajdz<raport::Tekst>(n.nazwa);
        ASSERT_TRUE(t) << n.nazwa.toStdString();
        EXPECT_EQ(t->tresc, n.tekst);
        EXPECT_EQ(t->czcionka.punkty, n.pt) << n.nazwa.toStdString();
        EXPECT_EQ(t->czcionka.rodzina, "Arial");
        // Turned captions read upwards and keep their top left corner.
        EXPECT_EQ(t->obrot, n.nazwa.startsWith("QRA") ? raport::Obrot::O90 : raport::Obrot::Brak);
        EXPECT_EQ(raport::ramkaWydruku(*t).topLeft(), QPointF(n.x, n.y)) << n.nazwa.toStdString();
    }
    // All 36 shapes and all 56 QRL captions must be on the page, not only those listed above.
    for (int i = 1; i <= 36; ++i)
        EXPECT_TRUE(s.znajdz(QString("QRShape%1").arg(i))) << i;
    for (int i = 1; i <= 56; ++i)
        EXPECT_TRUE(s.znajdz(QString("QRL%1").arg(i))) << i;
    // Data keeps the margins (turned: h = 30, v = -50).
    EXPECT_EQ(polozenie(*s.znajdz("QRLabel109")), QPointF(180 + 30, 115 - 50));
}

TEST(BlankietRysowany, RedOn22And23BlackAndGreyOn25And26NoneOnPrintedForms)
{
    const QColor czerwony(255, 0, 0), jasnyCzerwony(255, 221, 221), czarny(0, 0, 0),
        szary(128, 128, 128), srebrny(192, 192, 192);
    const struct {
        int druk;
        QColor obrys, napisy, pas;
    } przypadki[] = {
        {22, czerwony, czerwony, jasnyCzerwony},
        {23, czerwony, czerwony, jasnyCzerwony},
        {25, czarny, szary, srebrny},
        {26, czarny, szary, srebrny},
    };
    for (const auto& p : przypadki) {
        const raport::Strona s = ulozStrone(slip(p.druk, {}));
        // Outer frames are dotted and unfilled in the form's outline colour.
        for (const char* n : {"QRShape1", "QRShape15", "QRShape27"}) {
            const auto* r = s.znajdz<raport::Prostokat>(n);
            EXPECT_EQ(r->pioro.kolor, p.obrys) << p.druk << n;
            EXPECT_EQ(r->pioro.styl, Qt::DotLine);
            EXPECT_FALSE(r->wypelnienie);
        }
        // Bands are filled with the form's band colour and drawn without a pen.
        for (const char* n : {"QRShape2", "QRShape9", "QRShape16", "QRShape23"}) {
            const auto* r = s.znajdz<raport::Prostokat>(n);
            EXPECT_EQ(r->wypelnienie, p.pas) << p.druk << n;
            EXPECT_EQ(r->pioro.styl, Qt::NoPen);
        }
        for (const char* n : {"QRL1", "QRL56", "QRA1", "QRA8"})
            EXPECT_EQ(s.znajdz<raport::Tekst>(n)->kolor, p.napisy) << p.druk << n;
        // QRShape29 stays solid grey on every drawn form, whatever its colour set.
        EXPECT_EQ(s.znajdz<raport::Prostokat>("QRShape29")->pioro.kolor, szary);
        EXPECT_EQ(s.znajdz<raport::Prostokat>("QRShape29")->pioro.styl, Qt::SolidLine);
    }
    // On printed forms 1, 2, 5 and 6 no element name matches a shape or caption pattern, even with
    // all options ticked.
    for (int druk : {1, 2, 5, 6}) {
        const raport::Strona s = ulozStrone(slip(druk, {1, 2, 3, 4, 5, 6}));
        for (const raport::Element& e : s.elementy())
            EXPECT_FALSE(QRegularExpression("^QR(Shape|L|A)\\d+$").match(e.nazwa).hasMatch())
                << druk << " " << e.nazwa.toStdString();
    }
}

TEST(BlankietRysowany, PdfCarriesTheCaptionsAndTheData)
{
    POMIN_BEZ_POPPLERA();
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("22.pdf");
    // The drawn form 22 must export as one page with its captions and data. The payer's account
    // appears once in each of the four words lines.
    ASSERT_TRUE(raport::zapiszPdf(raportOgolny(slip(22, {})), pdf).udany);
    EXPECT_EQ(poppler::liczbaStron(pdf), 1);
    const QString t = poppler::tekst(pdf);
    for (const char* s : {"nazwa odbiorcy cd.", "odcinek dla banku zleceniodawcy", "Opłata",
                          "=12,50", "PLN", "Anna Żak", "14.03.2024", "Faktura 7/2024"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(t.count(RACH_N), 4) << "the payer's account in the four words lines";
}

TEST(DataBlankietu, ByTheDatingModeAndNoQuestionInASerialRun)
{
    const QDate dzis(2024, 3, 14);
    // Automatic dating gives today without asking, serial or not. Confirmation asks once with
    // today preset, returns the chosen date, and returns empty when the question is cancelled. In
    // a serial run it neither asks nor prints a date. Brak never asks and prints nothing.
    const struct {
        Datowanie tryb;
        bool seryjny;
        std::optional<QDate> odpowiedz;
        QString data;
        int pytania;
    } przypadki[] = {
        {Datowanie::Automatyczne, false, {}, "14.03.2024", 0},
        {Datowanie::Automatyczne, true, {}, "14.03.2024", 0},
        {Datowanie::Zatwierdzanie, false, QDate(2024, 4, 2), "02.04.2024", 1},
        {Datowanie::Zatwierdzanie, false, std::nullopt, "", 1},
        {Datowanie::Zatwierdzanie, true, QDate(2024, 4, 2), "", 0},
        {Datowanie::Brak, false, QDate(2024, 4, 2), "", 0},
    };
    for (const auto& p : przypadki) {
        int pytania = 0;
        const auto zapytaj = [&](QDate preset) {
            ++pytania;
            EXPECT_EQ(preset, dzis);
            return p.odpowiedz;
        };
        EXPECT_EQ(dataBlankietu(p.tryb, p.seryjny, dzis, zapytaj), p.data);
        EXPECT_EQ(pytania, p.pytania);
    }

    // With neither flag set the mode is Brak. Setting autoDatowanie makes it Automatyczne, and
    // with potwierdzanieDaty also set it becomes Zatwierdzanie.
    core::OpcjeProgramu o;
    EXPECT_EQ(datowanie(o), Datowanie::Brak);
    core::ustawDatowanie(o, &core::OpcjeProgramu::autoDatowanie, true);
    EXPECT_EQ(datowanie(o), Datowanie::Automatyczne);
    core::ustawDatowanie(o, &core::OpcjeProgramu::potwierdzanieDaty, true);
    EXPECT_EQ(datowanie(o), Datowanie::Zatwierdzanie);
}

} // namespace
