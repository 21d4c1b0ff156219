#pragma once
// Substring search over senders and addressees: the statements, their rows and their order.
#include "baza/Zapytania.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace velkora {

// Columns of the result grid, in its order.
enum class KolumnaWyniku { Adresat, Miasto, Ulica, Nr_posesji, Nazwa_grupy, Rachunek, Bank };

struct WynikSzukania {
    qint64 ID = 0;
    qint64 Grupa = 0;
    QString Adresat, Firma, Nazwisko, Miasto, Ulica, Nr_posesji, Nazwa_grupy, Rachunek, Bank;
    const QString& wartosc(KolumnaWyniku k) const;
};

// Imie, Nazwisko, Firma, Ulica, Miasto, Bank, Rachunek, Inne: NIP, postal code, position and
// telephone are not searched.
const QStringList& kolumnySzukane();

// Records with any searched column containing the pattern, ignoring case (Polish letters too).
// The pattern is a bound value: an apostrophe in it is searched for like any other character.
baza::Zapytanie zapytanieNadawcow(const QString& wzorzec);
// Addressees of current groups only; grupa limits the search to the group of that name.
baza::Zapytanie zapytanieAdresatow(const QString& wzorzec,
                                   const std::optional<QString>& grupa = std::nullopt);

// Runs the statement and reads every row (no read lock stays behind). Rows come ordered by
// Adresat, or by the column and then Firma and Nazwisko; in Polish alphabetical order.
QList<WynikSzukania> szukaj(QSqlDatabase db, const baza::Zapytanie& z,
                            std::optional<KolumnaWyniku> porzadek = std::nullopt);
void uporzadkuj(QList<WynikSzukania>& wyniki, std::optional<KolumnaWyniku> porzadek);

} // namespace velkora
