/*
 * Checks whether Qt can load its SQLite driver plugin. When it cannot, SprawdzSterownik shows the
 * installation hint through the message service and returns false, so the caller can stop before
 * opening any table.
 */
#include "Sterownik.h"

#include "core/Komunikaty.h"

#include <QSqlDatabase>

namespace baza {

bool sterownikDostepny()
{
    return QSqlDatabase::isDriverAvailable("QSQLITE");
}

QString komunikatBrakuSterownika()
{
    return QStringLiteral(
        "Brak sterownika bazy danych SQLite dla biblioteki Qt (wtyczka QSQLITE), bez którego "
        "program nie może otworzyć swoich danych.\n\n"
        "Zainstaluj pakiet libqt6sql6-sqlite (Debian, Ubuntu: sudo apt install "
        "libqt6sql6-sqlite) i uruchom program ponownie. W systemie Windows wtyczka "
        "sqldrivers/qsqlite.dll musi leżeć obok programu.");
}

bool SprawdzSterownik()
{
    if (sterownikDostepny())
        return true;
    core::komunikaty().blad(komunikatBrakuSterownika());
    return false;
}

} // namespace baza
