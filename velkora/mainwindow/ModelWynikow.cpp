/*
 * Shows a list of search rows as a read-only Qt table. The columns, their titles and their widths
 * all come from the single static list in kolumnySiatki, so grid column k always shows that list's
 * k-th field. ustaw replaces the whole list inside a model reset, and data fetches each cell
 * through WynikSzukania::wartosc.
 */
#include "ModelWynikow.h"

namespace velkora {

const QList<KolumnaSiatki>& kolumnySiatki()
{
    // Built once, on the first call. The order of this list is the grid's column order, and the
    // dialog that shows the grid sets its column widths from it.
    static const QList<KolumnaSiatki> k = {
        {KolumnaWyniku::Adresat, QStringLiteral("Adresat"), 240},
        {KolumnaWyniku::Miasto, QString::fromUtf8("Miejscowość"), 160},
        {KolumnaWyniku::Ulica, QStringLiteral("Ulica"), 146},
        {KolumnaWyniku::Nr_posesji, QStringLiteral("Nr"), 48},
        {KolumnaWyniku::Nazwa_grupy, QStringLiteral("Nazwa grupy"), 120},
        {KolumnaWyniku::Rachunek, QStringLiteral("Rachunek"), 186},
        {KolumnaWyniku::Bank, QStringLiteral("Bank"), 176}};
    return k;
}

void ModelWynikow::ustaw(QList<WynikSzukania> wyniki)
{
    beginResetModel();
    wyniki_ = std::move(wyniki);
    endResetModel();
}

int ModelWynikow::wiersz(qint64 id) const
{
    // A linear scan: when IDs repeat, the first matching row wins.
    for (int i = 0; i < wyniki_.size(); ++i) {
        if (wyniki_[i].ID == id)
            return i;
    }
    return -1;
}

int ModelWynikow::rowCount(const QModelIndex& rodzic) const
{
    // A flat table: only the invisible root has rows.
    return rodzic.isValid() ? 0 : int(wyniki_.size());
}

int ModelWynikow::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : int(kolumnySiatki().size());
}

QVariant ModelWynikow::data(const QModelIndex& i, int rola) const
{
    if (rola != Qt::DisplayRole || !i.isValid())
        return {};
    return wyniki_[i.row()].wartosc(kolumnySiatki()[i.column()].pole);
}

QVariant ModelWynikow::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    // Vertical headers and sections outside the list keep the base class's behaviour.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= kolumnySiatki().size())
        return QAbstractTableModel::headerData(sekcja, o, rola);
    if (rola == Qt::DisplayRole)
        return kolumnySiatki()[sekcja].tytul;
    if (rola == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace velkora
