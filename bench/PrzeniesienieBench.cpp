// Moving the large data set (100 000 addressees, 1 000 000 register entries) onto a server and
// back: each iteration times --to-server (the benchmark's time) into a fresh database on the
// server VELKORA_BENCH_SERWER names, and --from-server (a counter).
#include "DaneBench.h"
#include "baza/Przeniesienie.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_PRZENIESIENIE);

void BM_NaSerwerIZPowrotem(benchmark::State& stan)
{
    if (!bench::serwerBenchmarkow()) {
        stan.SkipWithError("VELKORA_BENCH_SERWER names no server");
        return;
    }
    // The reason outlives the run: the reporter reads it afterwards.
    static std::string blad;
    using Zegar = std::chrono::steady_clock;
    double zSerwera = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        const std::optional<QString> polaczenie =
            bench::nowaBazaNaSerwerze(QStringLiteral("velkora_bench_przeniesienie"));
        stan.ResumeTiming();
        if (!polaczenie) {
            stan.SkipWithError("no database on the server");
            break;
        }
        const auto t0 = Zegar::now();
        const baza::WynikPrzeniesienia na = baza::przeniesNaSerwer(*polaczenie);
        const auto t1 = Zegar::now();
        if (na.kod != 0) {
            blad = na.blad.toStdString();
            stan.SkipWithError(blad.c_str());
            break;
        }
        const baza::WynikPrzeniesienia z = baza::przeniesZSerwera();
        const auto t2 = Zegar::now();
        if (z.kod != 0) {
            blad = z.blad.toStdString();
            stan.SkipWithError(blad.c_str());
            break;
        }
        stan.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        zSerwera += std::chrono::duration<double>(t2 - t1).count();
        if (!QDir(core::sciezkaDanych(na.folder)).removeRecursively()) {
            stan.SkipWithError("the folder set aside could not be removed");
            break;
        }
    }
    stan.counters["z_serwera_s"] =
        zSerwera / double(std::max<benchmark::IterationCount>(1, stan.iterations()));
}
BENCHMARK(BM_NaSerwerIZPowrotem)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
}
