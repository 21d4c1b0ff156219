/*
 * Builds the ZUS slip page for one fund and gathers pages for every ticked fund. stronaZus runs
 * the steps in a fixed order. projekt lays out the drawing, copies it down for the payer's slip
 * and adds the upper slip's character boxes. wypelnij writes the fund's data into those boxes by
 * name, odcinekPlatnika copies the filled boxes down, and przesunStrone applies the margin offsets
 * last. Boxes are named QRLabel plus a number derived from row and column, and each step finds
 * them by that name.
 */
#include "ZusRaport.h"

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

// Left edges of the 27 box columns; column k uses entry k - 1.
const std::vector<double> kKolumny = {148, 167, 186, 205, 224, 243, 262, 281, 300,
                                      319, 338, 357, 376, 395, 414, 433, 452, 471,
                                      490, 509, 528, 547, 566, 585, 604, 622, 640};
// Top edge of each of the 7 box rows; row r uses entry r - 1.
const std::array<double, 7> kWiersze = {108, 140, 172, 204, 236, 268, 300};
constexpr double kSzerokoscKratki = 11;
constexpr double kDolnyOdcinek = 398;
constexpr int kNumerZer = 190;     // the "00" mark
constexpr int kNumerDolnego = 225; // a box of the lower slip: its upper box's number + 225

enum class PoleZus {
    Konto,
    NadW,
    NadP,
    Waluta,
    Kwota,
    RachunekSlowa,
    Nazwa,
    Nip,
    TypIdentyfikatora,
    Identyfikator,
    TypWplaty,
    NrDeklaracji,
    Miesiac,
    Rok,
    Decyzja,
};

// Boxes of a field: row 1..7, columns od..do; a field on two rows has two entries.
struct KratkiPola {
    PoleZus pole;
    int wiersz, od, ddo;
};
// kratkiPola returns a field's boxes in entry order, so Nazwa's 54 boxes take a name's first 27
// characters on row 4 and the next 27 on row 5.
const KratkiPola kPola[] = {
    {PoleZus::Konto, 1, 1, 26},
    {PoleZus::NadW, 2, 9, 9},
    {PoleZus::NadP, 2, 10, 10},
    {PoleZus::Waluta, 2, 12, 14},
    {PoleZus::Kwota, 2, 16, 27},
    {PoleZus::RachunekSlowa, 3, 1, 26},
    {PoleZus::Nazwa, 4, 1, 27},
    {PoleZus::Nazwa, 5, 1, 27},
    {PoleZus::Nip, 6, 1, 10},
    {PoleZus::TypIdentyfikatora, 6, 12, 12},
    {PoleZus::Identyfikator, 6, 14, 27},
    {PoleZus::TypWplaty, 7, 1, 1},
    {PoleZus::NrDeklaracji, 7, 3, 4},
    {PoleZus::Miesiac, 7, 6, 7},
    {PoleZus::Rok, 7, 8, 11},
    {PoleZus::Decyzja, 7, 13, 27},
};

int numerKratki(int wiersz, int kolumna)
{
    // Each row holds 27 boxes. Row 2, column 16 gives 27 + 16 = 43, so the amount starts at
    // QRLabel43, and the last box (row 7, column 27) is 189.
    return (wiersz - 1) * 27 + kolumna;
}

std::vector<QString> kratkiPola(PoleZus p)
{
    std::vector<QString> wynik;
    for (const KratkiPola& k : kPola)
        if (k.pole == p)
            for (int kol = k.od; kol <= k.ddo; ++kol)
                wynik.push_back(nazwaKratki(numerKratki(k.wiersz, kol)));
    return wynik;
}

// The drawn upper slip, before offsets.
const PoleRysunku kRysowanePola[] = {
    {144, 106, 508, 1, 27, {182, 333}}, // 01
    {297, 138, 17},                     // W
    {317, 138, 17},                     // P
    {352, 138, 58, 12, 14},             // currency
    {428, 138, 224, 16, 27},            // 03
    {144, 170, 508, 1, 27, {182, 333}}, // 04
    {144, 202, 508, 1, 27},             // 05
    {144, 234, 508, 1, 27},             // 05 continued
    {144, 266, 189, 1, 10},             // 06
    {352, 266, 19},                     // 07
    {390, 266, 262, 14, 27},            // 08
    {145, 298, 19},                     // 09
    {182, 298, 38, 3, 4},               // 10
    {239, 298, 115, 6, 11, {277}},      // 11
    {372, 298, 280, 13, 27},            // 12
};

