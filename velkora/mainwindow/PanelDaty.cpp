/*
 * Builds the command that opens the system's date settings and starts it detached, so the program
 * neither waits for the panel nor owns it.
 */
#include "PanelDaty.h"

#include "core/Ustawienia.h"

#include <QProcess>
#include <QStandardPaths>

namespace velkora {

bool otworzPanelDaty()
{
    QStringList polecenie =
        QProcess::splitCommand(core::ustawienia()->value(QStringLiteral("PanelDaty")).toString());
#ifdef Q_OS_WIN
    if (polecenie.isEmpty())
        polecenie = {QStringLiteral("control.exe"), QStringLiteral("Timedate.cpl")};
#else
    // The desktop fallback is chosen only when its program is found on the PATH; otherwise nothing
    // is started.
    if (polecenie.isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("gnome-control-center")).isEmpty())
        polecenie = {QStringLiteral("gnome-control-center"), QStringLiteral("datetime")};
#endif
    if (polecenie.isEmpty())
        return false;
    // splitCommand puts the program first and its arguments after it.
    const QString program = polecenie.takeFirst();
    return QProcess::startDetached(program, polecenie);
}

} // namespace velkora
