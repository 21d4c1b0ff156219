// Vivurid on the large data set (1 000 000 register entries): the first screen of the list,
// its count, a phrase search, a jump to the last row, a listing of 10 000 entries as PDF, and the
// whole list written as a CSV file. Each on the SQLite files and on the server.
#include "DaneBench.h"
#include "EksportPrzesylek.h"
#include "ModelPrzesylek.h"
#include "Zestawienie.h"
#include "baza/Baza.h"
#include "raport/Eksport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_VIVURID);

// The rows a maximised window shows.
constexpr int kEkran = 40;

// One per engine, opened at its first use. Closed by main before Qt's list of connections goes
// at exit (a static closed after it crashed).
std::unique_ptr<baza::Polaczenie> g_polaczenie[2];

// The engine's connection; nullptr (and the benchmark skipped) when it cannot be had.
baza::Polaczenie* polaczenie(benchmark::State& stan, bench::Silnik s)
{
    if (!bench::wybierzSilnik(stan, kKatalog, s))
        return nullptr;
    std::unique_ptr<baza::Polaczenie>& p = g_polaczenie[int(s)];
    if (!p)
        p = std::make_unique<baza::Polaczenie>(QString("bench_vivurid_%1").arg(int(s)));
    if (!p->otwarte() &&
        !p->otworz({baza::Tabela::Nadawca, baza::Tabela::Adresat, baza::Tabela::Vederov})) {
        stan.SkipWithError("no connection");
        return nullptr;
    }
    return p.get();
}

// The first screen: the model's first page (read before the count) and its rows shown.
void pierwszyEkran(vivurid::ModelPrzesylek& m, benchmark::State& stan)
{
    for (int w = 0; w < kEkran; ++w)
        if (!m.przesylka(w))
            stan.SkipWithError("row missing");
}

// The list opened with no filter, up to the first screen (the count follows it).
void BM_PierwszyEkran(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    for (auto _ : stan) {
        vivurid::ModelPrzesylek m(p->db());
        if (!m.otworz({}))
            stan.SkipWithError("loading failed");
        pierwszyEkran(m, stan);
    }
}

// "Znaleziono przesyłek: N" alone, with no filter.
void BM_Liczba(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    for (auto _ : stan) {
        QSqlQuery q(p->db());
        const baza::Zapytanie z = vivurid::liczbaPrzesylek(p->db(), {});
        if (!q.prepare(z.sql) || !q.exec() || !q.next())
            stan.SkipWithError("count failed");
        benchmark::DoNotOptimize(q.value(0).toLongLong());
    }
}

// A phrase ".. wszędzie": the first screen of matches (argument 0), or that and the count that
// follows it (argument 1).
void BM_FrazaWszedzie(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    vivurid::Filtry f;
    f.fraza = QStringLiteral("KRAKÓW");
    for (auto _ : stan) {
        vivurid::ModelPrzesylek m(p->db());
        if (!m.otworz(f))
            stan.SkipWithError("loading failed");
        pierwszyEkran(m, stan);
        if (stan.range(0) == 1 && !m.policz())
            stan.SkipWithError("count failed");
    }
}

// End pressed in the grid: the last row after the first screen.
void BM_OstatniWiersz(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    for (auto _ : stan) {
        stan.PauseTiming();
        vivurid::ModelPrzesylek m(p->db());
        const auto n = m.wczytaj({});
        m.przesylka(0);
        if (!n)
            stan.SkipWithError("loading failed");
        stan.ResumeTiming();
        for (int w = int(*n) - kEkran; w < int(*n); ++w)
            if (!m.przesylka(w))
                stan.SkipWithError("row missing");
    }
}

// A listing of the newest 10 000 entries written as PDF.
void BM_Zestawienie10000(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    std::vector<vivurid::Przesylka> wiersze;
    QSqlQuery q(p->db());
    const baza::Zapytanie z = vivurid::stronaPrzesylek(p->db(), {}, 10000);
    q.prepare(z.sql);
    for (const QVariant& v : z.wartosci)
        q.addBindValue(v);
    if (q.exec())
        while (q.next())
            wiersze.push_back(vivurid::przesylkaZWiersza(q.record()));
    if (wiersze.size() != 10000) {
        stan.SkipWithError("reading failed");
        return;
    }
    const QString plik = QDir(kKatalog).filePath("zestawienie.pdf");
    for (auto _ : stan) {
        const raport::Raport r = vivurid::zestawienie({}, wiersze);
        if (!raport::zapiszPdf(r, plik).udany)
            stan.SkipWithError("PDF failed");
        stan.counters["strony"] = double(r.strony.size());
    }
}

// The whole list (1 000 000 entries) as a CSV file for a spreadsheet.
void BM_EksportCsv(benchmark::State& stan, bench::Silnik s)
{
    baza::Polaczenie* p = polaczenie(stan, s);
    if (!p)
        return;
    const QString plik = QDir(kKatalog).filePath("przesylki.csv");
    for (auto _ : stan)
        if (const QString b = vivurid::eksportujPrzesylki(p->db(), {}, plik);
            !b.isEmpty())
            stan.SkipWithError(b.toStdString().c_str());
    stan.counters["MB"] = double(QFileInfo(plik).size()) / 1e6;
}

BENCHMARK_NA_OBU_SILNIKACH(BM_PierwszyEkran, ->Unit(benchmark::kMillisecond));
BENCHMARK_NA_OBU_SILNIKACH(BM_Liczba, ->Unit(benchmark::kMillisecond)->Iterations(10));
BENCHMARK_NA_OBU_SILNIKACH(BM_FrazaWszedzie,
                           ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5));
BENCHMARK_NA_OBU_SILNIKACH(BM_OstatniWiersz, ->Unit(benchmark::kMillisecond)->Iterations(20));
BENCHMARK_NA_OBU_SILNIKACH(BM_Zestawienie10000, ->Unit(benchmark::kMillisecond)->Iterations(2));
BENCHMARK_NA_OBU_SILNIKACH(BM_EksportCsv, ->Unit(benchmark::kMillisecond)->Iterations(1));

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int kod = bench::uruchomNaObuSilnikach(argc, argv, kKatalog);
    for (auto& p : g_polaczenie)
        p.reset();
    return kod;
}
