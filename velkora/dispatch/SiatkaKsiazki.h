#pragma once
// The 10-column book grid shared by the panel (KsiazkaNadawcza_SG) and the preview (Ksiazka_SG).
#include "Ksiazka.h"

class QTableWidget;

namespace velkora::ksiazka {

// What both grids of the panel (the book and the summary) share: no row header, rows 19 pixels
// high, whole-row single selection, no editing in place, no wrapping.
void ustawWygladSiatki(QTableWidget* s);
// Columns, headers for n rows, whole-row selection, no editing in place, rows 19 pixels high.
void przygotujSiatke(QTableWidget* s);
// Column widths as shares of the grid's width.
void ustawSzerokosci(QTableWidget* s);
// The rows of the book; an empty book shows one empty row. The header follows the count.
void wypelnijSiatke(QTableWidget* s, const QList<Wiersz>& wiersze);
// Row r (1-based) shows the book's row r; a row past the grid's end is added.
void pokazWiersz(QTableWidget* s, int r, const Wiersz& w);
void ustawNaglowek(QTableWidget* s, int n);

} // namespace velkora::ksiazka
