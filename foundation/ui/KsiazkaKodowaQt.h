#pragma once
// The code-book look-ups on the editor's boxes, with the busy cursor while the tables are read,
// and the start of the code-book program.
#include <QString>

class QComboBox;

namespace ui {

// Looks the code up (one reading of the tables, under the busy cursor) and puts its town into
// the town box's text, empty when none; fills the street box with the code's address ranges and
// selects the first, leaving it as it was when there are none. A code that is not looked up at
// all (not five characters, files missing) only empties the town.
void WypelnijWgKodu(QComboBox* miasto, QComboBox* ulice, const QString& katalog,
                    const QString& kod);

// "&Książka kodowa": starts the code-book program from the data directory, or says why not.
void UruchomKsiazkeKodowa();
// Its executable in the data directory ("kody.exe" on Windows).
QString programKsiazkiKodowej();

} // namespace ui
