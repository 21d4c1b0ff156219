#pragma once
// The statements of the substring search over senders and addressees (Velkora's search window).
#include "Zapytania.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace baza {

// Imie, Nazwisko, Firma, Ulica, Miasto, Bank, Rachunek, Inne: NIP, postal code, position and
// telephone are not searched.
const QStringList& kolumnySzukane();

// Rows: Adresat (the name line), ID, Grupa, Firma, Nazwisko, Miasto, Ulica, Nr_posesji,
// Rachunek, Bank, Nazwa_grupy; for the engine of db.
// Records with any searched column containing the pattern, ignoring case (Polish letters too).
// The pattern is a bound value: an apostrophe in it is searched for like any other character.
Zapytanie zapytanieNadawcow(const QSqlDatabase& db, const QString& wzorzec);
// Addressees of current groups only; grupa limits the search to the group of that name.
Zapytanie zapytanieAdresatow(const QSqlDatabase& db, const QString& wzorzec,
                             const std::optional<QString>& grupa = std::nullopt);

} // namespace baza