// Drawn before the fields, so the dotted border, the band and the side frame lie under the field
// rectangles.
const Figura kKsztaltyPod[] = {
    {{112, 40, 567, 402}, Ksztalt::Kropki},
    {{144, 44, 508, 315}, Ksztalt::Tlo},
    {{112, 44, 33, 287}, Ksztalt::Ramka},
};
// Drawn after the fields, over them. The final BialaLata paints white without an outline over
// whatever lies under its rectangle, but only on a drawn form.
const Figura kKsztaltyNad[] = {
    {{144, 340, 265, 84}, Ksztalt::Ramka},                                          // signature
    {{516, 340, 83, 84}, Ksztalt::Ramka},                                           // stamp
    {{528, 352, 60, 60}, Ksztalt::Kolo},      {{424, 378, 78, 21}, Ksztalt::Ramka}, // fee
    {{604, 334, 41, 21}, Ksztalt::BialaLata},
};

// Field titles stand in the 11 units between one row's rectangle and the next.
Podpis tytul(int n, double x, double y, const QString& tekst, double szerokosc = 400,
             double punkty = 6)
{
    // Titles are named QRL plus n, the same scheme the explicit captions use, and are 10 units
    // high.
    return {QStringLiteral("QRL%1").arg(n), QRectF(x, y, szerokosc, 10), tekst, punkty};
}

std::vector<Podpis> podpisy()
{
    return {
        {QStringLiteral("QRL1"),
         {150, 48, 400, 16},
         QStringLiteral("Zakład Ubezpieczeń Społecznych"),
         10,
         true},
        {QStringLiteral("QRL2"),
         {150, 66, 400, 14},
         QStringLiteral("Należności z tytułu składek"),
         8},
        tytul(3, 146, 95, QStringLiteral("01. Nr rachunku ZUS")),
        tytul(4, 297, 127, QStringLiteral("02."), 30),
        tytul(5, 428, 127, QStringLiteral("03. Kwota")),
        tytul(6, 146, 159, QStringLiteral("04. Nr rachunku zleceniodawcy / kwota słownie")),
        tytul(7, 146, 191,
              QStringLiteral("05. Nazwa skrócona płatnika lub nazwisko i imię płatnika")),
        tytul(8, 146, 223,
              QStringLiteral("Nazwa skrócona płatnika lub nazwisko i imię płatnika cd.")),
        tytul(9, 146, 255, QStringLiteral("06. NIP płatnika"), 180),
        tytul(10, 352, 255, QStringLiteral("07."), 30),
        tytul(11, 390, 255, QStringLiteral("08. Drugi identyfikator płatnika"), 260),
        tytul(12, 146, 287, QStringLiteral("09."), 30),
        tytul(13, 182, 287, QStringLiteral("10. Nr deklaracji"), 56, 5),
        tytul(14, 239, 287, QStringLiteral("11. Deklaracja"), 120),
        tytul(15, 372, 287, QStringLiteral("12. Nr decyzji / umowy / tytułu wykonawczego"), 280),
        tytul(16, 424, 367, QStringLiteral("Opłata"), 78),
        {QStringLiteral("QRL17"),
         {147, 400, 259, 22},
         QStringLiteral(
             "Nazwisko, imię i adres wpłacającego lub pieczęć, data i podpis(y) zleceniodawcy"),
         6,
         false,
         Poziomo::Lewo,
         Obrot::Brak,
         true},
        {QStringLiteral("QRL18"),
         {297, 138, 17, 21},
         QStringLiteral("W"),
         9,
         false,
         Poziomo::Srodek},
        {QStringLiteral("QRL19"),
         {317, 138, 17, 21},
         QStringLiteral("P"),
         9,
         false,
         Poziomo::Srodek},
        {QStringLiteral("QRA1"),
         {113, 46, 15, 283},
         QStringLiteral("Polecenie przelewu / wpłata gotówkowa"),
         7,
         true,
         Poziomo::Srodek,
         Obrot::O90},
        {QStringLiteral("QRA2"),
         {129, 46, 15, 283},
         QStringLiteral("odcinek dla banku"),
         7,
         false,
         Poziomo::Srodek,
         Obrot::O90},
    };
}

