// Serial labels at scale: 24 000 addressees of one group on 3 x 8 sheets (1 000 pages) into one
// PDF through the window-less mode. Peak memory: run under /usr/bin/time -v and read "Maximum
// resident set size"; --benchmark_filter=BM_Etykiety/1000 prints 1 000 to compare flatness.
#include "EtykietyWsadowe.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/KatalogDanych.h"
#include "core/Ustawienia.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_ETYKIETY);

// A group of `ile` addressees in a fresh data directory; its ID, 0 on failure.
qint64 przygotujGrupe(int ile)
{
    const QString katalog = kKatalog + QString("/%1").arg(ile);
    QDir(katalog).removeRecursively();
    QDir().mkpath(katalog + "/Bazy");
    core::ustawKatalogDanych(katalog);
    baza::Polaczenie p("bench_etykiety");
    if (!p.otworz())
        return 0;
    const qint64 grupa = *baza::dodajGrupe(p.db(), "KORESPONDENCJA");
    baza::Transakcja t(p.db());
    for (int i = 0; i < ile; ++i) {
        core::RekordAdresowy a;
        a.Grupa = grupa, a.Imie = "Łukasz", a.Nazwisko = QString("Wiśniewski %1").arg(i);
        a.Firma = i % 3 ? "" : "Zakład Usług Remontowych Jaźwiński i Wspólnicy Spółka Jawna";
        a.Ulica = "ul. Piotrkowska", a.Nr_posesji = QString::number(i % 300 + 1),
        a.Nr_lokalu = QString::number(i % 40 + 1), a.Kod_pocztowy = "90-113",
        a.Miasto = "Łódź";
        baza::dodajRekord(p.db(), baza::Tabela::Adresat, a);
    }
    t.zatwierdz();
    return grupa;
}

void BM_Etykiety(benchmark::State& stan)
{
    const int ile = int(stan.range(0));
    const qint64 grupa = przygotujGrupe(ile);
    if (grupa == 0) {
        stan.SkipWithError("no data");
        return;
    }
    const QString katalog = kKatalog + QString("/%1").arg(ile);
    for (auto _ : stan) {
        const QStringList a = {"Lamivet", "--data-dir", katalog, "--print-labels", "--sheet",
                               "A4 3x8  70,00 x 37,00 mm", "--group", QString::number(grupa),
                               "--pdf", katalog + "/etykiety.pdf"};
        QString wyjscie, bledy;
        QTextStream w(&wyjscie), b(&bledy);
        if (lamivet::wsadowo::drukujWsadowo(a, w, b) != 0)
            stan.SkipWithError(qPrintable(bledy));
    }
    stan.counters["etykiet/s"] =
        benchmark::Counter(double(stan.iterations()) * ile, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Etykiety)->Arg(24000)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::nazwijProgram("Lamivet");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
