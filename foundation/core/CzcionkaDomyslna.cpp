/*
 * Finds the index of Arial or Arial CE in a font list, else Liberation Sans, else -1 (indexOf's
 * miss).
 */
#include "CzcionkaDomyslna.h"

namespace core {

int domyslnaCzcionka(const QStringList& rodziny)
{
    for (qsizetype i = 0; i < rodziny.size(); ++i)
        if (rodziny[i] == QLatin1String("Arial") || rodziny[i] == QLatin1String("Arial CE"))
            return int(i);
    return int(rodziny.indexOf(QStringLiteral("Liberation Sans")));
}

} // namespace core
