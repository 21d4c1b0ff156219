#include "RaportyWyslanych.h"

#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/Formaty.h"

#include <QSqlQuery>

namespace rejestr {

// Filtered by the entry's own party and ordered by date: the walk follows the index on
// (ID_adresat, Data) or (ID_nadawca, Data) backwards and never sorts.
QString sqlRaportu(RodzajRaportu rodzaj)
{
    const bool adresat = rodzaj == RodzajRaportu::Adresat;
    const QString tabela = adresat ? QStringLiteral("nadawca") : QStringLiteral("adresat");
    const QString wlasny = adresat ? QStringLiteral("ID_adresat") : QStringLiteral("ID_nadawca");
    const QString drugi = adresat ? QStringLiteral("ID_nadawca") : QStringLiteral("ID_adresat");
    return QStringLiteral(
               "SELECT TRIM(s.Firma || ' ' || s.Nazwisko || ' ' || s.Imie), "
               "TRIM(s.Ulica || ' ' || s.Nr_posesji || ' ' || s.Nr_lokalu), "
               "TRIM(s.Kod_pocztowy || ' ' || s.Miasto), "
               "v.Data, v.Zdarzenie, v.Kwota, v.Uwagi, v.ID "
               "FROM vederov v JOIN %1 s ON s.ID = v.%3 "
               "WHERE v.%2 = ? ORDER BY v.Data DESC, v.ID DESC")
        .arg(tabela, wlasny, drugi);
}

std::optional<QString> tytulRaportu(QSqlDatabase db, RodzajRaportu rodzaj, qint64 id)
{
    const bool adresat = rodzaj == RodzajRaportu::Adresat;
    const auto r =
        baza::wczytajRekord(db, adresat ? baza::Tabela::Adresat : baza::Tabela::Nadawca, id);
    if (!r)
        return std::nullopt;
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
    while (baza::nastepny(q))
        wiersze.append({core::dataZBazy(q.value(3).toString()).value_or(QDateTime()),
                        q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                        q.value(7).toLongLong()});
    return wiersze;
}

} // namespace rejestr
