#pragma once
// The shipped form catalogue (data/katalog_drukow.csv, compiled in) and the filler that puts it
// into a new druki, parametr and profil table.
#include "Schemat.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

namespace baza {

struct PozycjaKatalogu {
    int ID = 0;
    QString Blankiet, Typ, Obrazek;
    std::array<bool, 10> opcje{}; // Opcja_1 .. Opcja_10
    int Width = 0, Height = 0;    // real size of the form, tenths of a millimetre
};

// The template profile every new data directory starts with.
inline constexpr qint64 kProfilWzorcowy = 1;
QString nazwaProfiluWzorcowego();
// Margin index of a margin value of 0.
inline constexpr int kIndeksZerowegoMarginesu = 500;

// The catalogue rows in file order; empty (and reported) when the compiled-in file is damaged.
const QList<PozycjaKatalogu>& katalogDrukow();

// Fills table t: druki gets the catalogue, profil the template profile, parametr one visible
// placement row per form for it with zero margins and the form's size. Other tables: nothing.
bool wypelnijKatalogDrukow(QSqlDatabase& db, Tabela t);

// Brings a catalogue made by an earlier version up to this one, once (the file's user_version
// remembers it): the payment QR code option (Opcja_3) of forms 22 and 25 is switched on, as the
// shipped catalogue has it. A clerk who later turns it off keeps it off.
bool uzupelnijKatalogDrukow(QSqlDatabase& db);

} // namespace baza
