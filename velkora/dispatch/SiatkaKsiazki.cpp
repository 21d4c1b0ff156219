/*
 * Sets up and fills the QTableWidget that shows the book. przygotujSiatke gives it columns,
 * headings and look and leaves one empty row, ustawSzerokosci sizes columns from the viewport
 * width, wypelnijSiatke replaces every row at once, and pokazWiersz writes or appends one 1-based
 * row while ustawNaglowek puts the row count into the addressee heading.
 */
#include "SiatkaKsiazki.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace velkora::ksiazka {

void ustawWygladSiatki(QTableWidget* s)
{
    s->verticalHeader()->hide();
    s->verticalHeader()->setDefaultSectionSize(19);
    s->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->setSelectionMode(QAbstractItemView::SingleSelection);
    s->setWordWrap(false);
    s->horizontalHeader()->setHighlightSections(false);
}

void przygotujSiatke(QTableWidget* s)
{
    s->setColumnCount(kKolumny);
    s->setHorizontalHeaderLabels(naglowki(0));
    ustawWygladSiatki(s);
    s->setColumnHidden(kId, true);
    // Filling with no rows leaves one empty row and the heading for 0.
    wypelnijSiatke(s, {});
}

void ustawSzerokosci(QTableWidget* s)
{
    const auto szer = szerokosciKolumn(s->viewport()->width());
    // A column keeps its share, yet never narrower than its heading ("Nr nadawczy" in a
    // narrow window would read "r nadawcz").
    const QHeaderView* h = s->horizontalHeader();
    const int margines = 2 * s->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4;
    for (int k = 0; k < kKolumny; ++k) {
        // A negative share leaves that column's width untouched.
        if (szer[k] < 0)
            continue;
        const QTableWidgetItem* n = s->horizontalHeaderItem(k);
        // The addressee column, whose heading ustawNaglowek rewrites, gets no heading minimum;
        // neither does a column without a header item.
        const int naglowek =
            k == kAdresat || !n ? 0 : h->fontMetrics().horizontalAdvance(n->text()) + margines;
        s->setColumnWidth(k, std::max(szer[k], naglowek));
    }
}

void ustawNaglowek(QTableWidget* s, int n)
{
    if (QTableWidgetItem* h = s->horizontalHeaderItem(kAdresat))
        h->setText(naglowekAdresata(n));
}

void pokazWiersz(QTableWidget* s, int r, const Wiersz& w)
{
    // The grid only grows here: writing row 3 of a 5-row grid keeps rows 4 and 5.
    if (s->rowCount() < r)
        s->setRowCount(r);
    for (int k = 0; k < kKolumny; ++k) {
        if (QTableWidgetItem* it = s->item(r - 1, k))
            it->setText(w[k]);
        else
            s->setItem(r - 1, k, new QTableWidgetItem(w[k]));
    }
}

void wypelnijSiatke(QTableWidget* s, const QList<Wiersz>& wiersze)
{
    const bool aktualizacje = s->updatesEnabled();
    // Updates are paused, then put back as they were, so a caller that already paused them keeps
    // them paused.
    s->setUpdatesEnabled(false);
    s->clearContents();
    // Zero rows still give one row, left empty by clearContents.
    s->setRowCount(std::max<int>(int(wiersze.size()), 1));
    for (int r = 1; r <= int(wiersze.size()); ++r)
        pokazWiersz(s, r, wiersze[r - 1]);
    ustawNaglowek(s, int(wiersze.size()));
    s->setUpdatesEnabled(aktualizacje);
}

} // namespace velkora::ksiazka
