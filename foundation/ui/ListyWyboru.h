#pragma once
// Drop-down and list boxes filled from the list files of Config/.
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace ui {

// Clears the box, then adds every line of Config/ + name and selects the first item;
// a missing file leaves the box empty with nothing selected.
void WczytajComboBox(const QString& nazwaPliku, QComboBox* box);
void WczytajListBox(const QString& nazwaPliku, QListWidget* lista);

// Selects that item; an index the box does not have selects nothing.
void wybierzLubNic(QComboBox* box, int indeks);
// Every item text of the box, in its order.
QStringList elementyListy(const QComboBox* box);

} // namespace ui
