#pragma once
// The rows of a search as the result grid shows them: columns, titles and widths.
#include "SzukanieAdresow.h"

#include <QAbstractTableModel>

namespace velkora {

struct KolumnaSiatki {
    KolumnaWyniku pole;
    QString tytul;
    int szerokosc;
};
const QList<KolumnaSiatki>& kolumnySiatki();

class ModelWynikow : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void ustaw(QList<WynikSzukania> wyniki);
    const QList<WynikSzukania>& wyniki() const { return wyniki_; }
    // The row of that ID, or -1.
    int wiersz(qint64 id) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& i, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
    QList<WynikSzukania> wyniki_;
};

} // namespace velkora
