/*
 * Sizes drop-down boxes: one lets a large box take its width from a fixed character count, and the
 * other keeps a box's pop-up list as wide as its longest item.
 */
#include "Kontrolki.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace ui {

void bezMierzeniaPozycji(QComboBox* lista)
{
    // The width comes from 30 characters of minimum content length instead of from the items, so
    // no item is measured.
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(30);
}

void listaNaSzerokoscTresci(QComboBox* lista)
{
    QAbstractItemView* widok = lista->view();
    const auto dopasuj = [lista, widok] {
        // Widest item of the shown column, plus the scroll bar's width, plus the frame on both
        // sides, plus a margin of 4 pixels.
        const int tresc = widok->sizeHintForColumn(lista->modelColumn()) +
                          widok->verticalScrollBar()->sizeHint().width() + 2 * widok->frameWidth() +
                          4;
        // The container around the view is what the box places; it holds to its minimum.
        widok->parentWidget()->setMinimumWidth(tresc);
    };
    QAbstractItemModel* model = lista->model();
    // Each change of the items triggers a new measurement; with the box as the context object, the
    // connections end when the box is destroyed.
    for (auto sygnal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, sygnal, lista, dopasuj);
    QObject::connect(model, &QAbstractItemModel::modelReset, lista, dopasuj);
    QObject::connect(model, &QAbstractItemModel::dataChanged, lista, dopasuj);
    // Measured once at once for the items the box already holds.
    dopasuj();
}

} // namespace ui
