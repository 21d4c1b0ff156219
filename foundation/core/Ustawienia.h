#pragma once
// Per-user settings under the maker's name and the application title (the registry key on
// Windows).
#include <QSettings>
#include <QString>
#include <memory>

namespace core {

inline const QString kProducent = QStringLiteral("Uvek Software");

// Names the running program: the maker and the title decide where its settings live, so every
// program (and every window-less mode, test and benchmark) names itself through here.
void nazwijProgram(const QString& tytul);

std::unique_ptr<QSettings> ustawienia();

} // namespace core
