#pragma once
// Per-user settings under "Uvek Software" and the application title (the registry key on Windows).
#include <QSettings>
#include <memory>

namespace core {

std::unique_ptr<QSettings> ustawienia();

} // namespace core
