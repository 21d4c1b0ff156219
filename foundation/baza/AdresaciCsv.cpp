/*
 * Reads one group's addressee rows through a forward-only query and hands each to a callback as a
 * record. It also adds new addressees by filling the single prepared insert value by value for
 * each record.
 */
#include "AdresaciCsv.h"

#include "BledySilnika.h"
#include "TabeleAdresowe.h"
#include "Zapytania.h"

namespace baza {

bool przegladajAdresatowGrupy(QSqlDatabase db, qint64 grupa,
                              const std::function<bool(const core::RekordAdresowy&)>& rekord)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!OtworzZapytanie(q, QStringLiteral("SELECT * FROM adresat WHERE Grupa = ? ORDER BY ID"),
                         {grupa}))
        return false;
    // Created before the loop, so that a fetch fault reported by nastepny counts. A stop asked for
    // by the callback returns true; reaching the end returns false only after such a fault.
    BledyBazy bledy;
    while (nastepny(q))
        if (!rekord(rekordZWiersza(q.record())))
            return true;
    return !bledy.wystapily();
}

WstawianieAdresatow::WstawianieAdresatow(QSqlDatabase db)
    : wstawianie_(db, sqlDodaniaRekordu(Tabela::Adresat))
{
}

bool WstawianieAdresatow::dodaj(const core::RekordAdresowy& r)
{
    const QVariantList w = wartosciRekordu(r);
    for (int i = 0; i < w.size(); ++i)
        if (!wstawianie_.ustaw(i, w[i]))
            return false;
    return wstawianie_.wykonaj();
}

} // namespace baza
