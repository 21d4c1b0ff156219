/*
 * Builds the window title: the application title, " ver.: " and kWersja.
 */
#include "Wersja.h"

#include "core/Komunikaty.h"

namespace velkora {

QString tytulZWersja()
{
    return core::tytulAplikacji() + QLatin1String(" ver.: ") + kWersja;
}

} // namespace velkora
