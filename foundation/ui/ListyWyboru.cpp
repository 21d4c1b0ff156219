/*
 * Fills and reads list widgets from the list files that core::wczytajListe returns.
 */
#include "ListyWyboru.h"

#include "core/PlikTekstowy.h"

#include <QComboBox>
#include <QListWidget>

namespace ui {

void WczytajComboBox(const QString& nazwaPliku, QComboBox* box)
{
    // Clearing first means a reload replaces the items instead of appending to them.
    box->clear();
    const QStringList elementy = core::wczytajListe(nazwaPliku);
    box->addItems(elementy);
    if (!elementy.isEmpty())
        box->setCurrentIndex(0);
    else if (box->isEditable())
        box->setEditText(QString());
}

void WczytajListBox(const QString& nazwaPliku, QListWidget* lista)
{
    lista->clear();
    const QStringList elementy = core::wczytajListe(nazwaPliku);
    lista->addItems(elementy);
    if (!elementy.isEmpty())
        lista->setCurrentRow(0);
}

void wybierzLubNic(QComboBox* box, int indeks)
{
    // Any out-of-range index becomes -1; for example, index 5 on a three-item box clears the
    // selection.
    box->setCurrentIndex(indeks >= 0 && indeks < box->count() ? indeks : -1);
}

QStringList elementyListy(const QComboBox* box)
{
    QStringList e;
    // Reads the item texts by index, in the box's own order.
    for (int i = 0; i < box->count(); ++i)
        e << box->itemText(i);
    return e;
}

} // namespace ui
