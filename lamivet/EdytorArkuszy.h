#pragma once
// What the label editor TfEdytor decides: the rules of its fields and its three writes, with
// their messages, on the open table. No window needed.
#include "Arkusze.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace lamivet {

// A decimal rewritten with exactly two decimals; std::nullopt when the text is not a number.
std::optional<QString> dwaMiejsca(const QString& tekst);

// Leaving the width: the width with two decimals, the first offset "0,00" and the second the
// width, so that touching columns need no further input.
struct PoSzerokosci {
    QString szerokosc, pierwszy, drugi;
};
std::optional<PoSzerokosci> wyjscieSzerokosci(const QString& tekst);

// Leaving the count: rounded to a whole number, held at 100 (zaDuzo: with the message, and the
// focus goes back to the field).
struct PoIlosci {
    QString tekst;
    bool zaDuzo = false;
};
std::optional<PoIlosci> wyjscieIlosci(const QString& tekst);
inline const QString kMaksimumEtykiet =
    QStringLiteral("Maksymalna ilość etykiet na arkuszu wynosi 100 szt.");

// While the first offset is typed: the second offset is first + width.
std::optional<QString> drugiOdstep(const QString& pierwszy, const QString& szerokosc);

// The column note shown under the fields.
QString notaKolumn(const QString& kolumny);

// After a write: the entry the editor's list selects and loads (none: nothing selected).
struct PoZapisie {
    bool zapisane = false;
    std::optional<QString> wybierz;
};

// "Dodaj": refused when a record already has that name.
PoZapisie Dodaj(QSqlDatabase db, const QStringList& pola);
// "Korekta": the first record whose name is the name field or whose entry is the selected one.
PoZapisie Korekta(QSqlDatabase db, const QStringList& pola, const QString& wybranyWpis);
// "Usuń": after the question, the record of the selected entry.
PoZapisie Usun(QSqlDatabase db, const QString& wybranyWpis);

} // namespace lamivet
