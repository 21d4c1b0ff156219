#include "uRaport.h"

#include "core/Formaty.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velkora::ksiazka {

TfRaport::TfRaport(const QString& tytul, const QList<rejestr::WierszRaportu>& wiersze,
                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fRaport"));
    setWindowTitle(tytul);
    setMinimumSize(644, 460);
    setWindowState(Qt::WindowMaximized);
    DBGrid1 = ui::kontrolka<QTableWidget>(this, "DBGrid1");
    DBGrid1->setColumnCount(int(std::size(kKolumnyRaportu)));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    // The column widths are counted for an 8-point font: "dd.mm.yyyy" fits its 72 pixels.
    QFont czcionka = DBGrid1->font();
    czcionka.setPointSize(8);
    DBGrid1->setFont(czcionka);
    DBGrid1->verticalHeader()->setDefaultSectionSize(19);
    QStringList naglowki;
    for (int k = 0; k < int(std::size(kKolumnyRaportu)); ++k) {
        naglowki << QString::fromLatin1(kKolumnyRaportu[k].naglowek);
        DBGrid1->setColumnWidth(k, kKolumnyRaportu[k].szerokosc);
    }
    DBGrid1->setHorizontalHeaderLabels(naglowki);
    DBGrid1->setRowCount(int(wiersze.size()));
    for (int r = 0; r < int(wiersze.size()); ++r) {
        const rejestr::WierszRaportu& w = wiersze[r];
        const QString teksty[] = {core::formatujDate(w.Data.date()), w.Nazwa, w.Adres, w.Poczta,
                                  w.Zdarzenie, w.Kwota, w.Uwagi};
        for (int k = 0; k < int(std::size(teksty)); ++k)
            DBGrid1->setItem(r, k, new QTableWidgetItem(teksty[k]));
    }

    BitBtn1 = ui::przycisk(this, "BitBtn1", QStringLiteral("Powrót <Esc>"));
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
    if (id == 0)
        return;
    const std::optional<QString> tytul = rejestr::tytulRaportu(db, rodzaj, id);
    if (!tytul)
        return;
    TfRaport okno(*tytul, rejestr::raportWyslanych(db, rodzaj, id), parent);
    ui::pokazModalnie(okno);
}

} // namespace velkora::ksiazka
