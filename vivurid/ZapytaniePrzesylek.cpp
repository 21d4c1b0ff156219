/*
 * Turns one result row of the register statements into a Przesylka by reading each field by column
 * name. The statements must therefore name their columns ID_1, Data, Nazwa and so on.
 */
#include "ZapytaniePrzesylek.h"

#include <QSqlRecord>

namespace vivurid {

Przesylka przesylkaZWiersza(const QSqlRecord& w)
{
    Przesylka p;
    p.ID_1 = w.value("ID_1").toLongLong();
    p.Data = QDateTime::fromString(w.value("Data").toString(), "yyyy-MM-dd HH:mm:ss");
    // If the full timestamp does not parse, the first ten characters are read as an ISO date at
    // midnight, so a date-only value keeps its day.
    if (!p.Data.isValid())
        p.Data = QDateTime(QDate::fromString(w.value("Data").toString().left(10), Qt::ISODate),
                           QTime(0, 0));
    p.Nazwa = w.value("Nazwa").toString();
    p.Miasto = w.value("Miasto").toString();
    p.Zdarzenie = w.value("Zdarzenie").toString();
    p.Kwota = w.value("Kwota").toString();
    p.Uwagi = w.value("Uwagi").toString();
    p.ID_adresat = w.value("ID_adresat").toLongLong();
    p.ID_nadawca = w.value("ID_nadawca").toLongLong();
    return p;
}

} // namespace vivurid
