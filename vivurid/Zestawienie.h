#pragma once
// The listing of dispatched items ("Zestawienie wysyłek"): the register list as a table on
// A4 landscape pages, the same for the window's print and the one without a window.
#include "ZapytaniePrzesylek.h"
#include "raport/Raport.h"

#include <optional>
#include <vector>

namespace vivurid {

// What the header tells of the filters.
struct NaglowekZestawienia {
    std::optional<QString> liniaNadawcy; // the chosen sender's list line, sender filter on
    std::optional<QString> rodzaj;       // kind filter on
    std::optional<Okres> okres;          // date range on
};

QString tytulZestawienia(const NaglowekZestawienia& n);
QString podtytulZestawienia(const NaglowekZestawienia& n);
// "000123"; empty for a number that cannot be shown in six digits' pattern (negative).
QString numerWpisu(qint64 id);

inline const QString kZestawienie = QStringLiteral("Zestawienie wysyłek");

// Pages with the header on each and one detail line per row, grown for long texts.
raport::Raport zestawienie(const NaglowekZestawienia& n, const std::vector<Przesylka>& wiersze);

} // namespace vivurid
