#pragma once
// Substring search over senders and addressees: its rows and their order.
#include "baza/SzukanieAdresow.h"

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

// The statements of the search are baza's (SzukanieAdresow.h).
using baza::kolumnySzukane;
using baza::zapytanieAdresatow;
using baza::zapytanieNadawcow;

// Runs the statement and reads every row (no read lock stays behind). Rows come ordered by
// Adresat, or by the column and then Firma and Nazwisko; in Polish alphabetical order.
QList<WynikSzukania> szukaj(QSqlDatabase db, const baza::Zapytanie& z,
                            std::optional<KolumnaWyniku> porzadek = std::nullopt);
void uporzadkuj(QList<WynikSzukania>& wyniki, std::optional<KolumnaWyniku> porzadek);

} // namespace velkora
