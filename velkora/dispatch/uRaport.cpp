/*
 * Shows a read-only, maximized table of report rows. pokazRaport gets the title and rows from
 * rejestr, builds the dialog on the stack and runs it modally. ModelRaportu keeps its own list of
 * the rows and serves each cell through tekstRaportu, while headers and widths come from
 * kKolumnyRaportu. This means the column order of kKolumnyRaportu and the cases in tekstRaportu
 * must agree.
 */
#include "uRaport.h"

#include "core/Formaty.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velkora::ksiazka {
namespace {

// The column count follows kKolumnyRaportu, so its seven entries give seven columns.
constexpr int kKolumn = int(std::size(kKolumnyRaportu));

class ModelRaportu : public QAbstractTableModel {
public:
    ModelRaportu(QList<rejestr::WierszRaportu> wiersze, QObject* rodzic)
        : QAbstractTableModel(rodzic), wiersze_(std::move(wiersze))
    {
    }
    int rowCount(const QModelIndex& p) const override
    {
        // The model is a flat table: only the root index has rows, and any child index reports 0.
        return p.isValid() ? 0 : int(wiersze_.size());
    }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : kKolumn; }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        // Only display text is served; any other role gets an empty QVariant, so the view uses its
        // defaults.
        if (rola != Qt::DisplayRole || !i.isValid())
            return {};
        return tekstRaportu(wiersze_[i.row()], i.column());
    }
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override
    {
        // The range check keeps kKolumnyRaportu indexing in bounds; vertical and other headers
        // fall back to the base class.
        if (o == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 && sekcja < kKolumn)
            return QString::fromLatin1(kKolumnyRaportu[sekcja].naglowek);
        return QAbstractTableModel::headerData(sekcja, o, rola);
    }

private:
    QList<rejestr::WierszRaportu> wiersze_;
};

} // namespace

QString tekstRaportu(const rejestr::WierszRaportu& w, int k)
{
    // Cases 0–6 follow kKolumnyRaportu. Column 0 shows only the date part of Data, formatted by
    // core::formatujDate, and any other k gives an empty string.
    switch (k) {
    case 0:
        return core::formatujDate(w.Data.date());
    case 1:
        return w.Nazwa;
    case 2:
        return w.Adres;
    case 3:
        return w.Poczta;
    case 4:
        return w.Zdarzenie;
    case 5:
        return w.Kwota;
    case 6:
        return w.Uwagi;
    }
    return {};
}

TfRaport::TfRaport(const QString& tytul, const QList<rejestr::WierszRaportu>& wiersze,
                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fRaport"));
    setWindowTitle(tytul);
    setMinimumSize(644, 460);
    // The dialog opens maximized; the minimum size only matters once it is restored.
    setWindowState(Qt::WindowMaximized);
    DBGrid1 = ui::kontrolka<QTableView>(this, "DBGrid1");
    // The model is parented to the grid, so it is deleted with it.
    DBGrid1->setModel(new ModelRaportu(wiersze, DBGrid1));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    // The column widths are counted for an 8-point font: "dd.mm.yyyy" fits its 72 pixels.
    QFont czcionka = DBGrid1->font();
    czcionka.setPointSize(8);
    DBGrid1->setFont(czcionka);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of 19 pixels to suit the 8-point font and are not resized to their
    // contents.
    DBGrid1->verticalHeader()->setDefaultSectionSize(19);
    // Widths are set by the same index as the model's columns, so column k of the view and of the
    // model always match.
    for (int k = 0; k < kKolumn; ++k)
        DBGrid1->setColumnWidth(k, kKolumnyRaportu[k].szerokosc);

    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Powrót <Esc>"));
    // reject ends the modal run started in pokazRaport.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(DBGrid1, 1);
    uklad->addLayout(przyciski);
}

void pokazRaport(QSqlDatabase db, rejestr::RodzajRaportu rodzaj, qint64 id, QWidget* parent)
{
    // ID 0 returns before any database query is made.
    if (id == 0)
        return;
    const std::optional<QString> tytul = rejestr::tytulRaportu(db, rodzaj, id);
    if (!tytul)
        return;
    // The dialog lives on the stack and is destroyed when pokazRaport returns after the modal run.
    TfRaport okno(*tytul, rejestr::raportWyslanych(db, rodzaj, id), parent);
    ui::pokazModalnie(okno);
}

} // namespace velkora::ksiazka
