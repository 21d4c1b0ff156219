#include "Wersja.h"

#include "Komunikaty.h"

namespace core {

QString tytulZWersja()
{
    return core::tytulAplikacji() + QLatin1String(" ver.: ") + kWersja;
}

} // namespace core
