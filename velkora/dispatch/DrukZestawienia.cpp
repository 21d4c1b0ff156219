/*
 * Lays out and prints the collective transfer order. dodajKopie places one copy's captions and the
 * two column texts built by linieRachunkow and linieKwot. stronaZestawienia puts a left and a
 * right copy on one A4 page, naming their items with the suffix _L or _P. drukujZestawienie
 * settles the printer and copies, then the date, preview and confirmation, and sends one job to a
 * PDF file or the printer.
 */
#include "DrukZestawienia.h"

#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "raport/Eksport.h"
#include "raport/Jednostki.h"
#include "raport/UslugaWydruku.h"

namespace velkora::ksiazka {
namespace {

using raport::Poziomo;
using raport::prostokatMm;
using raport::Tekst;

const QString kKreskiRachunku(62, '-');
const QString kKreskiKwoty(20, '-');
constexpr double kWysokoscLinii = 4.0; // mm, one line of Arial 9 pt with room to spare

struct Kopia {
    raport::Strona& strona;
    const DaneZestawienia& d;
    double x0;        // the copy's left edge from the sheet's edge, mm
    const char* znak; // "_L" or "_P"

    Tekst& tekst(const char* nazwa, double x, double y, double szerokosc, double wysokosc,
                 const QString& tresc)
    {
        Tekst t;
        // Positions are relative to the copy: x0 shifts every item across the sheet and the top
        // margin is added to every y.
        t.ramka = prostokatMm(x0 + x, kMarginesZestawienia + y, szerokosc, wysokosc);
        t.tresc = tresc;
        t.czcionka.punkty = 9;
        t.kolor = d.kolor;
        // The suffix keeps the two copies' item names apart on the shared page.
        return strona.dodaj(QString::fromLatin1(nazwa) + QString::fromLatin1(znak), t);
    }
    // A caption that takes the width of its text.
    Tekst& napis(const char* nazwa, double x, double y, const QString& tresc)
    {
        // A width of 1 mm is only a start, since dopasuj lets the text set the width.
        Tekst& t = tekst(nazwa, x, y, 1, kWysokoscLinii, tresc);
        t.dopasuj = true;
        return t;
    }
};

void dodajKopie(Kopia k, const Zestawienie& z, double xLiczby)
{
    k.napis("Tytul", 16.7, 2.1, QString::fromUtf8("ZBIORCZE POLECENIE PRZELEWÓW"))
        .czcionka.pogrubiona = true;
    k.napis("Z_dnia", 0, 8.5, QStringLiteral("z dnia :"));
    Tekst& data = k.napis("Data", 14.8, 8.5, core::formatujDate(k.d.data));
    data.czcionka.pogrubiona = data.czcionka.kursywa = true;
    k.napis("Prosba", 0, 13.8, QString::fromUtf8("Proszę o realizację poleceń przelewów, sztuk:"));
    k.napis("Liczba", xLiczby, 13.8, QString::number(z.liczba())).czcionka.pogrubiona = true;
    k.napis("Z_rachunku", 0, 18.0, QStringLiteral("z rachunku bankowego numer :"));
    k.tekst("Rachunek", 0, 22.8, 89.2, kWysokoscLinii, k.d.rachunekNadawcy).poziomo =
        Poziomo::Srodek;
    // Both column boxes start at 28 mm and are 243.4 mm tall. The amounts box begins at 66.7 mm,
    // inside the 69.1 mm account box, and is right-aligned. With one list entry per line, the rows
    // of both columns stay level.
    k.tekst("Rachunki", 0, 28.0, 69.1, 243.4, linieRachunkow(z).join('\n'));
    k.tekst("Kwoty", 66.7, 28.0, 22.5, 243.4, linieKwot(z).join('\n')).poziomo = Poziomo::Prawo;
}

} // namespace

QStringList linieRachunkow(const Zestawienie& z)
{
    // The first row lands on the fourth line here, the same as in linieKwot, so each account sits
    // beside its amount.
    QStringList l = {kKreskiRachunku, QStringLiteral("na rachunek : "), kKreskiRachunku};
    // Rows are numbered from 1 through liczba().
    for (int r = 1; r <= z.liczba(); ++r)
        l << z.wiersz(r)[zRachunek];
    // SUMA follows the closing rule directly, as the total does in linieKwot, so the label and the
    // sum share a line.
    l << kKreskiRachunku << QString(40, ' ') + QStringLiteral("SUMA : ") << kKreskiRachunku
      << QStringLiteral(" ") << QStringLiteral(" ")
      << QString(21, ' ') + QString::fromUtf8("podpis i pieczęć wystawcy");
    return l;
}

QStringList linieKwot(const Zestawienie& z)
{
    QStringList l = {kKreskiKwoty, QStringLiteral("kwota :"), kKreskiKwoty};
    for (int r = 1; r <= z.liczba(); ++r)
        l << z.wiersz(r)[zKwota];
    l << kKreskiKwoty << core::formatujKwote(z.suma()) << kKreskiKwoty;
    return l;
}

raport::Strona stronaZestawienia(const Zestawienie& z, const DaneZestawienia& d)
{
    raport::Strona s = raport::Strona::a4();
    // The right copy's count stands 97.6 mm right of the left one's, not 99.5.
    dodajKopie({s, d, kMarginesZestawienia, "_L"}, z, 74.1);
    dodajKopie({s, d, kMarginesZestawienia + kPrzesuniecieKopii, "_P"}, z, 171.7 - 99.5);
    return s;
}

raport::Raport raportZestawienia(const Zestawienie& z, const DaneZestawienia& d,
                                 const QString& tytul)
{
    raport::Raport r{tytul, {}};
    r.strony.push_back(stronaZestawienia(z, d));
    return r;
}

PrzebiegZestawienia drukujZestawienie(const Zestawienie& z, DrukowanieZestawienia d)
{
    std::optional<CelWydruku> cel;
    if (d.wyborDrukarki) {
        // A missing dialog callback is treated like a cancel.
        cel = d.zapytajODrukarke ? d.zapytajODrukarke() : std::nullopt;
        if (!cel)
            return PrzebiegZestawienia::Przerwany;
    } else {
        cel = d.biezacaDrukarka ? d.biezacaDrukarka() : CelWydruku{};
        // Without the question the copies are always 1, whatever the current printer target holds.
        cel->kopie = 1;
    }
    // A cancelled date question leaves the date the caller set.
    if (d.zapytajODate)
        if (const std::optional<QDate> data = d.zapytajODate())
            d.dane.data = *data;

    const raport::Raport r = raportZestawienia(z, d.dane, d.tytul);
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(cel->drukarka);
    usluga.ustawKopie(cel->kopie);
    // Printed from the preview window: that print was the job.
    if (d.podglad && usluga.pokazPodglad(r))
        return PrzebiegZestawienia::Wydrukowany;
    if (d.potwierdzenie &&
        core::komunikaty().pytanie(QString::fromUtf8("Czy rozpocząć drukowanie?"),
                                   core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return PrzebiegZestawienia::Przerwany;

    raport::Wynik w;
    // A PDF target bypasses the print service and its failure is reported here; the service's own
    // print path reports nothing here.
    if (!cel->plikPdf.isEmpty()) {
        w = raport::zapiszPdf(r, cel->plikPdf, cel->kopie);
        if (!w.udany)
            core::komunikaty().blad(w.blad);
    } else {
        w = usluga.drukuj(r);
    }
    // A failed PDF or print gives Nieudany, which the caller cannot tell apart from a failed
    // preview job.
    return w.udany ? PrzebiegZestawienia::Wydrukowany : PrzebiegZestawienia::Nieudany;
}

} // namespace velkora::ksiazka
