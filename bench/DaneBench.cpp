/*
 * Prepares and reuses the large benchmark data set. przygotujDaneDuze writes it once into a folder
 * marked by a gotowe file. przygotujNaSerwerze also writes it into the _serwer twin and moves that
 * onto a PostgreSQL database named after the folder, then records the server string in na_serwerze
 * so later runs skip the work. naSerwerze runs single statements on the maintenance database named
 * by VELKORA_BENCH_SERWER through a short-lived named connection. uruchom calls these before
 * running the registered benchmarks, and wybierzSilnik switches the current data directory between
 * a folder and its twin.
 */
#include "DaneBench.h"

#include "DaneDemo.h"
#include "baza/Baza.h"
#include "baza/Przeniesienie.h"
#include "core/KatalogDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace bench {

namespace {

// One statement on the server's maintenance database: whether it returned a row, std::nullopt
// on failure (reported).
std::optional<bool> naSerwerze(const QString& sql, const QVariantList& wartosci = {})
{
    const std::optional<QString> serwer = serwerBenchmarkow();
    if (!serwer)
        return std::nullopt;
    const QString nazwa = QStringLiteral("bench-serwer");
    std::optional<bool> wynik;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nazwa);
        db.setConnectOptions(*serwer);
        if (db.open()) {
            QSqlQuery q(db);
            // DROP and CREATE DATABASE cannot be prepared on the server.
            bool ok = false;
            // Only statements with values are prepared, each value bound positionally to a ? in
            // list order.
            if (wartosci.isEmpty()) {
                ok = q.exec(sql);
            } else {
                q.prepare(sql);
                for (const QVariant& v : wartosci)
                    q.addBindValue(v);
                ok = q.exec();
            }
            // wynik records whether a first row came back, so a SELECT matching nothing and a
            // statement that returns no rows both give false rather than nullopt.
            if (ok)
                wynik = q.next();
            else
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(nazwa);
    return wynik;
}

QString nazwaBazy(const QString& katalog)
{
    // For a folder ending in Dane-Duze the name is velkora_bench_dane_duze: the last path
    // component is lowercased and each character outside a-z and 0-9 becomes an underscore, which
    // keeps it usable unquoted in DROP and CREATE DATABASE.
    return "velkora_bench_" +
           QFileInfo(katalog).fileName().toLower().replace(QRegularExpression("[^a-z0-9]"), "_");
}

QString polaczenieZBaza(const QString& serwer, const QString& nazwa)
{
    // Any dbname= word in the server string is dropped and the spaces are collapsed before the new
    // name is appended; "host=h dbname=postgres user=u" becomes "host=h user=u
    // dbname=velkora_bench_x".
    return QString(serwer)
        .remove(QRegularExpression(QStringLiteral("\\bdbname=\\S*")))
        .simplified() + " dbname=" + nazwa;
}

// The set of katalog written into its twin, then moved onto a database of its own, unless an
// earlier run on this same server did so. The files set aside by the move are removed: the
// twin only names the server.
bool przygotujNaSerwerze(const QString& katalog, const std::function<bool(QSqlDatabase)>& dostosuj)
{
    const std::optional<QString> serwer = serwerBenchmarkow();
    if (!serwer)
        return true;
    const QString cel = katalogNaSerwerze(katalog);
    const QString nazwa = nazwaBazy(katalog);
    QFile znacznik(cel + "/na_serwerze");
    // The earlier move is reused only when the marker holds exactly the same server string and the
    // database still exists; a failed lookup counts as missing.
    if (znacznik.open(QIODevice::ReadOnly) && QString::fromUtf8(znacznik.readAll()) == *serwer &&
        naSerwerze("SELECT 1 FROM pg_database WHERE datname = ?", {nazwa}).value_or(false))
        return true;
    znacznik.close();
    std::fprintf(stderr, "preparing %s on the server ...\n", qPrintable(cel));
    // The twin is rebuilt from nothing, so no gotowe marker left by an earlier attempt can make
    // przygotujDaneDuze skip writing.
    QDir(cel).removeRecursively();
    const std::optional<QString> polaczenie = nowaBazaNaSerwerze(nazwa);
    if (!polaczenie || !przygotujDaneDuze(cel, dostosuj))
        return false;
    const baza::WynikPrzeniesienia w = baza::przeniesNaSerwer(*polaczenie);
    if (w.kod != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(w.blad));
        return false;
    }
    QDir(core::sciezkaDanych(w.folder)).removeRecursively();
    // The marker is written last, so a run that stops anywhere before this leaves none, and the
    // next run prepares again.
    if (!znacznik.open(QIODevice::WriteOnly))
        return false;
    znacznik.write(serwer->toUtf8());
    return true;
}

} // namespace

