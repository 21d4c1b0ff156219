#pragma once
// The program's version as its caption and splash show it.
#include <QString>

namespace core {

inline const QString kWersja = QStringLiteral("6.03.15");

// Title + " ver.: " + version.
QString tytulZWersja();

} // namespace core
