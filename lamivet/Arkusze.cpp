/*
 * Converts sheet-type records of the label table between their eight-field text form and
 * TypArkusza, builds the list entries shown for them and finds a record again by its entry. The
 * writes go straight to the baza label functions. An entry holds only name, width and height, so
 * two records can share one, and lookup by entry then gives the first in table order.
 */
#include "Arkusze.h"

#include "baza/KatalogEtykiet.h"
#include "core/LiniaListy.h"

#include <algorithm>

namespace lamivet {
QStringList TypArkusza::pola() const
{
    return {Nazwa,        Szerokosc,      Wysokosc,        Ilosc_etykiet,
            Ilosc_kolumn, Gorny_margines, Lewy_margines_1, Lewy_margines_2};
}

TypArkusza TypArkusza::zPol(const QStringList& p)
{
    TypArkusza a;
    // Same order as pola(), so zPol(a.pola()) gives back a with id 0. A shorter list leaves the
    // later fields empty; extra texts are ignored.
    QString* cel[] = {&a.Nazwa,        &a.Szerokosc,      &a.Wysokosc,        &a.Ilosc_etykiet,
                      &a.Ilosc_kolumn, &a.Gorny_margines, &a.Lewy_margines_1, &a.Lewy_margines_2};
    for (int i = 0; i < 8 && i < p.size(); ++i)
        *cel[i] = p[i];
    return a;
}

QString TypArkusza::wpis() const
{
    return wpisArkusza(Nazwa, Szerokosc, Wysokosc);
}

QString wpisArkusza(const QString& nazwa, const QString& szerokosc, const QString& wysokosc)
{
    return nazwa + "  " + szerokosc + " x " + wysokosc + " mm";
}

QList<TypArkusza> wczytajArkusze(QSqlDatabase db)
{
    QList<TypArkusza> wynik;
    for (const baza::WierszEtykiet& w : baza::wierszeEtykiet(db)) {
        TypArkusza a = TypArkusza::zPol(w.pola);
        // zPol never sets the key; it comes from the row.
        a.id = w.id;
        wynik << a;
    }
    return wynik;
}

QStringList wpisyArkuszy(const QList<TypArkusza>& arkusze)
{
    QStringList w;
    for (const TypArkusza& a : arkusze)
        w << a.wpis();
    // Sorted for display, so positions here do not follow the table: a chosen entry is mapped back
    // by its text through arkuszWgWpisu.
    core::posortujLinie(w);
    return w;
}

std::optional<TypArkusza> arkuszWgWpisu(const QList<TypArkusza>& arkusze, const QString& wpis)
{
    const auto it = std::find_if(arkusze.begin(), arkusze.end(),
                                 [&](const TypArkusza& a) { return a.wpis() == wpis; });
    if (it == arkusze.end())
        return std::nullopt;
    return *it;
}

std::optional<qint64> dodajArkusz(QSqlDatabase db, const TypArkusza& a)
{
    return baza::wstawEtykiety(db, a.pola());
}

bool poprawArkusz(QSqlDatabase db, const TypArkusza& a)
{
    return baza::zmienEtykiety(db, a.id, a.pola());
}

bool usunArkusz(QSqlDatabase db, qint64 id)
{
    return baza::usunEtykiety(db, id);
}

} // namespace lamivet
