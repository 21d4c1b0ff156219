/*
 * Finds the name of an addressee's group: it loads the addressee record, then scans the group list
 * for the entry whose ID equals the record's Grupa field.
 */
#include "GrupaAdresata.h"

#include "baza/TabeleAdresowe.h"

namespace velkora::ksiazka {

std::optional<QString> nazwaGrupyAdresata(QSqlDatabase db, qint64 idAdresata)
{
    const auto adresat = baza::wczytajRekord(db, baza::Tabela::Adresat, idAdresata);
    if (!adresat)
        return std::nullopt;
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db, false))
        if (g.ID == adresat->Grupa)
            return g.Nazwa_grupy;
    return std::nullopt;
}

} // namespace velkora::ksiazka
