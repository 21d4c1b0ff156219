/*
 * Holds the ZUS slip's fixed choice lists and the rules for its fields: the period proposal, the
 * defaults, how a payment type spreads to other funds, and the amount, NIP and identifier checks.
 * Saving and loading share one field order in polaZusVek, so the writer Zapis and the reader
 * Odczyt cannot drift apart. A file is read back over values already in d, and any line it lacks
 * leaves the matching field unchanged.
 */
#include "ZusDane.h"

#include "core/KatalogDanych.h"
#include "core/Kwoty.h"
#include "core/PlikTekstowy.h"

#include <cstddef>

namespace velkora::druk {

const std::array<PozycjaWyboru, 8>& typyWplatyZus()
{
    // WplataZus::typ is an index into this array and zus.vek stores that index, so reordering
    // entries changes what saved files mean.
    static const std::array<PozycjaWyboru, 8> t = {{
        {QStringLiteral("składka za 1 miesiąc"), 'S'},
        {QStringLiteral("składka dłuższa niż 1 m-c"), 'M'},
        {QStringLiteral("układ ratalny"), 'U'},
        {QStringLiteral("odroczenie terminu"), 'T'},
        {QStringLiteral("opłata dodatkowa"), 'D'},
        {QStringLiteral("egzekucja"), 'E'},
        {QStringLiteral("płatnik art. 47 ust. 10c "), 'A'},
        {QStringLiteral("instytucja art. 47 ust. 10c "), 'B'},
    }};
    return t;
}

const std::array<PozycjaWyboru, 5>& typyIdentyfikatoraZus()
{
    // typIdentyfikatora indexes this array, so the default 2 selects the PESEL entry.
    static const std::array<PozycjaWyboru, 5> t = {{
        {QStringLiteral("numer NUSP nadany przez ZUS"), 'N'},
        {QStringLiteral("numer REGON"), 'R'},
        {QStringLiteral("numer PESEL"), 'P'},
        {QStringLiteral("seria i numer dowodu osobistego"), '1'},
        {QStringLiteral("seria i numer paszportu"), '2'},
    }};
    return t;
}

const std::array<QString, kFunduszeZus>& nazwyFunduszyZus()
{
    static const std::array<QString, kFunduszeZus> n = {QStringLiteral("Ubezpieczenie społeczne"),
                                                        QStringLiteral("Ubezpieczenie zdrowotne"),
                                                        QStringLiteral("Fundusze FP i FGŚP")};
    return n;
}

OkresZus okresZus(const QDate& dzis)
{
    // addMonths(-1) also steps the year back. In January the period is December of the year
    // before, and both rok and the year list follow that earlier year.
    const QDate poprzedni = dzis.addMonths(-1);
    const int rok = poprzedni.year();
    OkresZus o;
    for (int r = rok - 2; r <= rok + 1; ++r)
        o.lata << QString::number(r);
    o.rok = QString::number(rok);
    o.miesiac = QStringLiteral("%1").arg(poprzedni.month(), 2, 10, QLatin1Char('0'));
    return o;
}

void ustawDomyslneZus(DaneZus& d, const QDate& dzis)
{
    // The digits 1, 2 and 21 of each fund's account.
    static const std::array<QString, kFunduszeZus> konta = {
        QStringLiteral("831"), QStringLiteral("782"), QStringLiteral("733")};
    // Every fund is reset to ticked, a zero amount, payment type 0 ('S') and the digits-only
    // account, whatever d held before.
    for (int f = 0; f < kFunduszeZus; ++f)
        d.wplaty[size_t(f)] = WplataZus{true, QStringLiteral("0,00"), 0, konta[size_t(f)], true};
    d.nrDeklaracji = QStringLiteral("00");
    d.typIdentyfikatora = 2;
    d.przelew = d.znakX = d.pln = d.zera = true;
    const OkresZus o = okresZus(dzis);
    d.rok = o.rok;
    d.miesiac = o.miesiac;
}

void ustawTypWplaty(DaneZus& d, FunduszZus f, int typ)
{
    // The loop starts at the chosen fund's own index, so the choice spreads only forward in fund
    // order. Pracy (2) changes just itself, while Spoleczne (0) changes all three.
    for (int i = int(f); i < kFunduszeZus; ++i)
        d.wplaty[size_t(i)].typ = typ;
}

std::optional<QString> kwotaZus(const QString& tekst)
{
    return core::kwotaBlankietu(tekst);
}

bool kwotyZusPoprawne(const DaneZus& d)
{
    // Unticked payments are never printed, so their amount text is not checked.
    for (const WplataZus& w : d.wplaty)
        if (w.drukuj && !kwotaZus(w.kwota))
            return false;
    return true;
}

int dlugoscKontaZus(bool tylkoCyfry)
{
    return tylkoCyfry ? 3 : 26;
}

int bledyNipZus(const QString& nip)
{
    return int(nip.count(QLatin1Char('-')) + nip.count(QLatin1Char(' ')));
}

bool identyfikatorZusPoprawny(const QString& identyfikator)
{
    return !identyfikator.contains(QLatin1Char('-')) && !identyfikator.contains(QLatin1Char(' '));
}

namespace {

// The file's fields in line order, for writing (const) and reading alike; nullptr stands for
// the empty lines 5 and 13.
template <class D, class F> void polaZusVek(D& d, F&& f)
{
    // The order of these calls is the file's line layout. Inserting a field anywhere but the end
    // shifts every later line of files already saved.
    for (auto& w : d.wplaty)
        f(w.drukuj);
    f(d.przelew);
    f(nullptr);
    f(d.znakX);
    f(d.pln);
    f(d.zera);
    f(d.typIdentyfikatora);
    for (auto& w : d.wplaty)
        f(w.typ);
    f(nullptr);
    for (auto& w : d.wplaty)
        f(w.kwota);
    f(d.nrDeklaracji);
    for (auto& w : d.wplaty)
        f(w.konto);
    for (auto& w : d.wplaty)
        f(w.tylkoCyfry);
    f(d.nrDecyzji);
}

struct Zapis {
    QStringList& linie;
    void operator()(std::nullptr_t) { linie << QString(); }
    void operator()(bool b) { linie << (b ? QStringLiteral("1") : QStringLiteral("0")); }
    void operator()(int i) { linie << QString::number(i); }
    void operator()(const QString& s) { linie << s; }
};

struct Odczyt {
    const QStringList& linie;
    qsizetype nr = 0;
    // False once the lines have run out: the rest keeps what it had.
    bool nastepna() { return nr++ < linie.size(); }
    // Valid only right after nastepna returned true, because nr then points one past the current
    // line.
    const QString& biezaca() const { return linie[nr - 1]; }
    void operator()(std::nullptr_t) { nastepna(); }
    void operator()(bool& b)
    {
        // Only the exact text "1" reads as true; "0", a blank line or anything else gives false.
        if (nastepna())
            b = biezaca() == QLatin1String("1");
    }
    void operator()(int& i)
    {
        if (nastepna())
            i = biezaca().toInt();
    }
    void operator()(QString& s)
    {
        if (nastepna())
            s = biezaca();
    }
};

} // namespace

QStringList linieZusVek(const DaneZus& d)
{
    QStringList wynik;
    // Zapis holds a reference to wynik, so the lines collect there as the template walks the
    // fields.
    polaZusVek(d, Zapis{wynik});
    return wynik;
}

void zastosujZusVek(DaneZus& d, const QStringList& tekst)
{
    Odczyt odczyt{tekst};
    // odczyt is passed as an lvalue, so its line counter carries across every field call instead
    // of restarting on a copy.
    polaZusVek(d, odczyt);
}

bool zapiszZusVek(const DaneZus& d)
{
    return core::zapiszLinie(core::sciezkaDanych(kPlikZus), linieZusVek(d));
}

void wczytajZusVek(DaneZus& d)
{
    // When wczytajLinie yields nothing, d stays exactly as it was.
    if (const auto l = core::wczytajLinie(core::sciezkaDanych(kPlikZus)))
        zastosujZusVek(d, *l);
}

QString uwagiZus(const DaneZus& d, FunduszZus f, const QString& tytul)
{
    static const std::array<QString, kFunduszeZus> poczatki = {QStringLiteral("społeczne: "),
                                                               QStringLiteral("zdrowotne: "),
                                                               QStringLiteral("fundusz pracy: ")};
    // f indexes the prefixes by its enum value, so it must be one of the three funds.
    return poczatki[size_t(f)] + d.rok + QLatin1Char('.') + d.miesiac + QStringLiteral("  ") +
           tytul;
}

} // namespace velkora::druk
