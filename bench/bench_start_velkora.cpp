// Velkora from process start until its main window is shown, on the large demo data set, on the
// SQLite files and on the server.
#include "DaneBench.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_VELKORA);

void BM_StartVelkory(benchmark::State& stan, bench::Silnik s)
{
    if (!bench::wybierzSilnik(stan, kKatalog, s))
        return;
    const QString katalog = core::katalogDanych();
    // Own settings and lock folders, so a Velkora running on this machine does not interfere.
    QTemporaryDir dom;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("UVEK_KOMUNIKATY", "konsola");
    env.insert("VELKORA_ZAKONCZ_PO_STARCIE", "1");
    env.insert("XDG_CONFIG_HOME", dom.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", dom.path() + "/run");
    for (auto _ : stan) {
        QProcess velkora;
        velkora.setProcessEnvironment(env);
        velkora.start(QStringLiteral(PROGRAM_VELKORA), {"--data-dir", katalog});
        if (!velkora.waitForFinished(30000) || velkora.exitStatus() != QProcess::NormalExit ||
            velkora.exitCode() != 0) {
            stan.SkipWithError(velkora.readAllStandardError().constData());
            break;
        }
    }
}
BENCHMARK_NA_OBU_SILNIKACH(BM_StartVelkory,
                           ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10));

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::uruchomNaObuSilnikach(argc, argv, kKatalog);
}
