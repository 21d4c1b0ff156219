#pragma once
// WczytajDaneAdresatazSG's look-up: the name of the group of the addressee in a book row.
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace velkora::ksiazka {

// Nothing when the addressee or its group no longer exists.
std::optional<QString> nazwaGrupyAdresata(QSqlDatabase db, qint64 idAdresata);

} // namespace velkora::ksiazka
