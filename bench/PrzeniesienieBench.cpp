// Moving the large data set (100 000 addressees, 1 000 000 register entries) onto a server and
// back: each iteration times --to-server (the benchmark's time) and --from-server (a counter),
// then empties the server for the next one. The server is an empty database made with the
// Polish ICU locale, named by VELKORA_BENCH_SERWER (a libpq connection string), for example on
// the tests' own server: scripts/postgres_testowy.sh start FILE.
#include "DaneBench.h"
#include "baza/Przeniesienie.h"
#include "baza/Schemat.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_PRZENIESIENIE);

bool oproznijSerwer(const QString& polaczenie)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "oproznianie");
        db.setConnectOptions(polaczenie);
        ok = db.open();
        for (baza::Tabela t : baza::wszystkieTabele())
            ok = ok && QSqlQuery(db).exec("DROP TABLE IF EXISTS " + baza::nazwaTabeli(t));
    }
    QSqlDatabase::removeDatabase("oproznianie");
    return ok;
}

void BM_NaSerwerIZPowrotem(benchmark::State& stan)
{
    const QString polaczenie = qEnvironmentVariable("VELKORA_BENCH_SERWER");
    if (polaczenie.isEmpty()) {
        stan.SkipWithError("VELKORA_BENCH_SERWER names no server");
        return;
    }
    // The reason outlives the run: the reporter reads it afterwards.
    static std::string blad;
    using Zegar = std::chrono::steady_clock;
    double zSerwera = 0;
    for (auto _ : stan) {
        const auto t0 = Zegar::now();
        const baza::WynikPrzeniesienia na = baza::przeniesNaSerwer(polaczenie);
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
        if (!oproznijSerwer(polaczenie) ||
            !QDir(core::sciezkaDanych(na.folder)).removeRecursively()) {
            stan.SkipWithError("the server or the folder set aside could not be emptied");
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
