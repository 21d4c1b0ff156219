#pragma once
// Vivurid's list, with its filters, as a CSV file for a spreadsheet: read from the register one
// row at a time, so a register of any size takes the memory of one row.
#include "ZapytaniePrzesylek.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace vivurid {

// The header: the list's columns, the date and the time of day apart, the addressee's town.
const QStringList& naglowekPrzesylek();

// Writes the entries newest first, as the list shows them. `postep` gets the number of rows
// written now and then; false cancels, and nothing is written. Empty when done, otherwise why
// not (the file left as it was); kPrzerwanyEksport when cancelled.
QString eksportujPrzesylki(QSqlDatabase db, const Filtry& f, const QString& sciezka,
                           const std::function<bool(qint64 wierszy)>& postep = {});
inline const QString kPrzerwanyEksport = QString::fromUtf8("Przerwano zapis pliku CSV.");

} // namespace vivurid
