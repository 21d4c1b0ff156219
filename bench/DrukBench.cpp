// Form printing: one postal form, envelope or bank slip page built and written as PDF, and the
// serial run of a 1 000-addressee group through the window-less print mode.
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/KatalogDanych.h"
#include "core/Ustawienia.h"
#include "printing/DrukWsadowy.h"
#include "printing/UkladOgolny.h"
#include "printing/ZusRaport.h"
#include "raport/Eksport.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_DRUK);
constexpr int kAdresaci = 1000;

// Sample print data for form number druk: fixed geometry, sender and addressee cards, amount and
// title; callers change only the form number.
velkora::druk::DaneWydruku dane(int druk)
{
    velkora::druk::DaneWydruku d;
    d.druk = druk;
    d.geometria = {"20", "-10", "1480", "1050"};
    d.kartaNadawcy = {"Małgorzata Wąsowska",
                      "Biuro Rachunkowe Bilans Sp. z o.o.",
                      "ul. Świętokrzyska 14 / 5",
                      "00-950 Warszawa",
                      "mazowieckie",
                      "PKO Bank Polski S.A.",
                      "47 1020 1026 9378 6579 7543 2319",
                      "22 621 45 87",
                      "Polska",
                      "525-526-01-81",
                      ""};
    d.kartaAdresata = {"Łukasz Wiśniewski",
                       "Zakład Usług Remontowych Jaźwiński",
                       "ul. Piotrkowska 120",
                       "90-113 Łódź",
                       "łódzkie",
                       "",
                       "",
                       "42 633 10 20",
                       "",
                       "",
                       ""};
    d.kwota = "1234,56";
    d.tytul = "Faktura VAT nr FV/12/2024";
    return d;
}

// The report built and written to PDF in memory once per iteration; stron pages each time.
template <typename Budowa> void doPdf(benchmark::State& stan, Budowa budowa, int stron = 1)
{
    // Each iteration uses a fresh in-memory buffer, so PDF bytes never accumulate; DoNotOptimize
    // on the size keeps the write from being discarded.
    for (auto _ : stan) {
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        if (!raport::zapiszPdf(budowa(), bufor, "bench").udany)
            stan.SkipWithError("PDF failed");
        benchmark::DoNotOptimize(bufor.size());
    }
    // kIsRate divides by elapsed time: 100 iterations of a three-page report taking 0.5 s give 600
    // pages per second.
    stan.counters["stron/s"] =
        benchmark::Counter(double(stan.iterations()) * stron, benchmark::Counter::kIsRate);
}

void strona(benchmark::State& stan, const velkora::druk::DaneWydruku& d)
{
    // The lambda captures d by reference and builds the report again inside each iteration, so
    // building counts toward the time.
    doPdf(stan, [&] { return velkora::druk::raportOgolny(d); });
}

void BM_PrzekazDoPdf(benchmark::State& stan)
{
    strona(stan, dane(8));
}
BENCHMARK(BM_PrzekazDoPdf)->Unit(benchmark::kMillisecond);

void BM_KopertaDoPdf(benchmark::State& stan)
{
    strona(stan, dane(16));
}
BENCHMARK(BM_KopertaDoPdf)->Unit(benchmark::kMillisecond);

// A dated bank slip with all four parts: printed onto the slip (form 1) or drawn in full (22).
velkora::druk::DaneWydruku przelew(int druk)
{
    velkora::druk::DaneWydruku d = dane(druk);
    // The first six options are switched on and a date is added.
    for (int opcja = 0; opcja < 6; ++opcja)
        d.opcje[opcja] = true;
    d.data = "14.03.2024";
    return d;
}

void BM_PrzelewCzteroczesciowyDoPdf(benchmark::State& stan)
{
    strona(stan, przelew(1));
}
BENCHMARK(BM_PrzelewCzteroczesciowyDoPdf)->Unit(benchmark::kMillisecond);

void BM_PrzelewRysowanyDoPdf(benchmark::State& stan)
{
    strona(stan, przelew(22));
}
BENCHMARK(BM_PrzelewRysowanyDoPdf)->Unit(benchmark::kMillisecond);

// A ZUS print with all three funds ticked, drawn in full (form 24): three pages in one PDF.
void BM_ZusTrzyFunduszeDoPdf(benchmark::State& stan)
{
    velkora::druk::DaneWydruku w = dane(24);
    velkora::druk::DaneZus z;
    z.nazwa = "BIURO RACHUNKOWE BILANS";
    z.identyfikator = "5255260181";
    z.nip = "5255260181";
    z.rok = "2024", z.miesiac = "02";
    const char* konta[] = {"83101010230000261395100000", "78101010230000261395200000",
                           "73101010230000261395300000"};
    for (int f = 0; f < velkora::druk::kFunduszeZus; ++f) {
        // Amounts rise with the fund: 800,45, 900,45 and 1000,45 for f = 0, 1 and 2.
        z.wplaty[size_t(f)].kwota = QStringLiteral("%1,45").arg(800 + 100 * f);
        z.wplaty[size_t(f)].konto = konta[f];
        z.wplaty[size_t(f)].tylkoCyfry = false;
    }
    doPdf(
        stan, [&] { return velkora::druk::raportZus(z, w); }, velkora::druk::kFunduszeZus);
}
BENCHMARK(BM_ZusTrzyFunduszeDoPdf)->Unit(benchmark::kMillisecond);

