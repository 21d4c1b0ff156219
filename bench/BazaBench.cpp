// Start-up cost of the storage layer with 100 000 addressees and 1 000 000 register entries.
#include "DaneBench.h"
#include "baza/Baza.h"
#include "baza/Indeksy.h"
#include "baza/SprawdzeniePliku.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_BAZA);

void otworz(baza::Polaczenie& p, benchmark::State& stan)
{
    if (!p.otworz())
        stan.SkipWithError("opening the data directory failed");
}

void BM_OtwarcieKatalogu(benchmark::State& stan)
{
    for (auto _ : stan) {
        baza::Polaczenie p("bench");
        otworz(p, stan);
    }
}
BENCHMARK(BM_OtwarcieKatalogu)->Unit(benchmark::kMillisecond);

void BM_OdtworzIndeksyStartowe(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        baza::Polaczenie p("bench");
        otworz(p, stan);
        stan.ResumeTiming();
        if (!baza::OdtworzIndeksyStartowe(p.db()))
            stan.SkipWithError("start-up check failed");
    }
}
BENCHMARK(BM_OdtworzIndeksyStartowe)->Unit(benchmark::kMillisecond);

// What a program start pays: open, attach everything, check and rebuild.
void BM_StartBazy(benchmark::State& stan)
{
    for (auto _ : stan) {
        baza::Polaczenie p("bench");
        otworz(p, stan);
        if (!baza::OdtworzIndeksyStartowe(p.db()))
            stan.SkipWithError("start-up check failed");
    }
}
BENCHMARK(BM_StartBazy)->Unit(benchmark::kMillisecond);

// Where the start-up check's time goes: quick_check of one file (benchmark argument = position in
// wszystkieTabele(): 0 nadawca, 1 adresat, 2 grupy, 3 vederov, 4 druki, 5 parametr, 6 profil).
void BM_SprawdzeniePliku(benchmark::State& stan)
{
    const baza::Tabela t = baza::wszystkieTabele().at(int(stan.range(0)));
    stan.SetLabel(baza::nazwaTabeli(t).toStdString());
    for (auto _ : stan) {
        stan.PauseTiming();
        baza::Polaczenie p("bench");
        otworz(p, stan);
        stan.ResumeTiming();
        if (baza::SprawdzPlik(p.db(), t) != baza::StanPliku::Zdrowy)
            stan.SkipWithError("file check failed");
    }
}
BENCHMARK(BM_SprawdzeniePliku)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
}
