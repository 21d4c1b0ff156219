#pragma once
// The large demo data set for benchmarks: written once into a build folder, reused afterwards,
// on the SQLite files and, when VELKORA_BENCH_SERWER names a server, also on that server.
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace benchmark {
class State;
}

namespace bench {

// Which engine a benchmark measures. The same path runs on both in one run, so the two figures
// come from one machine in one state.
enum class Silnik { Pliki, Serwer };

// Makes katalog the data directory, first writing the large set there unless an earlier run
// finished it. dostosuj reshapes fresh data once (on a connection to every table) before the
// set counts as finished. False with the reason on standard error.
bool przygotujDaneDuze(const QString& katalog,
                       const std::function<bool(QSqlDatabase)>& dostosuj = {});

// VELKORA_BENCH_SERWER: the libpq connection string of a server's maintenance database (for
// example the tests' own server: scripts/postgres_testowy.sh start FILE writes it into FILE).
// Benchmarks make their own databases there.
std::optional<QString> serwerBenchmarkow();

// A new empty database nazwa on that server, with the Polish ICU locale an office is told to
// use (an earlier one of the name dropped first): its connection string. Without a server, or
// on failure, std::nullopt with the reason on standard error.
std::optional<QString> nowaBazaNaSerwerze(const QString& nazwa);

// The twin of data directory katalog whose tables are on the server: katalog + "_serwer".
QString katalogNaSerwerze(const QString& katalog);

// Makes the engine's data directory current: katalog, or its twin on the server. False (and
// the benchmark skipped, saying why) when the server set is not there.
bool wybierzSilnik(benchmark::State& stan, const QString& katalog, Silnik s);

// The whole main of a benchmark on the large set, after the caller made its application object.
int uruchomNaDanychDuzych(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj = {});
// The same for benchmarks on both engines: the set is also moved onto the server, when one is
// named, into the twin of katalog.
int uruchomNaObuSilnikach(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj = {});

} // namespace bench

// A benchmark registered for both engines: NAME/sqlite and NAME/serwer, with the same settings.
#define BENCHMARK_NA_OBU_SILNIKACH(fn, ...)                                                        \
    BENCHMARK_CAPTURE(fn, sqlite, bench::Silnik::Pliki) __VA_ARGS__;                               \
    BENCHMARK_CAPTURE(fn, serwer, bench::Silnik::Serwer) __VA_ARGS__
