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

} // namespace vivurid
