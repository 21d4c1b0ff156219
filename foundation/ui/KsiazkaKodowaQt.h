#pragma once
// The code-book look-ups on the editor's boxes, with the busy cursor while the tables are read,
// and the start of the code-book program.
#include <QString>
#include <QtGlobal>

class QComboBox;

namespace ui {

// Looks the code up (one reading of the tables, under the busy cursor) and puts its town into
// the town box's text, empty when none; fills the street box with the code's address ranges and
// selects the first, leaving it as it was when there are none. A code that is not looked up at
// all (not five characters, files missing) only empties the town.
void WypelnijWgKodu(QComboBox* miasto, QComboBox* ulice, const QString& katalog,
                    const QString& kod);

// The code-book program's executable in the data directory, for every menu and button that
// starts it. Not "Zuzo": that is the folder of its tables, and a folder is never a program.
#ifdef Q_OS_WIN
inline constexpr char kProgramKsiazkiKodowej[] = "Zuzo.exe";
#else
inline constexpr char kProgramKsiazkiKodowej[] = "Zuzo.bin";
#endif

// "&Książka kodowa": starts the code-book program from the data directory, or says why not.
void UruchomKsiazkeKodowa();
// Its executable in the data directory.
QString programKsiazkiKodowej();

} // namespace ui
