#include "Arkusze.h"

#include "baza/Baza.h"
#include "baza/Zapytania.h"
#include "core/LiniaListy.h"

#include <QSqlQuery>
#include <algorithm>

namespace lamivet {
namespace {

const QString kKolumny = QStringLiteral(
    "Nazwa, Szerokosc, Wysokosc, Ilosc_etykiet, Ilosc_kolumn, Gorny_margines, Lewy_margines_1, "
    "Lewy_margines_2");

QVariantList wartosci(const TypArkusza& a)
{
    QVariantList w;
    for (const QString& t : a.pola())
        w << (t.isNull() ? QStringLiteral("") : t);
    return w;
}

} // namespace

QStringList TypArkusza::pola() const
{
    return {Nazwa,        Szerokosc,      Wysokosc,        Ilosc_etykiet,
            Ilosc_kolumn, Gorny_margines, Lewy_margines_1, Lewy_margines_2};
}

TypArkusza TypArkusza::zPol(const QStringList& p)
{
    TypArkusza a;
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
    QSqlQuery q(db);
    if (!baza::OtworzZapytanie(q, "SELECT ID, " + kKolumny + " FROM etykiety ORDER BY ID"))
        return wynik;
    while (baza::nastepny(q)) {
        QStringList p;
        for (int i = 1; i <= 8; ++i)
            p << q.value(i).toString();
        TypArkusza a = TypArkusza::zPol(p);
        a.id = q.value(0).toLongLong();
        wynik << a;
    }
    return wynik;
}

QStringList wpisyArkuszy(const QList<TypArkusza>& arkusze)
{
    QStringList w;
    for (const TypArkusza& a : arkusze)
        w << a.wpis();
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
    std::optional<qint64> id;
    baza::Transakcja t(db);
    if (!t.rozpoczeta())
        return id;
    QSqlQuery q(db);
    if (!baza::OtworzZapytanie(
            q, "INSERT INTO etykiety (" + kKolumny + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            wartosci(a)))
        return id;
    const qint64 nowy = q.lastInsertId().toLongLong();
    q.finish();
    if (t.zatwierdz())
        id = nowy;
    return id;
}

bool poprawArkusz(QSqlDatabase db, const TypArkusza& a)
{
    QVariantList w = wartosci(a);
    w << a.id;
    const auto n = baza::wykonajZapis(
        db,
        "UPDATE etykiety SET Nazwa = ?, Szerokosc = ?, Wysokosc = ?, Ilosc_etykiet = ?, "
        "Ilosc_kolumn = ?, Gorny_margines = ?, Lewy_margines_1 = ?, Lewy_margines_2 = ? "
        "WHERE ID = ?",
        w);
    return n && *n > 0;
}

bool usunArkusz(QSqlDatabase db, qint64 id)
{
    const auto n = baza::wykonajZapis(db, "DELETE FROM etykiety WHERE ID = ?", {id});
    return n && *n > 0;
}

} // namespace lamivet
