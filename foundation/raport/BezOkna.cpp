#include "BezOkna.h"

#include "core/Ustawienia.h"

#include <QGuiApplication>

namespace raport {

int uruchomBezOkna(int argc, char** argv, const QString& program, const TrybBezOkna& tryb)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::nazwijProgram(program);
    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    return tryb(QGuiApplication::arguments(), wyjscie, bledy);
}

} // namespace raport
