#pragma once
// The code-book look-ups on the editor's boxes, with the busy cursor while the tables are read,
// and the start of the code-book program.
#include <QString>

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace ui {

QString MiastoDlaKodu(const QString& katalog, const QString& kod);

// Fills the box with the code's address ranges and selects the first; a code without rows
// (or not looked up) leaves the box as it was.
void UliceDlaKodu(QComboBox* box, const QString& katalog, const QString& kod);
void UliceDlaKodu(QListWidget* box, const QString& katalog, const QString& kod);
void UliceDlaKodu(QPlainTextEdit* box, const QString& katalog, const QString& kod);

// "&Książka kodowa": starts the code-book program from the data directory, or says why not.
void UruchomKsiazkeKodowa();
// Its executable in the data directory ("kody.exe" on Windows).
QString programKsiazkiKodowej();

} // namespace ui