// The design before filling: the drawn upper slip and the boxes of both slips.
raport::Strona projekt(const DaneWydruku& w)
{
    raport::Strona s = raport::Strona::a4();
    // Form 24 gets the red drawing and 27 the grey one. Any other form gets a hidden drawing whose
    // elements still exist.
    const kratki::Wyglad wyg = kratki::wyglad(w.druk, 24, 27);
    kratki::Rysunek r(s, wyg, w.program.czcionka, kKolumny, kSzerokoscKratki);
    r.rysuj(kKsztaltyPod, kRysowanePola, kKsztaltyNad, podpisy());

    // The payer's slip repeats the drawing lower down.
    const size_t rysunek = s.elementy().size();
    // The count is taken before copying, so only the drawing itself is duplicated and copies added
    // during the loop are not copied again. Boxes are added after this loop, so they are not
    // copied here.
    for (size_t i = 0; i < rysunek; ++i) {
        raport::Element kopia = s.elementy()[i];
        kopia.przesun(0, kDolnyOdcinek);
        // On the payer's copy the side caption names the payer's slip. On a hidden drawing it
        // stays empty, just as podpis empties captions.
        if (kopia.nazwa == QLatin1String("QRA2"))
            kopia.jako<raport::Tekst>()->tresc =
                wyg.rysowany ? QStringLiteral("odcinek dla płatnika") : QString();
        s.dodaj(std::move(kopia));
    }

    // Only the upper slip's boxes are created here; their lower twins come from odcinekPlatnika
    // after filling.
    for (const KratkiPola& k : kPola)
        for (int kol = k.od; kol <= k.ddo; ++kol)
            s.dodaj(nazwaKratki(numerKratki(k.wiersz, kol)),
                    kratki::kratka(kKolumny[size_t(kol - 1)], kWiersze[size_t(k.wiersz - 1)],
                                   kSzerokoscKratki, w.program.czcionka, w.program.kolor));
    raport::Tekst zera =
        kratki::kratka(612, 337, kSzerokoscKratki, w.program.czcionka, w.program.kolor);
    // Left-aligned and with dopasuj set, this single box holds the three-character "0 0" instead
    // of one centred character.
    zera.poziomo = Poziomo::Lewo;
    zera.dopasuj = true;
    s.dodaj(nazwaKratki(kNumerZer), zera);
    return s;
}

void wypelnij(raport::Strona& s, const DaneZus& d, FunduszZus f)
{
    const WplataZus& wplata = d.wplata(f);
    const QString x = QStringLiteral("X");
    // Parsed once for the worded amount; text that does not parse prints as 0.
    const auto kwota = core::parsujLiczbe(wplata.kwota);
    // The two at() lookups throw std::out_of_range when a typ or typIdentyfikatora read from
    // zus.vek falls outside 0..7 or 0..4. On a transfer row 3 holds the account; otherwise it
    // holds the amount as core::KwotaKodami renders it.
    const struct {
        PoleZus pole;
        QString tekst;
    } teksty[] = {
        {PoleZus::NadW, d.znakX && d.przelew ? x : QString()},
        {PoleZus::NadP, d.znakX && !d.przelew ? x : QString()},
        {PoleZus::Waluta, d.pln ? QStringLiteral("PLN") : QString()},
        {PoleZus::TypWplaty, typyWplatyZus().at(size_t(wplata.typ)).litera},
        {PoleZus::Nazwa, d.nazwa},
        {PoleZus::RachunekSlowa, d.przelew ? d.rachunek : core::KwotaKodami(kwota.value_or(0))},
        {PoleZus::Kwota, wplata.kwota},
        {PoleZus::Nip, d.nip},
        {PoleZus::Identyfikator, d.identyfikator},
        {PoleZus::Rok, d.rok},
        {PoleZus::Miesiac, d.miesiac},
        {PoleZus::Decyzja, d.nrDecyzji},
        {PoleZus::NrDeklaracji, d.nrDeklaracji},
        {PoleZus::TypIdentyfikatora,
         typyIdentyfikatoraZus().at(size_t(d.typIdentyfikatora)).litera},
    };
    for (const auto& t : teksty)
        kratki::wpisz(s, kratkiPola(t.pole), t.tekst);

    // With only the digits 1, 2 and 21 of the account the other columns stay empty.
    std::vector<QString> konto = kratkiPola(PoleZus::Konto);
    // All 26 boxes are emptied before writing, so in digits-only mode the 23 skipped boxes end up
    // blank.
    kratki::wpisz(s, konto, QString());
    // Columns 1, 2 and 21 are entries 0, 1 and 20. A three-character account "abc" puts a in box
    // 1, b in box 2 and c in box 21; any further characters are dropped.
    if (wplata.tylkoCyfry)
        konto = {konto[0], konto[1], konto[20]};
    kratki::wpisz(s, konto, wplata.konto);

    // znajdz is dereferenced directly, so projekt must already have added box 190 to this page.
    s.znajdz<raport::Tekst>(nazwaKratki(kNumerZer))->tresc =
        d.zera ? QStringLiteral("0 0") : QString();
}

