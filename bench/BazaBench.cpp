// Start-up cost of the storage layer with 100 000 addressees and 1 000 000 register entries.
#include "DaneBench.h"
#include "baza/Baza.h"
#include "baza/Indeksy.h"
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

// For comparison only: SQLite's quick_check over the same five files, which the start-up check
// replaces with a walk over every b-tree because the register file alone costs about 250 ms.
void BM_QuickCheckPorownawczo(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        baza::Polaczenie p("bench");
        otworz(p, stan);
        stan.ResumeTiming();
        for (const baza::IndeksStartowy& i : baza::indeksyStartowe()) {
            QSqlQuery q(p.db());
            if (!q.exec(QString("PRAGMA %1.quick_check").arg(baza::nazwaTabeli(i.tabela))) ||
                !q.next() || q.value(0).toString() != "ok")
                stan.SkipWithError("quick_check failed");
        }
    }
}
BENCHMARK(BM_QuickCheckPorownawczo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
}
