#pragma once
// What the item dialog ("Dane przesyłki") decides and writes, without the window.
#include "core/RekordAdresowy.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace vivurid {

// The dialog's values: the addressee's fields as typed and the item's own.
struct DanePrzesylki {
    core::RekordAdresowy adresat; // Grupa, ID, Stanowisko, Panstwo, Inne unused
    qint64 nadawca = 0;           // the chosen sender line's ID; 0: none chosen
    QDate data;
    QString rodzaj; // empty: no kind chosen
    QString kwota, uwagi;
};

inline const QString kBrakNadawcy =
    QString::fromUtf8("Błąd! Nie przypisano NADAWCY do zapisywanej korespondencji.");
inline const QString kBrakAdresata = QString::fromUtf8("Błąd! Nie podano adresata.");
inline const QString kBrakRodzaju =
    QString::fromUtf8("Błąd! Nie przypisano rodzaju korespondencji.");
inline const QString kPytanieDodanie = QString::fromUtf8("Czy dopisać korespondencję do Vederovu?");
inline const QString kPytanieZapis = QString::fromUtf8("Czy zapisać zmiany?");
inline const QString kPytanieUsuniecie =
    QString::fromUtf8("Czy usunąć wybraną pozycję z Vederovu Korespondencji?");
inline const QString kNaPewno = QString::fromUtf8("Czy na pewno?");

// Which of the three warnings stops an add, in their order.
enum class BladDodania { Nadawca, Adresat, Rodzaj };
std::optional<BladDodania> sprawdzDodanie(const DanePrzesylki& d);
QString tekstBledu(BladDodania b);

// The addressee record of a new item: group 0, visible, the typed fields.
core::RekordAdresowy nowyAdresat(const DanePrzesylki& d);

// A new addressee record and the entry referring to it, both or neither; the entry's number.
std::optional<qint64> dodajPrzesylke(QSqlDatabase db, const DanePrzesylki& d);

// Saves an edited entry: sender and addressee when chosen (non-zero), date, kind, amount, notes.
// The stored time of day stays when the day is the same. False when the entry no longer
// exists (nothing written, no message) or the write failed (reported).
bool zapiszPrzesylke(QSqlDatabase db, qint64 wpis, qint64 nadawca, qint64 adresat,
                     const DanePrzesylki& d);

// Asks both questions; true when the entry may be deleted.
bool potwierdzUsuniecie();

} // namespace vivurid
