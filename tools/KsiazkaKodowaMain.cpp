// ksiazka_kodowa [--csv PLIK] --data-dir KATALOG: writes KATALOG/Zuzo/code.db and codeslow.db,
// by default from the demo postal codes installed with the suite.
#include "KsiazkaKodowaPx.h"
#include "core/DaneWspolne.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const int iCsv = a.indexOf("--csv");
    const int iKat = a.indexOf("--data-dir");
    // Without --csv, iCsv is -1 and the iCsv + 1 test passes; the check fails when --data-dir is
    // absent or when either option is last with no value after it.
    if (iKat < 0 || iCsv + 1 >= a.size() || iKat + 1 >= a.size()) {
        std::fprintf(stderr, "użycie: ksiazka_kodowa [--csv PLIK] --data-dir KATALOG\n");
        return 2;
    }
    // The default input is kody_demo.csv in the shared data directory.
    const QString csv = iCsv >= 0 ? a[iCsv + 1]
                                  : QDir(core::katalogDanychWspolnych()).filePath("kody_demo.csv");
    QString blad;
    const QList<demo::WpisKodu> wpisy = demo::wczytajCsvKodow(csv, &blad);
    const QString katalog = QDir(a[iKat + 1]).filePath("Zuzo");
    // A read error shows as a non-empty blad, so tables are written into DIR/Zuzo only after a
    // clean read.
    if (!blad.isEmpty() || !demo::zapiszKsiazkeKodowa(katalog, wpisy, &blad)) {
        std::fprintf(stderr, "ksiazka_kodowa: %s\n", qPrintable(blad));
        return 1;
    }
    std::printf("ksiazka_kodowa: %lld adresów w %s\n", static_cast<long long>(wpisy.size()),
                qPrintable(katalog));
    return 0;
}
