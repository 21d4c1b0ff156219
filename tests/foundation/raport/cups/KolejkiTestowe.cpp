/*
 * Helpers that drive the tests' CUPS scheduler through libcups. polacz must run first: it finds
 * the socket in the directory named in a file set at build time and points libcups and the
 * environment at it, and the job queries then go over CUPS_HTTP_DEFAULT. czekaj polls a job's
 * state every 100 ms for up to 60 s, liczbaZadan counts every job a queue has had, and
 * zabierzWydruk moves a queue's output file out of the server's output directory.
 */
#include "KolejkiTestowe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

namespace kolejki {
namespace {

QString katalogSerwera()
{
    // The file named by CUPS_KATALOG_PLIK holds the server directory's path; when it cannot be
    // read, the result is empty, gniazdo is empty, and polacz reports that the scheduler is not
    // running.
    QFile plik(QStringLiteral(CUPS_KATALOG_PLIK));
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(plik.readAll()).trimmed();
}

std::optional<ipp_jstate_t> stanZadania(const QString& kolejka, int zadanie)
{
    cups_job_t* zadania = nullptr;
    // Passing 0 for myjobs takes every user's jobs, and CUPS_WHICHJOBS_ALL includes finished ones,
    // so a job that has ended can still be found.
    const int ile = cupsGetJobs2(CUPS_HTTP_DEFAULT, &zadania, kolejka.toUtf8().constData(), 0,
                                 CUPS_WHICHJOBS_ALL);
    std::optional<ipp_jstate_t> stan;
    // There is no break, so the last entry with the number wins; the list must be freed with
    // cupsFreeJobs before returning either way.
    for (int i = 0; i < ile; ++i)
        if (zadania[i].id == zadanie)
            stan = zadania[i].state;
    cupsFreeJobs(ile, zadania);
    return stan;
}

} // namespace

QString gniazdo()
{
    const QString katalog = katalogSerwera();
    // The socket path is only built, not checked; polacz checks that the file exists.
    return katalog.isEmpty() ? QString() : katalog + QStringLiteral("/cups.sock");
}

QString polacz()
{
    const QString serwer = gniazdo();
    if (serwer.isEmpty() || !QFile::exists(serwer))
        return QStringLiteral("The tests' CUPS scheduler is not running (run these tests "
                              "through ctest, which starts it).");
    // The environment variable reaches code that reads CUPS_SERVER on its own, such as Qt's
    // printers, while cupsSetServer sets this process's libcups default.
    qputenv("CUPS_SERVER", serwer.toLocal8Bit());
    cupsSetServer(serwer.toLocal8Bit().constData());
    return {};
}

Koniec czekaj(const QString& kolejka, int zadanie)
{
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < 60000) {
        // A job not listed yet counts as pending, so polling goes on instead of failing at once.
        switch (stanZadania(kolejka, zadanie).value_or(IPP_JSTATE_PENDING)) {
        case IPP_JSTATE_COMPLETED:
            return Koniec::Wydrukowane;
        case IPP_JSTATE_ABORTED:
            return Koniec::Przerwane;
        case IPP_JSTATE_CANCELED:
            return Koniec::Anulowane;
        default:
            // Any other state, such as held, processing or stopped, waits 100 ms, so one job is
            // polled about 600 times at most.
            QThread::msleep(100);
        }
    }
    return Koniec::Czas;
}

int liczbaZadan(const QString& kolejka)
{
    cups_job_t* zadania = nullptr;
    const int ile = cupsGetJobs2(CUPS_HTTP_DEFAULT, &zadania, kolejka.toUtf8().constData(), 0,
                                 CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(ile, zadania);
    // cupsGetJobs2 returns a negative count on error, which is reported as no jobs.
    return std::max(ile, 0);
}

std::optional<QString> zabierzWydruk(const QString& kolejka, const QString& dokad)
{
    const QDir wyjscie(katalogSerwera() + QStringLiteral("/wyjscie"));
    // Matches files named after the queue followed by a dot and any extension, and takes the first
    // one listed.
    const QStringList pliki = wyjscie.entryList({kolejka + QStringLiteral(".*")}, QDir::Files);
    if (pliki.isEmpty())
        return std::nullopt;
    const QString zrodlo = wyjscie.filePath(pliki.front());
    // The old target is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(dokad);
    // The source is removed so the next job's file is the only one there; if that removal fails,
    // the result is nullopt even though the copy was made.
    if (!QFile::copy(zrodlo, dokad) || !QFile::remove(zrodlo))
        return std::nullopt;
    return dokad;
}

} // namespace kolejki
