/*
 * Builds the sent-mail reports. sqlRaportu picks the statement for the chosen side, tytulRaportu
 * reads that party's record for the caption, and raportWyslanych runs the statement with the
 * party's ID and turns each row into a WierszRaportu.
 */
#include "RaportyWyslanych.h"

#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/Formaty.h"

#include <QSqlQuery>

namespace rejestr {

QString sqlRaportu(RodzajRaportu rodzaj)
{
    return baza::sqlRaportuWyslanych(rodzaj == RodzajRaportu::Adresat);
}

std::optional<QString> tytulRaportu(QSqlDatabase db, RodzajRaportu rodzaj, qint64 id)
{
    const bool adresat = rodzaj == RodzajRaportu::Adresat;
    const auto r =
        baza::wczytajRekord(db, adresat ? baza::Tabela::Adresat : baza::Tabela::Nadawca, id);
    if (!r)
        return std::nullopt;
    // trimmed only cleans the ends. Example: Imie "Jan", empty Nazwisko and Firma "Biuro" give
    // "Jan  Biuro", with a double space inside.
    const QString nazwa = (r->Imie + ' ' + r->Nazwisko + ' ' + r->Firma).trimmed();
    return QString::fromUtf8(adresat ? "Wysłane do: " : "Wysłane przez: ") + nazwa;
}

QList<WierszRaportu> raportWyslanych(QSqlDatabase db, RodzajRaportu rodzaj, qint64 id)
{
    QList<WierszRaportu> wiersze;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!baza::OtworzZapytanie(q, sqlRaportu(rodzaj), {id}))
        return wiersze;
    // An unreadable date in column 3 gives an invalid QDateTime, and the row is still kept. Column
    // 7 is the entry's number.
    while (baza::nastepny(q))
        wiersze.append({core::dataZBazy(q.value(3).toString()).value_or(QDateTime()),
                        q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                        q.value(7).toLongLong()});
    return wiersze;
}

} // namespace rejestr
