/*
 * Loads Qt's Polish texts into a translator owned by the application and installs it, or returns
 * null and leaves nothing behind.
 */
#include "TlumaczenieQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

QTranslator* wczytajTlumaczenieQt(const QString& katalog)
{
    auto* tlumacz = new QTranslator(QCoreApplication::instance());
    const QString folder =
        katalog.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : katalog;
    if (!tlumacz->load(QStringLiteral("qtbase_pl"), folder) ||
        !QCoreApplication::installTranslator(tlumacz)) {
        delete tlumacz;
        return nullptr;
    }
    return tlumacz;
}

} // namespace ui
