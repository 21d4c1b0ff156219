/*
 * Makes Polish, with number grouping turned off, the program-wide default QLocale.
 */
#include "FormatyRegionalne.h"

#include <QLocale>

namespace velkora {

void wymusFormaty()
{
    QLocale polski(QLocale::Polish, QLocale::Poland);
    polski.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(polski);
}

} // namespace velkora
