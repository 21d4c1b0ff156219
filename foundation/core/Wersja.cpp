/*
 * Builds the caption text from the application title and a version.
 */
#include "Wersja.h"

#include "Komunikaty.h"

namespace core {

QString tytulZWersja(const QString& wersja)
{
    return core::tytulAplikacji() + QLatin1String(" ver.: ") + wersja;
}

} // namespace core
