#pragma once
// The listing as a page source read straight from the register: rows are read, laid out and
// handed on page by page, so a listing of a million entries holds one page and one row.
#include "ZapytaniePrzesylek.h"
#include "Zestawienie.h"
#include "raport/Eksport.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>
#include <vector>

namespace vivurid {

// Called after each row with the number of rows read so far; false cancels the listing, which
// then fails with kPrzerwane.
using PostepZestawienia = std::function<bool(qint64 wierszy)>;
inline const QString kPrzerwane = QString::fromUtf8("Przerwano drukowanie zestawienia.");

raport::PisanieStron stronyZestawienia(QSqlDatabase db, const Filtry& f,
                                       const NaglowekZestawienia& n,
                                       PostepZestawienia postep = {});

// Where each page of the listing starts, found in one pass over the register: the entry read
// last before the page (none for the first) and the page's number of rows. With it any page is
// laid out alone, so a preview makes only the pages it shows.
struct IndeksZestawienia {
    std::vector<std::optional<qint64>> po;
    std::vector<int> wierszy;
    int stron() const { return int(wierszy.size()); }
};
// The index, or the failure (the engine's text, or kPrzerwane when `postep` cancelled it).
raport::Wynik indeksujZestawienie(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                                  IndeksZestawienia& indeks, PostepZestawienia postep = {});
// Page `i` (from 0) as the whole listing has it; an empty page with its header when its rows
// cannot be read.
raport::Strona stronaZestawienia(QSqlDatabase db, const Filtry& f, const NaglowekZestawienia& n,
                                 const IndeksZestawienia& indeks, int i);

} // namespace vivurid
