#pragma once
// ZestawieniePrzelewow_SGDblClick: the book's row editor on one row of the transfer summary.
#include "Zestawienie.h"

class QWidget;

namespace velkora::ksiazka {

// Nothing when there are no transfers; the selected row, row 1 when none is selected yet.
// True when "&OK" wrote the row back (the sum recomputed).
bool edytujPrzelew(Zestawienie& z, QWidget* parent = nullptr);

} // namespace velkora::ksiazka
