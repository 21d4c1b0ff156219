// The CSV import: 100 000 addressees from one file into a new group, checked row by row and
// written in one transaction.
#include "baza/Baza.h"
#include "baza/Schemat.h"
#include "core/KatalogDanych.h"
#include "csv/ImportCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Rows written to the file, and also the count each import must report as added, so the check
// after the import fails when any row is refused or lost.
constexpr int kWierszy = 100000;

// Writes the header and kWierszy semicolon-separated rows into adresaci.csv in katalog and returns
// its path, or an empty string when the file cannot be opened for writing.
QString plikCsv(const QDir& katalog)
{
    const QString sciezka = katalog.filePath("adresaci.csv");
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray dane = "\xEF\xBB\xBF"
                      "Firma;Imie;Nazwisko;Ulica;Nr_posesji;Kod_pocztowy;Miasto;NIP;Rachunek\r\n";
    // Each row varies its numbers with i: for i = 1234 the house number is 1234 % 200 = 34 and the
    // postcode is 10 + 64 = 74 and 100 + 334 = 434, giving 74-434; the first field is quoted
    // because it holds a semicolon.
    for (int i = 0; i < kWierszy; ++i)
        dane += QStringLiteral("\"Zakład nr %1; Łódź\";Jan;Kowalski %1;ul. Długa;%2;%3-%4;Łódź;"
                               "526-000-12-46;61 1090 1014 0000 0712 1981 2874\r\n")
                    .arg(i)
                    .arg(i % 200)
                    .arg(10 + i % 90)
                    .arg(100 + i % 900)
                    .toUtf8();
    f.write(dane);
    return sciezka;
}

void BM_Import100000(benchmark::State& stan)
{
    QTemporaryDir tmp;
    QDir katalog(tmp.path());
    katalog.mkpath("Bazy");
    // The data directory is set from a --data-dir argument naming the temporary folder before the
    // connection below is made.
    core::ustalKatalogDanych({QStringLiteral("--data-dir"), tmp.path()});
    const QString plik = plikCsv(katalog);
    baza::Polaczenie polaczenie("bench_csv");
    if (plik.isEmpty() || !polaczenie.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy})) {
        stan.SkipWithError("set-up failed");
        return;
    }
    int n = 0;
    for (auto _ : stan) {
        QFile f(plik);
        f.open(QIODevice::ReadOnly);
        const auto w = velkora::csv::importuj(polaczenie.db(), f, {},
                                              {0, QStringLiteral("Grupa %1").arg(++n)}, true);
        if (!w.odmowa.isEmpty() || w.dodane != kWierszy)
            stan.SkipWithError("import failed");
    }
    stan.counters["wierszy"] = kWierszy;
}

BENCHMARK(BM_Import100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
