/*
 * Builds both search statements from one template. Each statement fills in its extra column, its
 * FROM list and its WHERE condition. The condition comes from warunekFrazy over kolumnySzukane
 * prefixed with the alias a, and the template always excludes records whose Visible is 0.
 */
#include "SzukanieAdresow.h"

namespace baza {
namespace {

const QString kWybierane = QStringLiteral(
    "SELECT trim(a.Firma || ' ' || a.Nazwisko || ' ' || a.Imie) AS Adresat, a.ID, a.Grupa, "
    "a.Firma, a.Nazwisko, a.Miasto, a.Ulica, a.Nr_posesji, a.Rachunek, a.Bank, %1 "
    "FROM %2 WHERE %3 AND a.Visible <> 0");

QString warunek(const QSqlDatabase& db, const QString& wzorzec, QVariantList& wartosci)
{
    QStringList kolumny;
    for (const QString& k : kolumnySzukane())
        kolumny << "a." + k;
    return warunekFrazy(db, kolumny, wzorzec, wartosci);
}

} // namespace

const QStringList& kolumnySzukane()
{
    static const QStringList k = {"Imie",   "Nazwisko", "Firma",    "Ulica",
                                  "Miasto", "Bank",     "Rachunek", "Inne"};
    return k;
}

Zapytanie zapytanieNadawcow(const QSqlDatabase& db, const QString& wzorzec)
{
    Zapytanie z;
    // Senders have no group, so an empty Nazwa_grupy keeps the columns of both statements alike.
    z.sql = kWybierane.arg("'' AS Nazwa_grupy", "nadawca a", warunek(db, wzorzec, z.wartosci));
    return z;
}

Zapytanie zapytanieAdresatow(const QSqlDatabase& db, const QString& wzorzec,
                             const std::optional<QString>& grupa)
{
    Zapytanie z;
    QString gdzie = warunek(db, wzorzec, z.wartosci) + " AND g.Aktualny <> 0 AND a.Grupa = g.ID";
    if (grupa) {
        gdzie += " AND g.Nazwa_grupy = ?";
        // Appended after the pattern's values, matching the order of the ? marks in gdzie.
        z.wartosci << *grupa;
    }
    z.sql = kWybierane.arg("g.Nazwa_grupy", "adresat a, grupy g", gdzie);
    return z;
}

} // namespace baza
