// One backup generation of the large data set (100 000 addressees, 1 000 000 register entries):
// every file of the set copied through the engine and shifted in.
#include "DaneBench.h"
#include "backup/Kopie.h"
#include "backup/ZestawKopii.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_KOPIA);

void BM_ZapiszKopie(benchmark::State& stan)
{
    qint64 bajty = 0;
    for (baza::Tabela t : velkora::kopia::zestawKopii())
        bajty += QFileInfo(core::sciezkaDanych(baza::plikTabeli(t))).size();
    // The first run fills all three generations; the timed ones shift as every later exit does.
    if (!velkora::kopia::ZapiszKopie().udana)
        stan.SkipWithError("the first backup failed");
    for (auto _ : stan) {
        if (!velkora::kopia::ZapiszKopie().udana)
            stan.SkipWithError("a backup failed");
    }
    stan.SetBytesProcessed(stan.iterations() * bajty);
    stan.counters["MB"] = double(bajty) / (1024 * 1024);
}
BENCHMARK(BM_ZapiszKopie)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
}
