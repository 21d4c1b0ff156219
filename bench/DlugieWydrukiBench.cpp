// Long printouts as whole processes, with the peak memory of each (maximum resident set, from
// the kernel's account of the child): the printed dispatch book of 200 000 rows, Vivurid's
// listing of 1 000 000 entries, Lamivet's 24 000 labels to a printer (a CUPS queue of the
// tests' own scheduler whose device is /dev/null), and Vivurid's window from process start to
// its first screen. All on the large data set.
#include "DaneBench.h"
#include "dispatch/Ksiazka.h"
#include "core/PlikTekstowy.h"
#include "dispatch/LiniaKn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// The current process environment, copied into each child's environment before the additions.
extern char** environ;

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_DLUGIE);
const QString kPliki = QStringLiteral(PLIKI_BENCH_DLUGIE);
const QString kSkryptCups = QStringLiteral(SKRYPT_CUPS);
// Queue name passed to the label program with --printer.
const QString kKolejka = QStringLiteral("velkora_zerowa");

// One child run: whether it exited with status 0, its wall time in seconds and its peak resident
// memory in MiB; a default Pomiar marks a spawn or wait failure.
struct Pomiar {
    bool udany = false;
    double sekundy = 0;
    double mib = 0;
};

// The program run to its end with `dodatki` added to the environment.
Pomiar uruchom(const QString& program, const QStringList& argumenty,
               const QStringList& dodatki = {})
{
    // The QByteArrays own the argument bytes and argv only points into them, so napisy must stay
    // alive and unchanged until posix_spawn has returned.
    std::vector<QByteArray> napisy;
    napisy.push_back(program.toLocal8Bit());
    for (const QString& a : argumenty)
        napisy.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& n : napisy)
        argv.push_back(n.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> srodowisko;
    for (char** e = environ; *e; ++e)
        srodowisko.emplace_back(*e);
    // The two fixed settings follow the inherited environment, and dodatki follow them.
    for (const QString& d : QStringList{"QT_QPA_PLATFORM=offscreen", "UVEK_KOMUNIKATY=konsola"} +
                                dodatki)
        srodowisko.push_back(d.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& e : srodowisko)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // The clock starts before the spawn, so process creation and program loading count toward the
    // time.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return {};
    int stan = 0;
    rusage zuzycie{};
    // wait4 blocks until this child ends and fills in its resource usage, which gives the child's
    // peak memory rather than this process's.
    if (wait4(pid, &stan, 0, &zuzycie) != pid)
        return {};
    const std::chrono::duration<double> czas = std::chrono::steady_clock::now() - start;
    // ru_maxrss is in kilobytes on Linux, so 524288 becomes 512 MiB; a child killed by a signal or
    // exiting non-zero counts as failed.
    return {WIFEXITED(stan) && WEXITSTATUS(stan) == 0, czas.count(), zuzycie.ru_maxrss / 1024.0};
}

void zmierz(benchmark::State& stan, const QString& program, const QStringList& argumenty,
            const QStringList& dodatki = {})
{
    // Peak over all iterations, so with several runs the counter reports the largest child.
    double szczyt = 0;
    for (auto _ : stan) {
        const Pomiar p = uruchom(program, argumenty, dodatki);
        if (!p.udany) {
            stan.SkipWithError("the program failed");
            break;
        }
        // The registrations use UseManualTime, so each iteration is charged the child's wall time
        // rather than the loop's own time.
        stan.SetIterationTime(p.sekundy);
        szczyt = std::max(szczyt, p.mib);
    }
    stan.counters["MiB"] = szczyt;
    rusage wlasne{};
    getrusage(RUSAGE_SELF, &wlasne);
    // The child's figure cannot be below this process's own at the start.
    stan.counters["MiB_benchmarku"] = wlasne.ru_maxrss / 1024.0;
}

