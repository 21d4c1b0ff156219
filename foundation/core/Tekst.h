#pragma once
// Small text operations shared by several windows and reports.
#include <QString>

namespace core {

// The text with every character of zbior removed.
QString UsunZnaki(const QString& tekst, const QString& zbior);

// Leading and trailing spaces removed; tabs and other blanks stay.
QString ObetnijSpacje(const QString& tekst);

} // namespace core
