#pragma once
// A group of addressees and a dispatch book as CSV files that spreadsheets open as they are
// (core::csv::Pisarz). Both the windows and the window-less mode write them through these.
#include "dispatch/Ksiazka.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace velkora::csv {

// The header of a group's file: the address tables' column names, which the import reads back.
const QStringList& naglowekAdresatow();
// The header of a dispatch book's file: the book's columns and the addressee's number.
const QStringList& naglowekKsiazki();

// The addressees of the group in ID order. Empty when written, otherwise the reason in Polish
// (a database failure, the file) and the file left as it was.
QString eksportujGrupe(QSqlDatabase db, qint64 grupa, const QString& sciezka);

// The rows of a dispatch book as `nastepny` hands them over (the window's book); when
// `kompletna` says afterwards that the rows stopped short, nothing is written.
QString eksportujKsiazke(const ksiazka::NastepnyWiersz& nastepny, const QString& sciezka,
                         const std::function<bool()>& kompletna = {});
// The rows of a saved dispatch book (.kn) in their order; a damaged line refuses the whole
// book, naming the line, and nothing is written.
QString eksportujKsiazke(const QString& plikKsiazki, const QString& sciezka);

} // namespace velkora::csv