// A book of `wierszy` rows naming addressees of the large set; written once, line by line: a
// child's peak memory as the kernel reports it includes this process's own at the start.
QString ksiazka(int wierszy)
{
    // For 200000 rows the file is ksiazka_200000.kn; an existing file is reused whatever its
    // contents.
    const QString plik = kPliki + QStringLiteral("/ksiazka_%1.kn").arg(wierszy);
    if (QFile::exists(plik))
        return plik;
    QDir().mkpath(kPliki);
    // QSaveFile replaces plik only on commit, so an interrupted write leaves no partial book for
    // the exists check to reuse.
    QSaveFile wyjscie(plik);
    if (!wyjscie.open(QIODevice::WriteOnly))
        return {};
    for (int i = 0; i < wierszy; ++i) {
        velkora::ksiazka::Wiersz w;
        w[velkora::ksiazka::kLp] = velkora::ksiazka::liczbaPorzadkowa(i + 1);
        w[velkora::ksiazka::kAdresat] =
            QStringLiteral("Zakład Usług Remontowych Jaźwiński i Wspólnicy %1").arg(i);
        w[velkora::ksiazka::kMiasto] = QStringLiteral("90-113 Łódź");
        w[velkora::ksiazka::kWartosc] = QStringLiteral("12,50");
        w[velkora::ksiazka::kNrNadawczy] =
            QStringLiteral("00659007734101%1").arg(i, 6, 10, QChar('0'));
        w[velkora::ksiazka::kOplata] = QStringLiteral("8,70");
        w[velkora::ksiazka::kMasa] = QStringLiteral("0,350");
        // IDs cycle from 1 to 100000: i = 99999 gives 100000 and i = 100000 gives 1 again.
        w[velkora::ksiazka::kId] = QString::number(i % 100000 + 1);
        // Each row becomes one KN line ended with CR LF and encoded to CP1250 before writing.
        wyjscie.write(core::kodujCp1250(velkora::ksiazka::liniaKn(w) + QStringLiteral("\r\n")));
    }
    return wyjscie.commit() ? plik : QString();
}

QString wyjscie(const char* nazwa)
{
    return kPliki + QStringLiteral("/") + QString::fromLatin1(nazwa);
}

void BM_DrukKsiazki(benchmark::State& stan)
{
    const QString plik = ksiazka(int(stan.range(0)));
    if (plik.isEmpty()) {
        stan.SkipWithError("no book");
        return;
    }
    zmierz(stan, QStringLiteral(PROGRAM_VELKORA),
           {"--data-dir", kKatalog, "--print-book", plik, "--sender", "1", "--pdf",
            wyjscie("ksiazka.pdf")});
}
BENCHMARK(BM_DrukKsiazki)->Arg(200000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void BM_ZestawienieWysylek(benchmark::State& stan)
{
    zmierz(stan, QStringLiteral(PROGRAM_VIVURID),
           {"--data-dir", kKatalog, "--listing", "--pdf", wyjscie("zestawienie.pdf")});
}
BENCHMARK(BM_ZestawienieWysylek)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void BM_EtykietyNaDrukarke(benchmark::State& stan)
{
    const QString plik = ksiazka(int(stan.range(0)));
    QFile katalogCups(kPliki + QStringLiteral("/cups-katalog"));
    if (plik.isEmpty() || !katalogCups.open(QIODevice::ReadOnly)) {
        stan.SkipWithError("no book or no CUPS scheduler");
        return;
    }
    // The scheduler script wrote its folder into cups-katalog; the socket inside that folder is
    // handed to the child as CUPS_SERVER.
    const QString gniazdo = QString::fromLocal8Bit(katalogCups.readAll()).trimmed() + "/cups.sock";
    zmierz(stan, QStringLiteral(PROGRAM_LAMIVET),
           {"--data-dir", kKatalog, "--print-labels", "--sheet", "A4 3x8  70,00 x 37,00 mm",
            "--book", plik, "--printer", kKolejka},
           {"CUPS_SERVER=" + gniazdo});
}
BENCHMARK(BM_EtykietyNaDrukarke)->Arg(24000)->Unit(benchmark::kSecond)->UseManualTime()
    ->Iterations(1);

void BM_StartVivurida(benchmark::State& stan)
{
    // A temporary folder holds the child's config and runtime directories and is removed when this
    // function returns.
    QTemporaryDir dom;
    zmierz(stan, QStringLiteral(PROGRAM_VIVURID), {"--data-dir", kKatalog},
           {"VELKORA_ZAKONCZ_PO_STARCIE=1", "XDG_CONFIG_HOME=" + dom.path() + "/config",
            "XDG_RUNTIME_DIR=" + dom.path() + "/run"});
}
BENCHMARK(BM_StartVivurida)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDir().mkpath(kPliki);
    const QString plikCups = kPliki + QStringLiteral("/cups-katalog");
    const QByteArray start = (kSkryptCups + " start " + plikCups).toLocal8Bit();
    // A failed start only prints a warning; the benchmarks still run.
    if (std::system(start.constData()) != 0)
        std::fprintf(stderr, "the CUPS scheduler did not start: the label benchmark is skipped\n");
    const int wynik = bench::uruchomNaDanychDuzych(argc, argv, kKatalog);
    // The scheduler is stopped after all benchmarks, whatever their result.
    const QByteArray stop = (kSkryptCups + " stop " + plikCups).toLocal8Bit();
    std::system(stop.constData());
    return wynik;
}