std::optional<QString> serwerBenchmarkow()
{
    const QString s = qEnvironmentVariable("VELKORA_BENCH_SERWER").trimmed();
    // Surrounding whitespace is trimmed, so a variable set to spaces only counts as unset.
    return s.isEmpty() ? std::nullopt : std::optional(s);
}

std::optional<QString> nowaBazaNaSerwerze(const QString& nazwa)
{
    const std::optional<QString> serwer = serwerBenchmarkow();
    if (!serwer) {
        std::fprintf(stderr, "VELKORA_BENCH_SERWER names no server\n");
        return std::nullopt;
    }
    // Names come from this program, never from outside: they cannot be bound as identifiers.
    if (!naSerwerze(QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nazwa)) ||
        !naSerwerze(QString("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                            "LOCALE_PROVIDER icu ICU_LOCALE 'pl' LOCALE 'C.UTF-8'")
                        .arg(nazwa)))
        return std::nullopt;
    return polaczenieZBaza(*serwer, nazwa);
}

QString katalogNaSerwerze(const QString& katalog)
{
    return katalog + "_serwer";
}

bool wybierzSilnik(benchmark::State& stan, const QString& katalog, Silnik s)
{
    if (s == Silnik::Pliki) {
        core::ustawKatalogDanych(katalog);
        return true;
    }
    if (!serwerBenchmarkow()) {
        stan.SkipWithError("VELKORA_BENCH_SERWER names no server");
        return false;
    }
    // Only the environment variable is checked here; the twin folder is made current as it stands.
    core::ustawKatalogDanych(katalogNaSerwerze(katalog));
    return true;
}

bool przygotujDaneDuze(const QString& katalog, const std::function<bool(QSqlDatabase)>& dostosuj)
{
    const QString znacznik = katalog + "/gotowe";
    // The data directory is set before the marker check, so a reused set becomes current as well.
    core::ustawKatalogDanych(katalog);
    if (QFile::exists(znacznik))
        return true;
    std::fprintf(stderr, "preparing %s ...\n", qPrintable(katalog));
    QString blad;
    if (!demo::zapiszDaneDemo({katalog, true, true}, &blad)) {
        std::fprintf(stderr, "%s\n", qPrintable(blad));
        return false;
    }
    if (dostosuj) {
        baza::Polaczenie p(QStringLiteral("przygotowanie"));
        if (!p.otworz() || !dostosuj(p.db())) {
            std::fprintf(stderr, "reshaping the data in %s failed\n", qPrintable(katalog));
            return false;
        }
    }
    QFile f(znacznik);
    return f.open(QIODevice::WriteOnly);
}

namespace {

int uruchom(int argc, char** argv, const QString& katalog,
            const std::function<bool(QSqlDatabase)>& dostosuj, bool naSerwerze)
{
    benchmark::Initialize(&argc, argv);
    // Order matters here: unrecognised arguments stop the run before any data is prepared, and the
    // server twin is prepared first, so the plain set's przygotujDaneDuze runs last and leaves
    // katalog current.
    if (benchmark::ReportUnrecognizedArguments(argc, argv) ||
        (naSerwerze && !przygotujNaSerwerze(katalog, dostosuj)) ||
        !przygotujDaneDuze(katalog, dostosuj))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int uruchomNaDanychDuzych(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj)
{
    return uruchom(argc, argv, katalog, dostosuj, false);
}

int uruchomNaObuSilnikach(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj)
{
    return uruchom(argc, argv, katalog, dostosuj, true);
}

} // namespace bench
