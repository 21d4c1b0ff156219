/*
 * Sets up, sizes and fills the 3-column transfer summary grid, with the book grid's look. Widths
 * are the viewport width times each column's share, rounded; filling rewrites the headings and
 * every row of the summary.
 */
#include "SiatkaZestawienia.h"

#include "SiatkaKsiazki.h"

#include <QHeaderView>
#include <QTableWidget>
#include <cmath>

namespace velkora::ksiazka {

void przygotujSiatkeZestawienia(QTableWidget* s)
{
    s->setColumnCount(zKolumny);
    ustawWygladSiatki(s);
    s->setToolTip(QString::fromUtf8("Kliknij dwukrotnie, aby zmienić"));
    wypelnijSiatkeZestawienia(s, Zestawienie(), false);
}

void ustawSzerokosciZestawienia(QTableWidget* s)
{
    const int szerokosc = s->viewport()->width();
    for (int k = 0; k < zKolumny; ++k)
        s->setColumnWidth(k, int(std::lround(szerokosc * kUdzialyZestawienia[k])));
}

void wypelnijSiatkeZestawienia(QTableWidget* s, const Zestawienie& z, bool naglowek)
{
    const bool aktualizacje = s->updatesEnabled();
    s->setUpdatesEnabled(false);
    // With naglowek false, -1 asks for headings without the transfer count.
    s->setHorizontalHeaderLabels(naglowkiZestawienia(naglowek ? z.liczba() : -1));
    // Rows past the summary's end are dropped; existing items are reused with their text replaced,
    // missing ones created.
    s->setRowCount(z.wierszy());
    for (int r = 1; r <= z.wierszy(); ++r)
        for (int k = 0; k < zKolumny; ++k) {
            if (QTableWidgetItem* it = s->item(r - 1, k))
                it->setText(z.wiersz(r)[k]);
            else
                s->setItem(r - 1, k, new QTableWidgetItem(z.wiersz(r)[k]));
        }
    s->setUpdatesEnabled(aktualizacje);
}

} // namespace velkora::ksiazka
