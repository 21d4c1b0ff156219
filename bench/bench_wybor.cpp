// Velkora's selection on the large data set: a group of 50 000 addressees into the shared list
// with one made current, and an addressee search over all 100 000 addressees.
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

velkora::TfMain& okno()
{
    static velkora::TfMain* o = [] {
        auto* w = new velkora::TfMain;
        w->show();
        w->GrupyAdresatow->setCurrentIndex(w->GrupyAdresatow->findText(kDuzaGrupa));
        return w;
    }();
    return *o;
}

// What choosing the group in GrupyAdresatow does: list lines, header, the newest addressee's
// card and index.id.
void BM_ZmianaGrupy50000(benchmark::State& stan)
{
    velkora::TfMain& o = okno();
    for (auto _ : stan)
        o.GrupyAdresatowChange();
    if (o.Lista_adresatow->count() != kWDuzejGrupie)
        stan.SkipWithError("the group does not hold 50 000 addressees");
}
BENCHMARK(BM_ZmianaGrupy50000)->Unit(benchmark::kMillisecond);

// The same group's lines alone, without the window.
void BM_LinieGrupy50000(benchmark::State& stan)
{
    velkora::TfMain& o = okno();
    for (auto _ : stan)
        benchmark::DoNotOptimize(
            ui::listaGrupy(o.polaczenie().db(), o.stan().grupa, ui::TrybLinii::Nazwa));
}
BENCHMARK(BM_LinieGrupy50000)->Unit(benchmark::kMillisecond);

// A surname of the large set searched over all groups (a few thousand rows, a Polish letter in
// the pattern) and one that finds nothing.
void BM_SzukanieWszedzie(benchmark::State& stan, const char* wzorzec)
{
    velkora::TfMain& o = okno();
    const baza::Zapytanie z = velkora::zapytanieAdresatow(o.polaczenie().db(), QString::fromUtf8(wzorzec));
    qsizetype wierszy = 0;
    for (auto _ : stan)
        wierszy = velkora::szukaj(o.polaczenie().db(), z).size();
    stan.counters["wierszy"] = double(wierszy);
}
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nazwisko, "KOZŁOWSKI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzukanieWszedzie, nic, "NIKT TAKI")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen, with settings and locks in a folder of their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", (dom.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (dom.path() + "/run").toUtf8());
    QApplication app(argc, argv);
    return bench::uruchomNaDanychDuzych(argc, argv, kKatalog, powiekszGrupe);
}
