/*
 * Lists the forms of one profile with their visibility and flips a form's visibility on a click or
 * on Space. wczytaj must come first: it stores the connection and the profile name. Each
 * successful toggle reloads all rows from the database and then calls poZmianie.
 */
#include "uEdycjaListyDrukow.h"

#include "OpcjeBlankietu.h"
#include "baza/Baza.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velkora::druk {

TfEdycjaListyDrukow::TfEdycjaListyDrukow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fEdycjaListyDrukow"));
    setWindowTitle(QString::fromUtf8("Edycja Listy Druków"));
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Blankiet"), QStringLiteral("Typ"), QStringLiteral("Czy widoczny?")});
    DBGrid1->setColumnWidth(0, 241);
    DBGrid1->setColumnWidth(1, 160);
    DBGrid1->setColumnWidth(2, 78);
    // Cells never edit; a click or Space on a row is the only change, and it goes straight to the
    // database.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setToolTip(QString::fromUtf8(
        "Kliknij, aby dodać lub usunąć z listy widocznych druków.\r\nWyboru można dokonać "
        "również za pomocą klawiszy kursora i spacji."));
    DBGrid1->installEventFilter(this);
    BitBtn1 = new QPushButton(QString::fromUtf8("Powrót <Esc>"), this);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(DBGrid1, 1);
    uklad->addWidget(BitBtn1, 0, Qt::AlignRight);
    resize(560, 480);

    connect(DBGrid1, &QTableWidget::cellClicked, this,
            [this](int wiersz, int) { przelacz(wiersz); });
    connect(BitBtn1, &QPushButton::clicked, this, &TfEdycjaListyDrukow::reject);
}

void TfEdycjaListyDrukow::wczytaj(baza::Polaczenie& polaczenie, const QString& profil)
{
    // Only a pointer is stored, so the connection must outlive the dialog's use of it.
    polaczenie_ = &polaczenie;
    profil_ = profil;
    wypelnij();
}

void TfEdycjaListyDrukow::wypelnij()
{
    // Without a connection the grid is emptied.
    wiersze_ =
        polaczenie_ ? WczytajProfil(polaczenie_->db(), profil_, false) : QList<WierszDruku>();
    DBGrid1->setRowCount(int(wiersze_.size()));
    for (int i = 0; i < wiersze_.size(); ++i) {
        const WierszDruku& w = wiersze_[i];
        const QStringList komorki = {w.Blankiet, w.Typ,
                                     w.Visible ? QStringLiteral("Tak") : QStringLiteral("Nie")};
        for (int k = 0; k < komorki.size(); ++k)
            DBGrid1->setItem(i, k, new QTableWidgetItem(komorki[k]));
    }
}

void TfEdycjaListyDrukow::przelacz(int wiersz)
{
    // Before wczytaj the row list is empty, so this bound check returns before polaczenie_ is
    // used; a failed toggle leaves the grid as it was.
    if (wiersz < 0 || wiersz >= wiersze_.size() ||
        !przelaczWidocznosc(polaczenie_->db(), wiersze_[wiersz].ID_1))
        return;
    // The whole list is reloaded, then the same row index is selected again.
    wypelnij();
    DBGrid1->selectRow(wiersz);
    if (poZmianie)
        poZmianie();
}

void TfEdycjaListyDrukow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Focus goes to the grid on every show, so Space and the arrow keys act at once.
    DBGrid1->setFocus();
}

bool TfEdycjaListyDrukow::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == DBGrid1 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // currentRow is -1 when there is no current row, which przelacz ignores; the Space is
        // consumed either way.
        przelacz(DBGrid1->currentRow());
        return true;
    }
    return QDialog::eventFilter(obiekt, e);
}

} // namespace velkora::druk
