// Serial labels at scale: 24 000 addressees of one group on 3 x 8 sheets (1 000 pages) into one
// PDF through the window-less mode. Peak memory: run under /usr/bin/time -v and read "Maximum
// resident set size"; --benchmark_filter=BM_Etykiety/1000 prints 1 000 to compare flatness.
// The serial run goes on the SQLite files and on the server (VELKORA_BENCH_SERWER).
#include "DaneBench.h"
#include "EtykietyWsadowe.h"
#include "baza/UstawienieSerwera.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/KatalogDanych.h"
#include "core/Ustawienia.h"
#include "LinieEtykiety.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "raport/Eksport.h"
#include "raport/Renderer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kKatalog = QStringLiteral(KATALOG_BENCH_ETYKIETY);

// Each group size has its own folder: 24000 gives kKatalog/24000, and on the server
// kKatalog/24000_serwer.
QString katalogGrupy(int ile, bench::Silnik s)
{
    const QString k = kKatalog + QString("/%1").arg(ile);
    return s == bench::Silnik::Pliki ? k : bench::katalogNaSerwerze(k);
}

// A group of `ile` addressees in a fresh data directory (its tables in a fresh database on the
// server); its ID, 0 on failure.
qint64 przygotujGrupe(int ile, bench::Silnik s)
{
    // The folder is rebuilt from nothing with its Bazy and Config subfolders, and made current
    // before any connection is opened.
    const QString katalog = katalogGrupy(ile, s);
    QDir(katalog).removeRecursively();
    QDir().mkpath(katalog + "/Bazy");
    QDir().mkpath(katalog + "/Config");
    core::ustawKatalogDanych(katalog);
    if (s == bench::Silnik::Serwer) {
        // On the server each size gets a fresh database, velkora_bench_etykiety_24000 for 24 000,
        // whose connection string is passed to zapiszUstawienieSerwera before the connection below
        // is opened.
        const std::optional<QString> baza =
            bench::nowaBazaNaSerwerze(QString("velkora_bench_etykiety_%1").arg(ile));
        if (!baza || !baza::zapiszUstawienieSerwera(*baza))
            return 0;
    }
    baza::Polaczenie p("bench_etykiety");
    if (!p.otworz())
        return 0;
    const qint64 grupa = *baza::dodajGrupe(p.db(), "KORESPONDENCJA");
    baza::Transakcja t(p.db());
    // All rows go in one transaction; every third addressee (i % 3 == 0) gets the long company
    // name and the rest none, while house numbers cycle 1 to 300 and flats 1 to 40.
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

void BM_Etykiety(benchmark::State& stan, bench::Silnik s)
{
    const int ile = int(stan.range(0));
    // wybierzSilnik only confirms a server is named here; przygotujGrupe then makes its own folder
    // current and rebuilds the group outside the timed loop.
    if (s == bench::Silnik::Serwer && !bench::wybierzSilnik(stan, kKatalog, s))
        return;
    const qint64 grupa = przygotujGrupe(ile, s);
    if (grupa == 0) {
        stan.SkipWithError("no data");
        return;
    }
    const QString katalog = katalogGrupy(ile, s);
    for (auto _ : stan) {
        // The list starts with the program name, as an argv would.
        const QStringList a = {"Lamivet", "--data-dir", katalog, "--print-labels", "--sheet",
                               "A4 3x8  70,00 x 37,00 mm", "--group", QString::number(grupa),
                               "--pdf", katalog + "/etykiety.pdf"};
        QString wyjscie, bledy;
        QTextStream w(&wyjscie), b(&bledy);
        if (lamivet::wsadowo::drukujWsadowo(a, w, b) != 0)
            stan.SkipWithError(qPrintable(bledy));
    }
    // Labels per second: 24 000 labels in one 30 s iteration give 800.
    stan.counters["etykiet/s"] =
        benchmark::Counter(double(stan.iterations()) * ile, benchmark::Counter::kIsRate);
}
BENCHMARK_NA_OBU_SILNIKACH(BM_Etykiety,
                           ->Arg(24000)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1));

// One full 3 x 8 page, as serial printing lays it out.
lamivet::StronaEtykiet stronaPelna()
{
    // A 3 x 8 sheet of 70 x 37 mm labels; each of the 24 positions gets its own company line, and
    // Kerning runs before the label is placed at position p.
    const auto g = lamivet::geometria(lamivet::TypArkusza::zPol(
        {"A4 3x8", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"}));
    lamivet::Probka probka = lamivet::probkaStartowa();
    probka.WymiaryEtykiet(lamivet::wymiaryProbki(70, 37), QPoint(8, 12));
    lamivet::StronaEtykiet strona;
    for (int p = 1; p <= 24; ++p) {
        const lamivet::PolaLinii t = lamivet::tekstyPodgladu(
            {"", QString("Zakład Usług Remontowych %1").arg(p), "ul. Piotrkowska 120 / 4",
             "90-113 Łódź", ""},
            probka.wlaczone, "Sz. P.");
        // The texts are copied into the sample line by line, so one sample serves every position
        // and only its text changes.
        for (int j = 0; j < lamivet::kLinii; ++j)
            probka.linie[j].tekst = t[j];
        probka.Kerning();
        strona.PrzygotowanieDoDruku(p, *g, probka);
    }
    return strona;
}

// The text rendering alone, 1 000 such pages into one PDF in memory: the renderer's laid-out
// text (argument 0) against a plain QPainter::drawText into the same boxes (argument 1).
void BM_Renderowanie1000Stron(benchmark::State& stan)
{
    const raport::Strona strona = stronaPelna().strona();
    const bool prosty = stan.range(0) == 1;
    for (auto _ : stan) {
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&bufor);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({});
        QPainter painter(&pdf);
        for (int i = 0; i < 1000; ++i) {
            // Every page after the first starts with newPage, giving exactly 1 000 pages.
            if (i)
                pdf.newPage();
            if (!prosty) {
                raport::rysujStrone(painter, strona);
                continue;
            }
            painter.save();
            // The painter is scaled by logicalDpi / 96, so one box unit becomes one ninety-sixth
            // of an inch; at QPdfWriter's default 1200 dpi the factor is 12.
            painter.scale(pdf.logicalDpiX() / 96.0, pdf.logicalDpiY() / 96.0);
            for (const raport::Element& e : strona.elementy()) {
                const auto* t = e.jako<raport::Tekst>();
                // Hidden elements, elements that are not text and empty texts are skipped, so only
                // visible text is drawn.
                if (!e.widoczny || !t || t->tresc.isEmpty())
                    continue;
                QFont f(t->czcionka.rodzina);
                f.setPointSizeF(t->czcionka.punkty);
                painter.setFont(f);
                painter.setPen(t->kolor);
                painter.drawText(t->ramka, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                                 t->tresc);
            }
            painter.restore();
        }
        // painter.end finishes the PDF before the buffer size is read.
        painter.end();
        benchmark::DoNotOptimize(bufor.size());
    }
    stan.counters["stron/s"] =
        benchmark::Counter(double(stan.iterations()) * 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Renderowanie1000Stron)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is created, so rendering needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::nazwijProgram("Lamivet");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
