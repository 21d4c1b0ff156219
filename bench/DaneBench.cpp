#include "DaneBench.h"

#include "DaneDemo.h"
#include "baza/Baza.h"
#include "core/KatalogDanych.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace bench {

bool przygotujDaneDuze(const QString& katalog, const std::function<bool(QSqlDatabase)>& dostosuj)
{
    const QString znacznik = katalog + "/gotowe";
    core::ustawKatalogDanych(katalog);
    if (QFile::exists(znacznik))
        return true;
    std::fprintf(stderr, "preparing %s ...\n", qPrintable(katalog));
    QString blad;
    if (!demo::zapiszDaneDemo({katalog, true, true}, &blad)) {
        std::fprintf(stderr, "%s\n", qPrintable(blad));
        return false;
    }
    if (dostosuj) {
        baza::Polaczenie p(QStringLiteral("przygotowanie"));
        if (!p.otworz() || !dostosuj(p.db())) {
            std::fprintf(stderr, "reshaping the data in %s failed\n", qPrintable(katalog));
            return false;
        }
    }
    QFile f(znacznik);
    return f.open(QIODevice::WriteOnly);
}

int uruchomNaDanychDuzych(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !przygotujDaneDuze(katalog, dostosuj))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
