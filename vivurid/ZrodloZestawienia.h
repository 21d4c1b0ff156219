#pragma once
// The listing as a page source read straight from the register: rows are read, laid out and
// handed on page by page, so a listing of a million entries holds one page and one row.
#include "ZapytaniePrzesylek.h"
#include "Zestawienie.h"
#include "raport/Eksport.h"

#include <QSqlDatabase>
#include <functional>

namespace vivurid {

// Called after each row with the number of rows read so far; false cancels the listing, which
// then fails with kPrzerwane.
using PostepZestawienia = std::function<bool(qint64 wierszy)>;
inline const QString kPrzerwane = QString::fromUtf8("Przerwano drukowanie zestawienia.");

raport::PisanieStron stronyZestawienia(QSqlDatabase db, const Filtry& f,
                                       const NaglowekZestawienia& n,
                                       PostepZestawienia postep = {});

} // namespace vivurid
