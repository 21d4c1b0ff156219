/*
 * Names the tables a backup generation copies and builds the paths of generation folders and
 * files, relative to the data directory or, via core::sciezkaDanych, absolute.
 */
#include "ZestawKopii.h"

#include "core/KatalogDanych.h"

#include <QFileInfo>

namespace velkora::kopia {

const QList<baza::Tabela>& zestawKopii()
{
    using baza::Tabela;
    // Built once on first call; this order is the copy order.
    static const QList<Tabela> zestaw = {Tabela::Adresat, Tabela::Druki,    Tabela::Grupy,
                                         Tabela::Nadawca, Tabela::Parametr, Tabela::Profil,
                                         Tabela::Vederov};
    return zestaw;
}

QString folderZapasu(int nr)
{
    // The number is padded to three digits: 1 gives "Bazy/001", 12 gives "Bazy/012".
    return QStringLiteral("Bazy/%1").arg(nr, 3, 10, QLatin1Char('0'));
}

QString nazwaPliku(baza::Tabela t)
{
    // Only the name is kept, dropping any folder part of the table's live path.
    return QFileInfo(baza::plikTabeli(t)).fileName();
}

QString plikZapasu(int nr, baza::Tabela t)
{
    return core::sciezkaDanych(folderZapasu(nr) + '/' + nazwaPliku(t));
}

} // namespace velkora::kopia
