#pragma once
// ZestawieniePrzelewow_SG: the 3-column grid of the transfer summary.
#include "Zestawienie.h"

class QTableWidget;

namespace velkora::ksiazka {

// Headers "Odbiorca", "Numer rachunku", "Kwota"; whole-row selection, rows 19 pixels high.
void przygotujSiatkeZestawienia(QTableWidget* s);
void ustawSzerokosciZestawienia(QTableWidget* s);
// Every row of the summary, the separator and the sum row included. naglowek: whether
// column 0 counts the transfers ("Odbiorca : N") or still reads "Odbiorca".
void wypelnijSiatkeZestawienia(QTableWidget* s, const Zestawienie& z, bool naglowek);

} // namespace velkora::ksiazka
