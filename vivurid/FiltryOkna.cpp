/*
 * Turns the main window's state into query filters and into the report header. Each optional
 * filter is taken only when its switch is on. The phrase and the range always pass through.
 * listaRodzajow builds the sorted list of item kinds.
 */
#include "FiltryOkna.h"

#include "core/Komunikaty.h"
#include "core/LiniaListy.h"

namespace vivurid {

Filtry filtryOkna(const StanOkna& s)
{
    Filtry f;
    const Przelaczniki& p = s.przelaczniki;
    if (p.nadawca)
        f.nadawca = core::numerZLinii(s.liniaNadawcy);
    if (p.adresat)
        f.adresat = core::numerZLinii(s.liniaAdresata);
    if (p.rodzaj)
        f.rodzaj = s.rodzaj;
    // The period is corrected by poprawOkres both here and in naglowekOkna, so the header shows
    // the same period the query uses.
    if (p.okres)
        f.okres = poprawOkres(s.okres);
    f.fraza = s.fraza;
    f.zakres = s.zakres;
    return f;
}

NaglowekZestawienia naglowekOkna(const StanOkna& s)
{
    NaglowekZestawienia n;
    if (s.przelaczniki.nadawca)
        n.liniaNadawcy = s.liniaNadawcy;
    if (s.przelaczniki.rodzaj)
        n.rodzaj = s.rodzaj;
    if (s.przelaczniki.okres)
        n.okres = poprawOkres(s.okres);
    return n;
}

QString tytulOkna()
{
    return core::tytulAplikacji() + QStringLiteral(" ver.:") + kWersjaVivurid;
}

QStringList listaRodzajow(const QStringList& blankiety)
{
    QStringList l = blankiety;
    // The registered-mail kind is always added; removeDuplicates keeps it only once when a form
    // already carries that name, and empty names are dropped before sorting.
    l << kPrzesylkaPolecona;
    l.removeAll(QString());
    l.removeDuplicates();
    core::posortujLinie(l);
    return l;
}

} // namespace vivurid
