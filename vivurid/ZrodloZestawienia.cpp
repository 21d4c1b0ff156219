#include "ZrodloZestawienia.h"

#include "ModelPrzesylek.h"

namespace vivurid {

namespace {

// Every row of the listing laid out in order, each page handed to `strona`; `poWierszu` sees
// each row once it stands on its page.
raport::Wynik ulozZestawienie(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                              const UkladZestawienia::StronaGotowa& strona,
                              const PostepZestawienia& postep,
                              const std::function<void(const Przesylka&)>& poWierszu = {})
{
    UkladZestawienia uklad(n, strona);
    bool dalej = true, przerwane = false;
    qint64 wierszy = 0;
    const auto blad = przegladajPrzesylki(db, f, [&](const Przesylka& p) {
        dalej = uklad.dodaj(p);
        if (dalej && poWierszu)
            poWierszu(p);
        if (dalej && postep && !postep(++wierszy))
            przerwane = true;
        return dalej && !przerwane;
    });
    if (blad)
        return raport::Wynik::porazka(bladWczytania(*blad));
    if (przerwane)
        return raport::Wynik::porazka(kPrzerwane);
    // A page the writer did not take: its failure is the one told.
    if (dalej)
        uklad.zakoncz();
    return raport::Wynik::sukces();
}

} // namespace

raport::PisanieStron stronyZestawienia(QSqlDatabase db, const Filtry& f,
                                       const NaglowekZestawienia& n, PostepZestawienia postep)
{
    return [db, f, n, postep](const std::function<bool(const raport::Strona&)>& strona) {
        return ulozZestawienie(db, f, n, strona, postep);
    };
}

raport::Wynik indeksujZestawienie(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                                  IndeksZestawienia& indeks, PostepZestawienia postep)
{
    indeks = {};
    // A page is handed on before the row that starts the next one is placed, so the row placed
    // last is the next page's anchor.
    std::optional<qint64> kotwica, ostatni;
    int naStronie = 0;
    return ulozZestawienie(
        db, f, n,
        [&](const raport::Strona&) {
            indeks.po.push_back(kotwica);
            indeks.wierszy.push_back(naStronie);
            kotwica = ostatni;
            naStronie = 0;
            return true;
        },
        postep,
        [&](const Przesylka& p) {
            ++naStronie;
            ostatni = p.ID_1;
        });
}

raport::Strona stronaZestawienia(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                                 const IndeksZestawienia& indeks, int i)
{
    std::optional<raport::Strona> strona;
    UkladZestawienia uklad(n, [&](const raport::Strona& s) {
        if (!strona)
            strona = s;
        return true;
    });
    if (i >= 0 && i < indeks.stron())
        przegladajPrzesylki(db, stronaPrzesylek(db, f, indeks.wierszy[i], indeks.po[i]),
                            [&](const Przesylka& p) { return uklad.dodaj(p); });
    uklad.zakoncz();
    return *strona;
}

} // namespace vivurid
