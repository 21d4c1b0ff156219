// The dispatch book's files: a book of 10 000 rows saved and loaded, and 1 000 addressees added
// one by one to a book of 10 000 (or 20 000) rows with the working copy's autosave, in the plain
// code and through the panel with its grid; the printed book of 1 000 rows (100 pages) laid out
// and written as one PDF. Goals: save and load each under 50 ms, an add under 5 ms on average,
// not growing with the book; the printed book under 1 s.
#include "core/KatalogDanych.h"
#include "dispatch/KopieRobocze.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/SasiedztwoKsiazki.h"
#include "dispatch/UkladKsiazki.h"
#include "raport/Eksport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace velkora::ksiazka;

namespace {

AdresatKsiazki adresat(int i)
{
    return {{QString::fromUtf8("Małgorzata Wąsowska %1").arg(i),
             QString::fromUtf8("Biuro Rachunkowe Bilans Sp. z o.o."),
             QString::fromUtf8("ul. Świętokrzyska 14 / 5"), QStringLiteral("00-950 Warszawa")},
            1000 + i};
}

Ksiazka ksiazka(int n)
{
    Ksiazka k;
    for (int i = 0; i < n; ++i) {
        Wiersz w = wierszAdresata(adresat(i), QStringLiteral("120,00"), QStringLiteral("0,00"));
        w[kUwagi] = QStringLiteral("ZPO");
        w[kNrNadawczy] = QStringLiteral("%1").arg(i, 5, 10, QChar('0'));
        w[kOplata] = QStringLiteral("6,10");
        w[kMasa] = QStringLiteral("0,250");
        k.dodaj(w);
    }
    return k;
}

void BM_ZapisKsiazki(benchmark::State& state)
{
    QTemporaryDir tmp;
    const Ksiazka k = ksiazka(int(state.range(0)));
    const QString plik = tmp.filePath(QStringLiteral("ksiazka.kn"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zapiszKsiazke(plik, k.wiersze()));
}
BENCHMARK(BM_ZapisKsiazki)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OdczytKsiazki(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("ksiazka.kn"));
    zapiszKsiazke(plik, ksiazka(int(state.range(0))).wiersze());
    for (auto _ : state) {
        Ksiazka k;
        dolacz(k, czytajKsiazke(plik).wiersze);
        benchmark::DoNotOptimize(k.liczba());
    }
}
BENCHMARK(BM_OdczytKsiazki)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr int kDodawane = 1000;

// Each iteration: the working copy of n rows loaded, then 1 000 adds, each with its autosave.
void BM_DodawanieZAutozapisem(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + '/';
    const Ksiazka poczatkowa = ksiazka(int(state.range(0)));
    KopieRobocze kopie(folder);
    Ksiazka k; // freed outside the measured part: the adds are measured, not the teardown
    for (auto _ : state) {
        state.PauseTiming();
        k = Ksiazka();
        zapiszKsiazke(kopie.sciezka(1), poczatkowa.wiersze());
        kopie = KopieRobocze(folder);
        kopie.wczytaj(k, 1);
        state.ResumeTiming();
        for (int i = 0; i < kDodawane; ++i) {
            QString wartosc = QStringLiteral("10"), pobranie = QStringLiteral("0");
            DodajDoKsiazkiNadawczej(k, adresat(i), wartosc, pobranie);
            kopie.poDodaniu(k);
        }
    }
    state.counters["na_dodanie"] =
        benchmark::Counter(double(kDodawane) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DodawanieZAutozapisem)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

struct Sasiedztwo : SasiedztwoKsiazki {
    int i = 0;
    AdresatKsiazki biezacyAdresat() const override { return adresat(i); }
    void WczytajDaneAdresatazSG(qint64) override {}
};

// The same through the panel: the grid grows by one row per add.
void BM_DodawanieWPanelu(benchmark::State& state)
{
    QTemporaryDir tmp;
    core::ustawKatalogDanych(tmp.path());
    QDir().mkpath(tmp.filePath(QStringLiteral("Nadawcze")));
    const Ksiazka poczatkowa = ksiazka(int(state.range(0)));
    Sasiedztwo s;
    std::unique_ptr<PanelKsiazki> panel;
    for (auto _ : state) {
        state.PauseTiming();
        panel.reset();
        zapiszKsiazke(tmp.filePath(QStringLiteral("Nadawcze/standard.kn")), poczatkowa.wiersze());
        panel = std::make_unique<PanelKsiazki>(s);
        panel->resize(900, 400);
        panel->start();
        state.ResumeTiming();
        for (int i = 0; i < kDodawane; ++i) {
            s.i = i;
            panel->DodajDoKsiazkiNadawczej();
        }
    }
    state.counters["na_dodanie"] =
        benchmark::Counter(double(kDodawane) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DodawanieWPanelu)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Both copies on every sheet, so each page carries its full load of text.
void BM_DrukKsiazkiDoPdf(benchmark::State& state)
{
    QTemporaryDir tmp;
    const Ksiazka k = ksiazka(int(state.range(0)));
    UstawieniaWydrukuKsiazki u;
    u.kartaNadawcy = {QString::fromUtf8("Jan Kowalski"), QString::fromUtf8("Biuro Bilans"),
                      QString::fromUtf8("ul. Długa 5"), QStringLiteral("00-950 Warszawa")};
    u.dwieKopie = true;
    u.data = QStringLiteral("Data: 05.03.2024");
    const QString plik = tmp.filePath(QStringLiteral("ksiazka.pdf"));
    for (auto _ : state) {
        const raport::Raport r = raportKsiazki(k.wiersze(), u, QStringLiteral("Velkora"));
        if (!raport::zapiszPdf(r, plik).udany)
            state.SkipWithError("PDF not written");
    }
    state.counters["strony"] = double(liczbaStron(k.liczba()));
}
BENCHMARK(BM_DrukKsiazkiDoPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
