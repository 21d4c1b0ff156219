#include "ZrodloZestawienia.h"

#include "ModelPrzesylek.h"

namespace vivurid {

raport::PisanieStron stronyZestawienia(QSqlDatabase db, const Filtry& f,
                                       const NaglowekZestawienia& n, PostepZestawienia postep)
{
    return [db, f, n, postep](const std::function<bool(const raport::Strona&)>& strona) {
        UkladZestawienia uklad(n, strona);
        bool dalej = true, przerwane = false;
        qint64 wierszy = 0;
        const auto blad = przegladajPrzesylki(db, f, [&](const Przesylka& p) {
            dalej = uklad.dodaj(p);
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
    };
}

raport::Wynik indeksujZestawienie(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                                  IndeksZestawienia& indeks, PostepZestawienia postep)
{
    indeks = {};
    std::optional<qint64> kotwica, ostatni, poprzedni;
    int naStronie = 0;
    UkladZestawienia uklad(n, [&](const raport::Strona&) {
        indeks.po.push_back(kotwica);
        indeks.wierszy.push_back(naStronie);
        kotwica = poprzedni;
        naStronie = 0;
        return true;
    });
    bool przerwane = false;
    qint64 wierszy = 0;
    const auto blad = przegladajPrzesylki(db, f, [&](const Przesylka& p) {
        poprzedni = ostatni;
        uklad.dodaj(p);
        ++naStronie;
        ostatni = p.ID_1;
        przerwane = postep && !postep(++wierszy);
        return !przerwane;
    });
    if (blad)
        return raport::Wynik::porazka(bladWczytania(*blad));
    if (przerwane)
        return raport::Wynik::porazka(kPrzerwane);
    poprzedni = ostatni;
    uklad.zakoncz();
    return raport::Wynik::sukces();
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
        przegladajPrzesylki(db, stronaPrzesylek(f, indeks.wierszy[i], indeks.po[i]),
                            [&](const Przesylka& p) { return uklad.dodaj(p); });
    uklad.zakoncz();
    return *strona;
}

} // namespace vivurid
