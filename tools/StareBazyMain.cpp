// Writes a data directory in the earlier Paradox format, to try the migration on:
// stare_bazy --data-dir DIR [--adresaci N] [--wpisy N]
#include "StareBazyPx.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    QString katalog;
    int adresaci = 40, wpisy = 200;
    for (int i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == "--data-dir")
            katalog = QDir::current().absoluteFilePath(a[i + 1]);
        else if (a[i] == "--adresaci")
            adresaci = a[i + 1].toInt();
        else if (a[i] == "--wpisy")
            wpisy = a[i + 1].toInt();
    }
    if (katalog.isEmpty() || adresaci < 0 || wpisy < 0) {
        std::fputs("Użycie: stare_bazy --data-dir KATALOG [--adresaci N] [--wpisy N]\n", stderr);
        return 2;
    }
    QString blad;
    if (!demo::zapiszStareBazyDemo(katalog, adresaci, wpisy, &blad)) {
        std::fprintf(stderr, "%s\n", blad.toUtf8().constData());
        return 1;
    }
    return 0;
}