// The payer's slip: every box of the bank's slip once more, lower down.
void odcinekPlatnika(raport::Strona& s)
{
    // Copies are gathered first and added after the loop, since adding to the page while walking
    // its elements would change the sequence being walked.
    std::vector<raport::Element> dolne;
    for (const raport::Element& e : s.elementy()) {
        bool ok = false;
        // mid(7) skips "QRLabel". Drawn shapes and the QRL/QRA captions fail the prefix or number
        // test, and projekt has already copied them.
        const int n = e.nazwa.mid(7).toInt(&ok);
        if (!e.nazwa.startsWith(QLatin1String("QRLabel")) || !ok)
            continue;
        raport::Element kopia = e;
        // QRLabel43 becomes QRLabel268 and the 00 box 190 becomes 415. Each copy moves down by the
        // same 398 units as the drawing.
        kopia.nazwa = nazwaKratki(n + kNumerDolnego);
        kopia.przesun(0, kDolnyOdcinek);
        dolne.push_back(std::move(kopia));
    }
    for (raport::Element& e : dolne)
        s.dodaj(std::move(e));
}

} // namespace

bool jestFormularzemZus(int druk)
{
    // Form 3 prints data only, while 24 and 27 are the red and grey drawn versions chosen in
    // projekt.
    return druk == 3 || druk == 24 || druk == 27;
}

raport::Strona stronaZus(const DaneZus& d, FunduszZus f, const DaneWydruku& w)
{
    raport::Strona s = projekt(w);
    wypelnij(s, d, f);
    odcinekPlatnika(s);
    // Offsets go last so the lower slip, built from the upper one, shifts together with it.
    przesunStrone(s, w);
    return s;
}

std::vector<WplataDoDruku> wydrukiZus(const DaneZus& d, const DaneWydruku& w)
{
    std::vector<WplataDoDruku> wynik;
    // Funds are visited by index, so pages come in fund order; an unticked fund gets neither a
    // print nor a register entry.
    for (int i = 0; i < kFunduszeZus; ++i) {
        const auto f = FunduszZus(i);
        if (!d.wplata(f).drukuj)
            continue;
        wynik.push_back({f, raport::Raport{core::tytulAplikacji(), {stronaZus(d, f, w)}},
                         d.wplata(f).kwota, uwagiZus(d, f, w.tytul)});
    }
    return wynik;
}

raport::Raport raportZus(const DaneZus& d, const DaneWydruku& w)
{
    raport::Raport r{core::tytulAplikacji(), {}};
    // Each entry holds exactly one page, which is moved into the combined report.
    for (WplataDoDruku& p : wydrukiZus(d, w))
        r.strony.push_back(std::move(p.raport.strony.front()));
    return r;
}

QString pytanieOAdresataZus(const QStringList& karta)
{
    // QList::value gives an empty string for a missing row, so a short card falls back to the
    // firm.
    const QString nazwa = karta.value(int(Pole::Nazwa));
    return QStringLiteral("Czy adresatem jest: ") +
           (nazwa.isEmpty() ? karta.value(int(Pole::Firma)) : nazwa) + QLatin1Char('?');
}

void wypelnijPlatnikaZus(DaneZus& d, const QStringList& karta)
{
    const QString bez = QStringLiteral("- ");
    const QString nazwa = karta.value(int(Pole::Nazwa));
    // The name falls back to the firm, as in the question. The second identifier comes from the
    // card's Inne row.
    d.nazwa = nazwa.isEmpty() ? karta.value(int(Pole::Firma)) : nazwa;
    d.identyfikator = core::UsunZnaki(karta.value(int(Pole::Inne)), bez);
    d.nip = core::UsunZnaki(karta.value(int(Pole::Nip)), bez);
    d.rachunek = core::UsunZnaki(karta.value(int(Pole::Rachunek)), bez);
}

} // namespace velkora::druk
