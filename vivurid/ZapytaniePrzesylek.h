#pragma once
// The rows of Vivurid's register list; its filters and statements are baza's (Przesylki.h).
#include "baza/Przesylki.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vivurid {

// The filters and statements of the list live in the storage layer.
using baza::Filtry;
using baza::Kierunek;
using baza::Okres;
using baza::poprawOkres;
using baza::ZakresFrazy;
using baza::koniecPrzesylek;
using baza::liczbaPrzesylek;
using baza::rodzajePrzesylek;
using baza::stronaPrzesylek;
using baza::wszystkiePrzesylki;

// One row of the list: the entry with its addressee's name and town.
struct Przesylka {
    qint64 ID_1 = 0; // the entry's number
    QDateTime Data;
    QString Nazwa, Miasto, Zdarzenie, Kwota, Uwagi;
    qint64 ID_adresat = 0, ID_nadawca = 0;
};
Przesylka przesylkaZWiersza(const QSqlRecord& w);

inline const QString kPrzesylkaPolecona = QString::fromUtf8("przesyłka polecona");

} // namespace vivurid
