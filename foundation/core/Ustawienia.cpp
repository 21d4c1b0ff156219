/*
 * Names the program for Qt and opens its per-user QSettings under the maker and the application
 * title.
 */
#include "Ustawienia.h"

#include "Komunikaty.h"

#include <QCoreApplication>

namespace core {

void nazwijProgram(const QString& tytul)
{
    QCoreApplication::setOrganizationName(kProducent);
    QCoreApplication::setApplicationName(tytul);
}

std::unique_ptr<QSettings> ustawienia()
{
    return std::make_unique<QSettings>(kProducent, tytulAplikacji());
}

} // namespace core
