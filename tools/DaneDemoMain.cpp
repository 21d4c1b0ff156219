// dane_demo --data-dir DIR [--duze] [--nadpisz]: writes a demo data directory.
#include "DaneDemo.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("dane_demo");
    const QStringList argumenty = QCoreApplication::arguments();
    demo::Opcje opcje;
    opcje.katalog = core::argumentKataloguDanych(argumenty);
    opcje.duze = argumenty.contains("--duze");
    opcje.nadpisz = argumenty.contains("--nadpisz");
    if (opcje.katalog.isEmpty()) {
        std::fprintf(stderr, "użycie: dane_demo --data-dir KATALOG [--duze] [--nadpisz]\n");
        return 2;
    }
    QElapsedTimer zegar;
    zegar.start();
    QString blad;
    if (!demo::zapiszDaneDemo(opcje, &blad)) {
        std::fprintf(stderr, "dane_demo: %s\n", qPrintable(blad));
        return 1;
    }
    std::printf("dane_demo: zapisano %s w %.1f s\n", qPrintable(core::katalogDanych()),
                zegar.elapsed() / 1000.0);
    return 0;
}
