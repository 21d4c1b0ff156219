// Velkora's selection on the large data set: a group of 50 000 addressees into the shared list
// with one made current, and an addressee search over all 100 000 addressees; each on the SQLite
// files and on the server.
#include "DaneBench.h"
#include "mainwindow/SzukanieAdresow.h"
#include "mainwindow/uMain.h"
#include "ui/ListaAdresow.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_WYBOR);
const QString kDuzaGrupa = QStringLiteral("GRUPA 001");
constexpr int kWDuzejGrupie = 50000;

// The demo set has 100 groups of 1 000; the first group takes the first 50 000 addressees.
bool powiekszGrupe(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.prepare("UPDATE adresat SET Grupa = (SELECT ID FROM grupy WHERE Nazwa_grupy = ?) "
              "WHERE ID <= ?");
    q.addBindValue(kDuzaGrupa);
    q.addBindValue(kWDuzejGrupie);
    return q.exec() && q.numRowsAffected() == kWDuzejGrupie;
}

// The engine's window, made at its first use; nullptr (and the benchmark skipped) without it.
velkora::TfMain* okno(benchmark::State& stan, bench::Silnik s)
{
    static velkora::TfMain* okna[2] = {};
    if (!bench::wybierzSilnik(stan, kKatalog, s))
        return nullptr;
    velkora::TfMain*& o = okna[int(s)];
    if (!o) {
        o = new velkora::TfMain;
        o->show();
        o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText(kDuzaGrupa));
    }
    return o;
}

// What choosing the group in GrupyAdresatow does: list lines, header, the newest addressee's
// card and index.id.
void BM_ZmianaGrupy50000(benchmark::State& stan, bench::Silnik s)
{
    velkora::TfMain* o = okno(stan, s);
    if (!o)
        return;
    for (auto _ : stan)
        o->GrupyAdresatowChange();
    if (o->Lista_adresatow->count() != kWDuzejGrupie)
        stan.SkipWithError("the group does not hold 50 000 addressees");
}
BENCHMARK_NA_OBU_SILNIKACH(BM_ZmianaGrupy50000, ->Unit(benchmark::kMillisecond));

// The same group's lines alone, without the window.
void BM_LinieGrupy50000(benchmark::State& stan, bench::Silnik s)
{
    velkora::TfMain* o = okno(stan, s);
    if (!o)
        return;
    for (auto _ : stan)
        benchmark::DoNotOptimize(
            ui::listaGrupy(o->polaczenie().db(), o->stan().grupa, ui::TrybLinii::Nazwa));
}
BENCHMARK_NA_OBU_SILNIKACH(BM_LinieGrupy50000, ->Unit(benchmark::kMillisecond));

// A surname of the large set searched over all groups (a few thousand rows, a Polish letter in
// the pattern) and one that finds nothing.
void BM_SzukanieWszedzie(benchmark::State& stan, const char* wzorzec, bench::Silnik s)
{
    velkora::TfMain* o = okno(stan, s);
    if (!o)
        return;
    const baza::Zapytanie z =
        velkora::zapytanieAdresatow(o->polaczenie().db(), QString::fromUtf8(wzorzec));
    qsizetype wierszy = 0;
    for (auto _ : stan)
        wierszy = velkora::szukaj(o->polaczenie().db(), z).size();
    stan.counters["wierszy"] = double(wierszy);
}
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nazwisko/sqlite, "KOZŁOWSKI", bench::Silnik::Pliki)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nazwisko/serwer, "KOZŁOWSKI", bench::Silnik::Serwer)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nic/sqlite, "NIKT TAKI", bench::Silnik::Pliki)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nic/serwer, "NIKT TAKI", bench::Silnik::Serwer)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen, with settings and locks in a folder of their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", (dom.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (dom.path() + "/run").toUtf8());
    QApplication app(argc, argv);
    return bench::uruchomNaObuSilnikach(argc, argv, kKatalog, powiekszGrupe);
}
