/*
 * A modal dialog over a ModelWynikow grid. The constructor fills it with the first results. The
 * column headers and "Szukaj wszędzie" run the Ponow callback and refill the grid, keeping the
 * current record selected when it is still there. "Wczytaj", Enter or a double click copy the
 * current row into wybrany_ and accept. The position is restored on show and stored in done, which
 * accept, reject and Esc all reach.
 */
#include "uListaAdresatow.h"

#include "ui/Kontrolki.h"
#include "ui/PolozenieFormy.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace velkora {
namespace {

// Pixel sizes for the bottom row of buttons; resizeEvent places the buttons from them.
constexpr int kWysokoscPrzycisku = 25;
constexpr int kSzerokoscPrzycisku = 110;
constexpr int kMarginesDolny = 8;

} // namespace

TfListaAdresatow::TfListaAdresatow(const QString& tytul, QList<WynikSzukania> wyniki, Ponow ponow,
                                   QWidget* rodzic)
    : QDialog(rodzic), ponow_(std::move(ponow))
{
    setObjectName(QStringLiteral("fListaAdresatow"));
    setWindowTitle(tytul);
    setMinimumSize(320, 240);
    resize(1100, 480);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // model_ is a member, so it lives exactly as long as the dialog that holds the grid.
    DBGrid1->setModel(&model_);
    DBGrid1->setToolTip(QString::fromUtf8("Kliknij nagłówek kolumny aby posortować"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    for (int k = 0; k < kolumnySiatki().size(); ++k)
        DBGrid1->setColumnWidth(k, kolumnySiatki()[k].szerokosc);
    // Lets eventFilter catch Enter on the grid before the view handles the key itself.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfListaAdresatow::TytulKolumnyClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TfListaAdresatow::WczytajClick);

    // Enter belongs to the grid, not to the buttons.
    const auto przycisk = [this](const char* nazwa, const QString& tekst) {
        return ui::przycisk(this, nazwa, tekst);
    };
    b_SzukajWszedzie = przycisk("b_SzukajWszedzie", QString::fromUtf8("&Szukaj wszędzie"));
    b_Wczytaj = przycisk("b_Wczytaj", QStringLiteral("&Wczytaj"));
    b_Powrot = przycisk("b_Powrot", QString::fromUtf8("Powrót <Esc>"));
    connect(b_SzukajWszedzie, &QPushButton::clicked, this, &TfListaAdresatow::SzukajWszedzieClick);
    connect(b_Wczytaj, &QPushButton::clicked, this, &TfListaAdresatow::WczytajClick);
    connect(b_Powrot, &QPushButton::clicked, this, &QDialog::reject);

    // With zaznaczony 0, the first row is current unless some row carries ID 0.
    pokaz(std::move(wyniki), 0);
}

void TfListaAdresatow::pokaz(QList<WynikSzukania> wyniki, qint64 zaznaczony)
{
    model_.ustaw(std::move(wyniki));
    // An ID that is not found gives -1, which becomes row 0; after a new search the first row is
    // current when the old record has gone.
    const int wiersz = std::max(0, model_.wiersz(zaznaczony));
    // An empty result leaves no current index: biezacyId then gives 0 and WczytajClick does
    // nothing.
    if (model_.rowCount() > 0)
        DBGrid1->setCurrentIndex(model_.index(wiersz, 0));
}

qint64 TfListaAdresatow::biezacyId() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    // 0 when no row is current; the re-searches pass this to pokaz to select the same record
    // again.
    return i.isValid() ? model_.wyniki()[i.row()].ID : 0;
}

void TfListaAdresatow::TytulKolumnyClick(int kolumna)
{
    // A header past the column list, or a dialog built without a callback, leaves the rows
    // unchanged.
    if (kolumna < 0 || kolumna >= kolumnySiatki().size() || !ponow_)
        return;
    pokaz(ponow_(kolumnySiatki()[kolumna].pole), biezacyId());
}

void TfListaAdresatow::SzukajWszedzieClick()
{
    if (ponow_)
        pokaz(ponow_(std::nullopt), biezacyId());
}

void TfListaAdresatow::WczytajClick()
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid())
        return;
    // A copy of the row, so it survives later resets of the model.
    wybrany_ = model_.wyniki()[i.row()];
    accept();
}

bool TfListaAdresatow::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            WczytajClick();
            // Returning true stops the grid from handling the key as well.
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

void TfListaAdresatow::showEvent(QShowEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("open"), this);
    QDialog::showEvent(e);
    // Focus goes to the grid after the base show, so Enter and the arrow keys act on rows at once.
    DBGrid1->setFocus();
}

void TfListaAdresatow::done(int wynik)
{
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::done(wynik);
}

// Buttons along the bottom: "Powrót <Esc>" 12 pixels from the right edge, "&Wczytaj" just left
// of it overlapping by one pixel, "&Szukaj wszędzie" on the left.
void TfListaAdresatow::resizeEvent(QResizeEvent* e)
{
    // The grid fills the width and ends 8 pixels above the buttons. At a height of 480: y = 480 −
    // 8 − 25 = 447 and the grid is 439 high.
    QDialog::resizeEvent(e);
    const int y = height() - kMarginesDolny - kWysokoscPrzycisku;
    DBGrid1->setGeometry(0, 0, width(), y - kMarginesDolny);
    b_Powrot->setGeometry(width() - 12 - kSzerokoscPrzycisku, y, kSzerokoscPrzycisku,
                          kWysokoscPrzycisku);
    b_Wczytaj->setGeometry(b_Powrot->x() - kSzerokoscPrzycisku + 1, y, kSzerokoscPrzycisku,
                           kWysokoscPrzycisku);
    b_SzukajWszedzie->setGeometry(12, y, kSzerokoscPrzycisku + 20, kWysokoscPrzycisku);
}

} // namespace velkora
