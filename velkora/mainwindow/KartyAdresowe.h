#pragma once
// The sender and addressee cards SG_NADAWCA and SG_ADRESAT: two-column grids of 11 visible rows
// and a hidden twelfth holding the record's ID.
#include "StanWyboru.h"
#include "core/RekordAdresowy.h"
#include "printing/WartosciKarty.h"

#include <QStringList>

class QTableWidget;

namespace velkora {

inline constexpr int kWierszeKarty = 11;
inline constexpr int kWierszIdKarty = 11;

const QStringList& etykietyKarty(RodzajListy rodzaj);

// Builds an empty card grid (navy bold text, 16-pixel rows, fixed label column).
void przygotujKarte(QTableWidget* karta, RodzajListy rodzaj);
// ClearData 1 and 2: the labels and empty values; the hidden ID row keeps its text.
void wyczyscKarte(QTableWidget* karta, RodzajListy rodzaj);

// Rows 0–10 take the values, the hidden row the ID.
void wypelnijKarte(QTableWidget* karta, const QStringList& wartosci, qint64 id);
// What rows 0–10 show now, typed-over values included: the card texts printing reads.
QStringList tekstyKarty(const QTableWidget* karta);
// The ID in the hidden row; 0 when it is empty.
qint64 idKarty(const QTableWidget* karta);

} // namespace velkora
