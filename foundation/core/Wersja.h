#pragma once
// The program's version as its caption and splash show it.
#include <QString>

namespace core {

// Velkora's version; Vivurid and Lamivet carry their own.
inline const QString kWersja = QStringLiteral("6.03.15");
inline const QString kWersjaLamivet = QStringLiteral("5.11.04");

// Title + " ver.: " + version.
QString tytulZWersja(const QString& wersja = kWersja);

} // namespace core
