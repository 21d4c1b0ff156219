/*
 * Runs the migration from the command line. It parses --data-dir, refuses a directory whose tables
 * are on a server, puts right interrupted runs, and then migrates only when some table is in the
 * old format. Errors go to the error stream and the summary to the output stream. The exit code is
 * 2 for bad arguments, 1 for failure and 0 otherwise.
 */
#include "MigracjaWsadowa.h"

#include "Migracja.h"
#include "core/BezOkna.h"
#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace migracja {

bool trybMigracji(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgumentMigracji);
}

ArgumentyMigracji czytajArgumentyMigracji(const QStringList& argumenty, const QDir& start,
                                          const QString& domyslny)
{
    ArgumentyMigracji a;
    QString katalog;
    // Index 0 is the program name. --migrate is skipped and any other argument is an error.
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString& arg = argumenty[i];
        if (arg == kArgumentMigracji)
            continue;
        // When "--data-dir" is the last argument it falls through to the unknown-argument error.
        if (arg == "--data-dir" && i + 1 < argumenty.size())
            katalog = argumenty[++i];
        else if (arg.startsWith("--data-dir="))
            katalog = arg.mid(11);
        else
            return {{}, QString("Nieznany argument: %1").arg(arg)};
    }
    // This catches "--data-dir" followed by an empty argument. An empty "--data-dir=" value falls
    // back to domyslny instead.
    if (katalog.isEmpty() && argumenty.contains("--data-dir"))
        return {{}, "Brak nazwy katalogu danych po --data-dir."};
    // A relative name is resolved against start, so "dane" with start /home/u becomes
    // /home/u/dane.
    a.katalog = katalog.isEmpty() ? domyslny : start.absoluteFilePath(katalog);
    if (!QFileInfo(a.katalog).isDir())
        return {{}, QString("Katalog danych %1 nie istnieje.").arg(a.katalog)};
    // This makes the path absolute again, since domyslny is used as given.
    a.katalog = QDir(a.katalog).absolutePath();
    return a;
}

int migrujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
                  const QString& czytnik)
{
    const ArgumentyMigracji a =
        czytajArgumentyMigracji(argumenty, QDir::current(), core::katalogDomyslny());
    if (!a.blad.isEmpty()) {
        bledy << a.blad << Qt::endl;
        return 2;
    }
    // This is checked before uporzadkujBazy, so a server directory is refused without taking the
    // lock of Bazy/.
    if (tabeleNaSerwerze(a.katalog)) {
        bledy << odmowaNaSerwerze(a.katalog) << Qt::endl;
        return 1;
    }
    // uporzadkujBazy has already reported its reason.
    if (!uporzadkujBazy(a.katalog))
        return 1;
    // Damaged tables count as old format, so they still reach przenies, which refuses them because
    // pominUszkodzone stays false.
    if (!staryFormat(ocenKatalog(a.katalog))) {
        wyjscie << "Bazy danych są już w nowym formacie; nie ma czego przenosić." << Qt::endl;
        return 0;
    }
    OpcjeMigracji opcje;
    opcje.czytnik = czytnik;
    const WynikMigracji w = przenies(a.katalog, opcje);
    if (!w.ok) {
        bledy << w.blad << Qt::endl;
        return 1;
    }
    for (const QString& l : podsumowanie(w))
        wyjscie << l << '\n';
    wyjscie.flush();
    return 0;
}

int uruchomMigracjeWsadowa(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream wyjscie(stdout), bledy(stderr);
    return migrujWsadowo(app.arguments(), wyjscie, bledy);
}

} // namespace migracja
