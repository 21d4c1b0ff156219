/*
 * Builds the tax-office payment slip page in four steps. projekt draws one designed part: shapes,
 * ruled fields, titles, 237 boxes and a date box. wypelnij writes the data either box by box or as
 * whole texts. powiel then copies the labels into three more places, along with the drawings
 * unless the form is 28. przesunStrone finally moves everything by the margin offsets. Filling
 * comes before copying so that each copy carries the data, and the offset comes last so that all
 * four parts move together. wydrukUs checks the amount before building anything.
 */
#include "UsRaport.h"

#include "UkladOgolny.h"
#include "ZusUsKratki.h"
#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "core/Kwoty.h"
#include "core/Tekst.h"

namespace velkora::druk {
namespace {

using kratki::Figura;
using kratki::Ksztalt;
using kratki::nazwaKratki;
using kratki::Podpis;
using kratki::PoleRysunku;
using raport::Obrot;
using raport::Poziomo;

// These are the x positions of the 27 box columns of the designed part, about 19 apart.
const std::vector<double> kKolumny = {27,  46,  65,  84,  103, 122, 141, 160, 178,
                                      197, 216, 235, 254, 273, 292, 311, 330, 349,
                                      367, 386, 405, 424, 443, 462, 481, 500, 519};
// These are the y positions of the nine box rows, 32 apart.
const std::array<double, 9> kWiersze = {22, 54, 86, 118, 150, 182, 214, 246, 278};
constexpr double kSzerokoscKratki = 9;
// Boxes 1..237 hold data; the date box is named as number 238, the one after the last box.
constexpr int kKratki = 237;
constexpr int kData = 238;
// Spaces and hyphens are removed from account numbers, identifiers and the symbol.
const QString kBezSpacji = QStringLiteral(" -");

// Returns the names of boxes `od` through `ddo`, inclusive; the result is empty when `od` is
// greater than `ddo`.
std::vector<QString> kratki(int od, int ddo)
{
    std::vector<QString> k;
    for (int n = od; n <= ddo; ++n)
        k.push_back(nazwaKratki(n));
    return k;
}

// The designed part before offsets.
const PoleRysunku kRysowanePola[] = {
    {22, 20, 510, 1, 27},
    {22, 52, 510, 1, 27},
    {22, 84, 510, 1, 27, {60, 211}},
    {22, 116, 133, 1, 7},
    {175, 116, 17},
    {195, 116, 17},
    {230, 116, 56, 12, 14},
    {306, 116, 226, 16, 27},
    {22, 148, 510, 1, 27, {60, 211}},
    {22, 180, 510, 1, 27},
    {22, 212, 510, 1, 27},
    {22, 244, 510, 1, 27, {287, 363, 420, 439, 477}},
    {22, 276, 510, 1, 27, {136}},
};

// QRShape2 is the band.
const Figura kKsztaltyPod[] = {{{22, 8, 527, 385}, Ksztalt::Kropki},
                               {{22, 8, 510, 327}, Ksztalt::Tlo},
                               {{4, 8, 19, 297}, Ksztalt::Ramka}};
// These shapes are drawn over the ruled fields: frames for the signature and the stamp, a circle,
// the fee frame and a white patch.
const Figura kKsztaltyNad[] = {
    {{22, 304, 283, 85}, Ksztalt::Ramka},                                           // signature
    {{396, 304, 85, 85}, Ksztalt::Ramka},                                           // stamp
    {{410, 316, 60, 60}, Ksztalt::Kolo},      {{312, 358, 77, 21}, Ksztalt::Ramka}, // fee
    {{490, 308, 41, 19}, Ksztalt::BialaLata},
};

// A field title is 10 units high; by default it is 500 wide and uses 6 points.
Podpis tytul(int n, double x, double y, const QString& tekst, double szerokosc = 500,
             double punkty = 6)
{
    return {QStringLiteral("QRL%1").arg(n), QRectF(x, y, szerokosc, 10), tekst, punkty};
}

// A letter printed above one box of row 4 (y 118), as wide as a box, in 9 points, centred and
// black.
Podpis znak(int n, double x, const QString& tekst, bool pogrubiony)
{
    return {QStringLiteral("QRL%1").arg(n),
            QRectF(x, 118, kSzerokoscKratki, 17),
            tekst,
            9,
            pogrubiony,
            Poziomo::Srodek,
            Obrot::Brak,
            false,
            QColor(Qt::black)};
}

// QRL16 and QRL19..21 hold the defaults that form 28 may blank out in wypelnij.
std::vector<Podpis> podpisy()
{
    return {
        tytul(1, 24, 9, QStringLiteral("01. Nazwa i adres organu podatkowego")),
        tytul(2, 24, 41, QStringLiteral("02. Nazwa i adres organu podatkowego cd.")),
        tytul(3, 24, 73, QStringLiteral("03. Numer rachunku bankowego organu podatkowego")),
        tytul(4, 160, 105, QStringLiteral("04."), 30),
        tytul(5, 306, 105, QStringLiteral("05. Kwota"), 200),
        tytul(6, 24, 137,
              QStringLiteral("06. Nr rachunku bankowego zobowiązanego (polecenie przelewu)/kwota "
                             "słownie (wpłata gotówkowa)")),
        tytul(7, 24, 169, QStringLiteral("07. Nazwa i adres zobowiązanego")),
        tytul(8, 24, 201, QStringLiteral("08. Nazwa i adres zobowiązanego cd.")),
        tytul(9, 24, 233, QStringLiteral("09. NIP lub identyfikator uzupełniający zobowiązanego"),
              262),
        tytul(10, 289, 233, QStringLiteral("10. Typ identyfikatora"), 74, 5),
        tytul(11, 365, 233, QStringLiteral("11. Okres, typ okresu, nr okresu"), 167),
        tytul(12, 24, 265, QStringLiteral("12. Symbol formularza/płatności"), 112, 5),
        tytul(13, 138, 265,
              QStringLiteral("13. Identyfikacja zobowiązania (rodzaj dokumentu np. decyzja, "
                             "tytuł wykonawczy, postanowienie)"),
              394),
        tytul(14, 24, 377, QStringLiteral("14. Data, pieczęć, podpis zobowiązanego"), 279),
        tytul(15, 312, 347, QStringLiteral("15. Opłata"), 77),
        {QStringLiteral("QRL16"),
         {502, 310, 28, 15},
         QStringLiteral("07"),
         9,
         true,
         Poziomo::Lewo,
         Obrot::Brak,
         false,
         QColor(Qt::black)},
        znak(17, 178, QStringLiteral("W"), false),
        znak(18, 199, QStringLiteral("P"), false),
        znak(19, 235, QStringLiteral("P"), true),
        znak(20, 255, QStringLiteral("L"), true),
        znak(21, 273, QStringLiteral("N"), true),
        {QStringLiteral("QRA1"),
         {534, 128, 13, 200},
         QStringLiteral("odcinek dla banku odbiorcy"),
         7,
         false,
         Poziomo::Srodek,
         Obrot::O90},
        {QStringLiteral("QRA2"),
         {8, 68, 13, 237},
         QStringLiteral("Polecenie przelewu / wpłata gotówkowa"),
         7,
         true,
         Poziomo::Srodek,
         Obrot::O90},
    };
}

// Draws the part with the look chosen for the form among 29 and 30, then adds boxes 1..237 at the
// positions given by polozenieKratkiUs.
raport::Strona projekt(const DaneWydruku& w, const QString& data)
{
    raport::Strona s = raport::Strona::a4(QPageLayout::Landscape);
    kratki::Rysunek r(s, kratki::wyglad(w.druk, 29, 30), w.program.czcionka, kKolumny,
                      kSzerokoscKratki);
    r.rysuj(kKsztaltyPod, kRysowanePola, kKsztaltyNad, podpisy());

    for (int n = 1; n <= kKratki; ++n) {
        const QPointF p = polozenieKratkiUs(n);
        s.dodaj(nazwaKratki(n), kratki::kratka(p.x(), p.y(), kSzerokoscKratki, w.program.czcionka,
                                               w.program.kolor));
    }
    // The date box sits at (28, 312), inside the signature frame. It has zero width, is
    // left-aligned in 8 points, and has dopasuj set.
    raport::Tekst t = kratki::kratka(28, 312, 0, w.program.czcionka, w.program.kolor);
    t.czcionka.punkty = 8;
    t.poziomo = Poziomo::Lewo;
    t.dopasuj = true;
    t.tresc = data;
    s.dodaj(nazwaKratki(kData), t);
    return s;
}

// A field: its boxes, the box that holds the whole text when the boxes are not used, and the
// texts of both ways.
struct PoleUs {
    // `od`..`ddo` are the boxes used in box mode; `calosc` is the single box that receives the
    // whole text otherwise.
    int od, ddo, calosc;
    QString wKratkach, wCalosci;
};

void wypelnij(raport::Strona& s, const DaneUs& d, const DaneWydruku& w)
{
    // An amount that is not a number is spelled out in words as 0.
    const auto kwota = core::parsujLiczbe(d.kwota);
    const QString slowa = core::KwotaKodami(kwota.value_or(0));
    const QString identyfikator = core::UsunZnaki(d.identyfikator, kBezSpacji);
    const QString symbol = core::UsunZnaki(d.symbol, kBezSpacji).toUpper();
    const PoleUs pola[] = {
        {1, 54, 1, d.urzad, d.urzad},
        {55, 81, 57, core::UsunZnaki(d.rachunekUrzedu, kBezSpacji), d.rachunekUrzedu},
        {91, 102, 91, d.kwota, QLatin1Char('=') + d.kwota},
        {103, 129, 105, d.przelew ? core::UsunZnaki(d.rachunekWplacajacego, kBezSpacji) : slowa,
         d.przelew ? d.rachunekWplacajacego : slowa},
        {130, 183, 130, d.wplacajacy, d.wplacajacy},
        {184, 197, 184, identyfikator, identyfikator},
        {211, 216, 211, symbol, symbol},
        {217, 237, 217, d.identyfikacja, d.identyfikacja},
    };
    for (const PoleUs& p : pola) {
        // In box mode, kratki::wpisz spreads the text over the boxes of the field.
        if (d.kratka) {
            kratki::wpisz(s, kratki(p.od, p.ddo), p.wKratkach);
            continue;
        }
        // projekt has added every box 1..237, so each calosc number names an existing text
        // element.
        auto* t = s.znajdz<raport::Tekst>(nazwaKratki(p.calosc));
        t->tresc = p.wCalosci;
        t->poziomo = Poziomo::Lewo;
        t->dopasuj = true;
    }

    // Box 89 stands over "W" (x 178) and box 90 over "P" (x 198); the X marks transfer or cash.
    kratki::wpisz(s, {nazwaKratki(d.przelew ? 89 : 90)}, QStringLiteral("X"));
    // The type letter goes into box 199, and the period boxes 203..209 are filled in both modes.
    kratki::wpisz(s, {nazwaKratki(199)}, literaIdentyfikatoraUs(d.typIdentyfikatora));
    const OkresWplaty okres = okresWplaty(d);
    for (int i = 0; i < 7; ++i)
        kratki::wpisz(s, {nazwaKratki(203 + i)}, okres.kratki[size_t(i)]);

    // Only form 28 hides these labels: opcje[0] controls P, L and N, and opcje[1] controls "07".
    if (w.druk == 28) {
        const bool pln = w.opcje[0], siodemka = w.opcje[1];
        const struct {
            int numer;
            const char* tekst;
            bool drukuj;
        } opcje[] = {{16, "07", siodemka}, {19, "P", pln}, {20, "L", pln}, {21, "N", pln}};
        for (const auto& o : opcje)
            s.znajdz<raport::Tekst>(QStringLiteral("QRL%1").arg(o.numer))->tresc =
                o.drukuj ? QLatin1String(o.tekst) : QString();
    }
}

// Labels and boxes (names starting with "QRL") are always copied; shapes and the QRA side texts
// are copied only when the drawing is copied.
bool powielany(const raport::Element& e, bool rysunek)
{
    const QString& n = e.nazwa;
    if (n.startsWith(QLatin1String("QRLabel")) || n.startsWith(QLatin1String("QRL")))
        return true;
    return rysunek &&
           (n.startsWith(QLatin1String("QRShape")) || n.startsWith(QLatin1String("QRA")));
}

// The three copies of the designed part, in the order of their places.
void powiel(raport::Strona& s, bool rysunek)
{
    const struct {
        QPointF przesuniecie;
        QString odcinek; // QRA1 of the copy
    } czesci[] = {
        {{0, 400}, QStringLiteral("odcinek dla zleceniodawcy")},
        {{562, 400}, QStringLiteral("odcinek dla odbiorcy")},
        {{562, 0}, QStringLiteral("odcinek dla banku zleceniodawcy")},
    };
    // The elements are captured before copying starts, so copies added to the page are not copied
    // again.
    const std::vector<raport::Element> projekt = s.elementy();
    for (const auto& c : czesci)
        for (const raport::Element& e : projekt) {
            if (!powielany(e, rysunek))
                continue;
            raport::Element kopia = e;
            kopia.przesun(c.przesuniecie.x(), c.przesuniecie.y());
            // Each copy's QRA1 side text is renamed to the part it stands for.
            if (kopia.nazwa == QLatin1String("QRA1"))
                kopia.jako<raport::Tekst>()->tresc = c.odcinek;
            s.dodaj(std::move(kopia));
        }
}

} // namespace

bool jestFormularzemUs(int druk)
{
    // Forms 28, 29 and 30 are the tax-office slips.
    return druk == 28 || druk == 29 || druk == 30;
}

QPointF polozenieKratkiUs(int n)
{
    // Row 4 holds 21 boxes: 82..88 in columns 1..7, the "X" places over W and P, and 91..102 in
    // columns 16..27; the boxes after it continue the 27-column rows.
    int wiersz = 0, kolumna = 0;
    // Boxes 1..81 fill rows 0..2 in order: box 28 is at row 1, column 0.
    if (n <= 81) {
        wiersz = (n - 1) / 27;
        kolumna = (n - 1) % 27;
    } else if (n == 89 || n == 90) {
        // The two X boxes lie on row 3 and are placed by x only, not by column.
        return {n == 89 ? 178.0 : 198.0, kWiersze[3]};
    } else if (n <= 102) {
        wiersz = 3;
        // Boxes 82..88 take columns 0..6 and 91..102 take columns 15..26; for example, 91 gives 91
        // - 76 = 15.
        kolumna = n <= 88 ? n - 82 : n - 76;
    } else {
        // The offset of 5 makes box 103 start row 4: (103 + 5) / 27 = 4, column 0. Box 237 gives
        // row 8, column 26.
        wiersz = (n + 5) / 27;
        kolumna = (n + 5) % 27;
    }
    return {kKolumny[size_t(kolumna)], kWiersze[size_t(wiersz)]};
}

raport::Strona stronaUs(const DaneUs& d, const DaneWydruku& w, const QString& data)
{
    // The order of design, fill, copy and offset must be kept; see wypelnij and powiel.
    raport::Strona s = projekt(w, data);
    wypelnij(s, d, w);
    // Form 28 copies only the labels and boxes, without shapes or side texts.
    powiel(s, w.druk != 28);
    przesunStrone(s, w);
    return s;
}

std::optional<WydrukUs> wydrukUs(const DaneUs& d, const DaneWydruku& w, const QString& data)
{
    // A transfer may carry an amount that is no number (the slip prints it as typed), but never
    // a negative one or one the words cannot say.
    const std::optional<double> kwota = core::parsujLiczbe(d.kwota);
    // A numeric amount must lie within range. A non-numeric amount is refused only for cash: "abc"
    // on a transfer passes, and is printed as typed.
    if (kwota ? !core::kwotaWZakresie(*kwota) : !d.przelew) {
        core::komunikaty().informacja(komunikat_us::kBladKwotyDruku);
        return std::nullopt;
    }
    // The remarks are the symbol, " za: ", the period boxes joined together, two spaces, and the
    // title.
    return WydrukUs{raport::Raport{core::tytulAplikacji(), {stronaUs(d, w, data)}}, d.kwota,
                    d.symbol + QStringLiteral(" za: ") + okresWplaty(d).tekst() +
                        QStringLiteral("  ") + w.tytul};
}

} // namespace velkora::druk