void BM_SamUklad(benchmark::State& stan)
{
    const velkora::druk::DaneWydruku d = dane(8);
    // Only the layout step runs here, with no PDF writing, so its cost can be set against
    // BM_PrzekazDoPdf.
    for (auto _ : stan)
        benchmark::DoNotOptimize(velkora::druk::ulozStrone(d));
    stan.counters["stron/s"] =
        benchmark::Counter(double(stan.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SamUklad)->Unit(benchmark::kMicrosecond);

// One group of 1 000 addressees with a sender, written once.
qint64 przygotujGrupe()
{
    // The data folder is wiped first, so every preparation starts from an empty data directory.
    QDir(kKatalog).removeRecursively();
    QDir().mkpath(kKatalog);
    core::ustawKatalogDanych(kKatalog);
    baza::Polaczenie p("bench_druk");
    // 0 also serves as the failure value, which seria checks before any iteration.
    if (!p.otworz())
        return 0;
    const velkora::druk::DaneWydruku d = dane(8);
    core::RekordAdresowy n;
    n.Imie = "Małgorzata", n.Nazwisko = "Wąsowska", n.Firma = "Biuro Rachunkowe Bilans";
    n.Ulica = "ul. Świętokrzyska", n.Nr_posesji = "14", n.Kod_pocztowy = "00-950";
    n.Miasto = "Warszawa";
    baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n);
    const qint64 grupa = *baza::dodajGrupe(p.db(), "PŁATNICY");
    // All 1 000 inserts share one transaction, committed by zatwierdz.
    baza::Transakcja t(p.db());
    for (int i = 0; i < kAdresaci; ++i) {
        core::RekordAdresowy a;
        a.Grupa = grupa, a.Imie = "Łukasz", a.Nazwisko = QString("Wiśniewski %1").arg(i);
        a.Firma = "Zakład Usług Remontowych", a.Ulica = "ul. Piotrkowska";
        a.Nr_posesji = QString::number(i + 1), a.Kod_pocztowy = "90-113", a.Miasto = "Łódź";
        baza::dodajRekord(p.db(), baza::Tabela::Adresat, a);
    }
    t.zatwierdz();
    return grupa;
}

void seria(benchmark::State& stan, bool jedenPlik)
{
    // The static is initialised on the first call only, so both serial benchmarks share one group,
    // and a failed preparation skips both.
    static const qint64 grupa = przygotujGrupe();
    if (grupa == 0) {
        stan.SkipWithError("no data");
        return;
    }
    const QString pdf = kKatalog + "/pdf";
    for (auto _ : stan) {
        stan.PauseTiming();
        // Removing the previous iteration's PDF folder is kept out of the timing.
        QDir(pdf).removeRecursively();
        stan.ResumeTiming();
        QStringList a = {"Velkora",  "--data-dir", kKatalog,  "--print-form",         "8",
                         "--sender", "1",          "--group", QString::number(grupa), "--amount",
                         "99,90"};
        // With --pdf every job goes into one file; otherwise VELKORA_PDF_DIR names the folder for
        // one file per job, and it is unset after each run so that the next benchmark finds it
        // cleared.
        if (jedenPlik)
            a << "--pdf" << kKatalog + "/seria.pdf";
        else
            qputenv("VELKORA_PDF_DIR", pdf.toUtf8());
        QString wyjscie, bledy;
        QTextStream w(&wyjscie), b(&bledy);
        // The argument list starts with the program name; output and errors are collected in the
        // two strings, and a non-zero result skips the benchmark with the collected errors.
        if (velkora::druk::drukujWsadowo(a, w, b) != 0)
            stan.SkipWithError(qPrintable(bledy));
        qunsetenv("VELKORA_PDF_DIR");
    }
    // Counts one page per addressee: a single 20 s iteration gives 50 pages per second.
    stan.counters["stron/s"] =
        benchmark::Counter(double(stan.iterations()) * kAdresaci, benchmark::Counter::kIsRate);
}

// 1 000 jobs into the PDF folder, one file each, as a serial run prints them.
void BM_Seria1000PlikowPdf(benchmark::State& stan)
{
    seria(stan, false);
}
BENCHMARK(BM_Seria1000PlikowPdf)->Unit(benchmark::kSecond)->Iterations(1);

// The same run into one 1 000-page file.
void BM_Seria1000StronJedenPdf(benchmark::State& stan)
{
    seria(stan, true);
}
BENCHMARK(BM_Seria1000StronJedenPdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is created, so the program runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::nazwijProgram("Velkora");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
