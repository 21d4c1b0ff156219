#include "Ustawienia.h"

#include "Komunikaty.h"

namespace core {

std::unique_ptr<QSettings> ustawienia()
{
    return std::make_unique<QSettings>(QStringLiteral("Uvek Software"), tytulAplikacji());
}

} // namespace core
