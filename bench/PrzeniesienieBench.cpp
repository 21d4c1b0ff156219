// Moving the large data set (100 000 addressees, 1 000 000 register entries) onto a server and
// back: each iteration times --to-server (the benchmark's time) into a fresh database on the
// server VELKORA_BENCH_SERWER names, and --from-server (a counter); then the files written back
// are compared with those set aside, table by table, row for row and counter for counter.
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

// Rows (and counters) in one set of table files that the other lacks, both ways; -1 when they
// could not be read.
qint64 roznice(const QString& folderA, const QString& folderB)
{
    qint64 n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "porownanie");
        db.setDatabaseName(":memory:");
        if (!db.open())
            return -1;
        QSqlQuery q(db);
        for (baza::Tabela t : baza::wszystkieTabele()) {
            const QString tabela = baza::nazwaTabeli(t);
            for (const auto& [folder, nazwa] : {std::pair{folderA, QString("a")}, {folderB, "b"}}) {
                q.prepare(QString("ATTACH DATABASE ? AS %1").arg(nazwa));
                q.addBindValue(QDir(folder).filePath(tabela + ".db"));
                if (!q.exec())
                    return -1;
            }
            for (const QString& zbior : {tabela, QString("sqlite_sequence")})
                for (const char* kierunek : {"a.%1 EXCEPT SELECT * FROM b.%1",
                                             "b.%1 EXCEPT SELECT * FROM a.%1"}) {
                    const QString z = QString::fromLatin1(kierunek).arg(zbior);
                    if (!q.exec("SELECT count(*) FROM (SELECT * FROM " + z + ")") || !q.next())
                        return -1;
                    n += q.value(0).toLongLong();
                }
            q.finish();
            if (!q.exec("DETACH DATABASE a") || !q.exec("DETACH DATABASE b"))
                return -1;
        }
    }
    QSqlDatabase::removeDatabase("porownanie");
    return n;
}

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
        if (roznice(core::sciezkaDanych(na.folder), core::sciezkaDanych("Bazy")) != 0) {
            stan.SkipWithError("the round trip did not give back the same rows and counters");
            break;
        }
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
