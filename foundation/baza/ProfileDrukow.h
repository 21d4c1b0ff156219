#pragma once
// The statements of the printer profiles and of the forms of a profile (Velkora's PROFIL combo,
// ListaDrukow and the visibility editor).
#include "Zapytania.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace baza {

// Every profile, ordered by name.
Zapytanie zapytanieProfili();
// The ID of the first profile (in table order) named exactly `nazwa`.
Zapytanie zapytanieIdProfilu(const QString& nazwa);
// The forms joined with their placement rows of profile `profil`, or of every profile when it is
// 0, ordered by Blankiet and Typ. The placement row's own key comes as ID_1.
Zapytanie zapytanieDrukow(qint64 profil, bool tylkoWidoczne);

// The profile named exactly `nazwa` (the first in table order); std::nullopt when none, or
// after a reported failure.
std::optional<qint64> istniejacyProfil(QSqlDatabase db, const QString& nazwa);
// The first profile number whose placement rows cover at least two forms; 0 when none.
qint64 profilWzorcowy(QSqlDatabase db);
// A new profile with a visible copy of the placement rows of profile `wzor`, in one transaction:
// its number, or std::nullopt after a reported failure.
std::optional<qint64> wstawProfil(QSqlDatabase db, const QString& nazwa, qint64 wzor);
bool zmienNazweProfilu(QSqlDatabase db, qint64 id, const QString& nowa);
qint64 liczbaProfili(QSqlDatabase db);
// Deletes the profile and, unless it is the template profile, its placement rows, in one
// transaction.
bool usunProfil(QSqlDatabase db, qint64 id);

// The first placement row (in table order) of form `druk` in profile `profil` gets the four
// margin and size indexes, and the catalogue row of the form each option (1..10; others are
// skipped) in one transaction. False after a reported failure.
bool zapiszUmieszczenie(QSqlDatabase db, qint64 druk, qint64 profil,
                        const std::array<int, 4>& indeksy,
                        const QList<std::pair<int, bool>>& opcje);
// Turns a placement row's Visible over.
bool przelaczWidocznosc(QSqlDatabase db, qint64 idParametru);

} // namespace baza
