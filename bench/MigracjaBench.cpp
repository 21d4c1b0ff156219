// Migration of an old-format data directory with 100 000 addressees and 1 000 000 register
// entries (goal: under 20 s). The Paradox files take minutes to write with pxlib, so they are
// written once into the build folder and copied for each run. MIGRACJA_BENCH_MALE=1 uses a
// tenth of the size (its own folder).
#include "Migracja.h"
#include "StareBazyPx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool male()
{
    return qEnvironmentVariableIntValue("MIGRACJA_BENCH_MALE") == 1;
}

QString katalogDanych()
{
    return QStringLiteral(KATALOG_BENCH_MIGRACJA) + (male() ? "_male" : "");
}

// The prepared data: written once, marked finished by the file "gotowe".
bool przygotuj(const QString& katalog)
{
    if (QFile::exists(katalog + "/gotowe"))
        return true;
    std::fprintf(stderr, "preparing %s (pxlib writes about 190 us a record) ...\n",
                 qPrintable(katalog));
    QDir(katalog).removeRecursively();
    QString blad;
    const int dzielnik = male() ? 10 : 1;
    if (!demo::zapiszStareBazyDemo(katalog, 100000 / dzielnik, 1000000 / dzielnik, &blad)) {
        std::fprintf(stderr, "%s\n", qPrintable(blad));
        return false;
    }
    QFile f(katalog + "/gotowe");
    return f.open(QIODevice::WriteOnly);
}

bool kopiuj(const QString& z, const QString& dokad)
{
    QDir().mkpath(dokad);
    for (const QString& n : QDir(z).entryList(QDir::Files))
        if (!QFile::copy(z + "/" + n, dokad + "/" + n))
            return false;
    return true;
}

void BM_Migracja(benchmark::State& stan)
{
    qint64 kroki = 0, rekordy = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir tmp(katalogDanych() + "_praca_XXXXXX");
        if (!kopiuj(katalogDanych() + "/Bazy", tmp.path() + "/Bazy")) {
            stan.SkipWithError("copying the prepared data failed");
            break;
        }
        migracja::OpcjeMigracji o;
        // What the progress window gets: counted, so a run that never reports shows.
        o.postep = [&](baza::Tabela, qint64, qint64) { ++kroki; };
        stan.ResumeTiming();
        const migracja::WynikMigracji w = migracja::przenies(tmp.path(), o);
        stan.PauseTiming();
        if (!w.ok) {
            stan.SkipWithError(qPrintable(w.blad));
            break;
        }
        rekordy = 0;
        for (const migracja::WynikTabeli& t : w.tabele)
            rekordy += t.rekordy;
        stan.ResumeTiming();
    }
    stan.counters["rekordy"] = double(rekordy);
    stan.counters["kroki_postepu"] = benchmark::Counter(double(kroki), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Migracja)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The reader stands beside the programs in build/bin, not beside this benchmark.
    qputenv("VELKORA_CZYTNIK_MIGRACJI", CZYTNIK_MIGRACJI);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !przygotuj(katalogDanych()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
