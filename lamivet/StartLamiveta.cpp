/*
 * Gives the program its title and reduces the command line to the plain arguments that follow the
 * program name.
 */
#include "StartLamiveta.h"

namespace lamivet {

ui::OpisProgramu opisProgramu()
{
    return {QStringLiteral("Lamivet")};
}

QStringList argumentyVelkory(const QStringList& argumenty)
{
    QStringList wynik;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        // The value after --data-dir is skipped along with the option, so ["prog", "--data-dir",
        // "d", "3", "17"] yields ["3", "17"]; any other "--" word, including "--data-dir=d", is
        // dropped on its own.
        if (argumenty[i] == QLatin1String("--data-dir")) {
            ++i;
            continue;
        }
        if (!argumenty[i].startsWith(QLatin1String("--")))
            wynik << argumenty[i];
    }
    return wynik;
}

} // namespace lamivet
