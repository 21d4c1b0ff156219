// dane_demo --data-dir DIR [--duze] [--nadpisz] [--tylko-pliki] [--zrodlo DATA]: writes a demo
// data directory, or with --tylko-pliki only its pictures and help pages.
#include "DaneDemo.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("dane_demo");
    const QStringList argumenty = QCoreApplication::arguments();
    demo::Opcje opcje;
    // An empty result means the data directory option was missing, which is reported as a usage
    // error below.
    opcje.katalog = core::argumentKataloguDanych(argumenty);
    opcje.duze = argumenty.contains("--duze");
    opcje.nadpisz = argumenty.contains("--nadpisz");
    opcje.tylkoPliki = argumenty.contains("--tylko-pliki");
    const qsizetype iZrodla = argumenty.indexOf("--zrodlo");
    // --zrodlo as the last argument has no value; this is a usage error rather than a fall back to
    // the default source.
    const bool brakZrodla = iZrodla >= 0 && iZrodla + 1 >= argumenty.size();
    if (iZrodla >= 0 && !brakZrodla)
        opcje.zrodlo = QFileInfo(argumenty[iZrodla + 1]).absoluteFilePath();
    if (opcje.katalog.isEmpty() || brakZrodla) {
        std::fprintf(stderr, "użycie: dane_demo --data-dir KATALOG [--duze] [--nadpisz] "
                             "[--tylko-pliki] [--zrodlo KATALOG_DATA]\n");
        // Exit code 2 means usage, and 1 means writing failed, with the reason on stderr.
        return 2;
    }
    QElapsedTimer zegar;
    zegar.start();
    QString blad;
    if (!demo::zapiszDaneDemo(opcje, &blad)) {
        std::fprintf(stderr, "dane_demo: %s\n", qPrintable(blad));
        return 1;
    }
    // Elapsed milliseconds are shown as seconds with one decimal, so 12 345 ms prints 12.3 s.
    std::printf("dane_demo: zapisano %s w %.1f s\n", qPrintable(core::katalogDanych()),
                zegar.elapsed() / 1000.0);
    return 0;
}
