/*
 * Runs a command-line mode on the offscreen Qt platform and records in a flag, which bezOkna()
 * reports, that no window exists.
 */
#include "BezOkna.h"

#include "core/Ustawienia.h"

#include <QGuiApplication>

namespace raport {
namespace {
bool g_bezOkna = false;
}

bool bezOkna()
{
    return g_bezOkna;
}

int uruchomBezOkna(int argc, char** argv, const QString& program, const TrybBezOkna& tryb)
{
    // Set before QGuiApplication is constructed, because the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_bezOkna = true;
    QGuiApplication app(argc, argv);
    core::nazwijProgram(program);
    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    return tryb(QGuiApplication::arguments(), wyjscie, bledy);
}

} // namespace raport
