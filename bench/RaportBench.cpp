// The sent-mail reports over the large data set's 1 000 000 register entries: one addressee's
// entries (about ten) and one sender's (a fifth of the register, read whole).
#include "DaneBench.h"
#include "baza/Baza.h"
#include "register/RaportyWyslanych.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_RAPORT);

void raport(benchmark::State& stan, rejestr::RodzajRaportu rodzaj, qint64 pierwszy, qint64 ile)
{
    baza::Polaczenie p("bench");
    if (!p.otworz()) {
        stan.SkipWithError("opening the data directory failed");
        return;
    }
    qint64 id = pierwszy, wierszy = 0;
    for (auto _ : stan) {
        // A different party each time, so no run reads pages the previous one left warm.
        const auto w = rejestr::raportWyslanych(p.db(), rodzaj, id);
        benchmark::DoNotOptimize(w.data());
        wierszy += w.size();
        id = pierwszy + (id - pierwszy + 7919) % ile;
    }
    stan.counters["wierszy"] = benchmark::Counter(double(wierszy), benchmark::Counter::kAvgIterations);
}

void BM_RaportAdresata(benchmark::State& stan)
{
    raport(stan, rejestr::RodzajRaportu::Adresat, 1, 100000);
}
BENCHMARK(BM_RaportAdresata)->Unit(benchmark::kMillisecond);

void BM_RaportNadawcy(benchmark::State& stan)
{
    raport(stan, rejestr::RodzajRaportu::Nadawca, 1, 1);
}
BENCHMARK(BM_RaportNadawcy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
}
