// ksiazka_kodowa --csv PLIK --data-dir KATALOG: writes KATALOG/Zuzo/code.db and codeslow.db.
#include "KsiazkaKodowaPx.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const int iCsv = a.indexOf("--csv");
    const int iKat = a.indexOf("--data-dir");
    if (iCsv < 0 || iKat < 0 || iCsv + 1 >= a.size() || iKat + 1 >= a.size()) {
        std::fprintf(stderr, "użycie: ksiazka_kodowa --csv PLIK --data-dir KATALOG\n");
        return 2;
    }
    QString blad;
    const QList<demo::WpisKodu> wpisy = demo::wczytajCsvKodow(a[iCsv + 1], &blad);
    const QString katalog = QDir(a[iKat + 1]).filePath("Zuzo");
    if (!blad.isEmpty() || !demo::zapiszKsiazkeKodowa(katalog, wpisy, &blad)) {
        std::fprintf(stderr, "ksiazka_kodowa: %s\n", qPrintable(blad));
        return 1;
    }
    std::printf("ksiazka_kodowa: %lld adresów w %s\n", static_cast<long long>(wpisy.size()),
                qPrintable(katalog));
    return 0;
}
