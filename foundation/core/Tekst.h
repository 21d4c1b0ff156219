#pragma once
// Small text operations shared by several windows and reports.
#include <QString>
#include <QStringList>

namespace core {

// The text with every character of zbior removed.
QString UsunZnaki(const QString& tekst, const QString& zbior);

// Leading and trailing spaces removed; tabs and other blanks stay.
QString ObetnijSpacje(const QString& tekst);

// Polish alphabetical order (Ł after L, not after Z); equal texts keep their order.
void sortujPolsku(QStringList& lista, Qt::CaseSensitivity wielkosc);

// A text read from a damaged file, fit to stand in a message: characters that do not print
// become '?', and it is cut to `najwiecej` characters with "..." after.
QString doKomunikatu(const QString& tekst, int najwiecej = 40);

} // namespace core
