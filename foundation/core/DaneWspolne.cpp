/*
 * Sets up a data directory from the shared files installed beside the program. zalozKatalogDanych
 * acts only when Bazy is missing. It creates Bazy, makes the data directory current, then copies
 * the four shared folders through kopiujDaneWspolne. kopiujDaneWspolne first checks with
 * daneWspolneKompletne that each folder exists. Files are written through QSaveFile, so a failed
 * copy leaves no partial file, and failures come back as Polish text.
 */
#include "DaneWspolne.h"

#include "KatalogDanych.h"
#include "Pomoc.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

namespace core {
namespace {

// Each entry pairs a folder's name in the shared data with its name in the data directory; the
// help folder's target name comes from kKatalogPomocy.
const std::pair<const char*, QString> kFoldery[] = {
    {"Mini", QStringLiteral("Mini")},
    {"Druki", QStringLiteral("Druki")},
    {"Symbole", QStringLiteral("Symbole")},
    {"pomoc", kKatalogPomocy},
};

bool kopiujPlik(const QString& zrodlo, const QString& cel, QString* blad)
{
    QFile wejscie(zrodlo);
    QSaveFile wyjscie(cel);
    // Each step runs only if the one before succeeded, and a short write fails too; the reason
    // given is the source's error if it has one, else the target's.
    if (wejscie.open(QIODevice::ReadOnly) && wyjscie.open(QIODevice::WriteOnly) &&
        wyjscie.write(wejscie.readAll()) == wejscie.size() && wyjscie.commit())
        return true;
    *blad =
        QString::fromUtf8("nie można zapisać %1: %2")
            .arg(QDir::toNativeSeparators(cel),
                 wejscie.error() != QFile::NoError ? wejscie.errorString() : wyjscie.errorString());
    return false;
}

} // namespace

QString katalogDanychWspolnych()
{
    // The shared folder is share/ next to the program's own folder, with the '..' resolved.
    return QDir::cleanPath(katalogProgramu() + QStringLiteral("/../share/") + kFolderSuity);
}

bool daneWspolneKompletne(const QString& zrodlo, QString* blad)
{
    // Stops at the first missing folder and names it.
    for (const auto& folder : kFoldery) {
        const QString sciezka = QDir(zrodlo).filePath(QLatin1String(folder.first));
        if (!QFileInfo(sciezka).isDir()) {
            *blad = QString::fromUtf8("brak katalogu %1").arg(QDir::toNativeSeparators(sciezka));
            return false;
        }
    }
    return true;
}

bool kopiujDaneWspolne(const QString& zrodlo, QString* blad)
{
    if (!daneWspolneKompletne(zrodlo, blad))
        return false;
    for (const auto& [skad, dokad] : kFoldery) {
        const QDir wejscie(QDir(zrodlo).filePath(QLatin1String(skad)));
        // Subfolders are walked too, and their relative paths are recreated under the target.
        QDirIterator pliki(wejscie.path(), QDir::Files, QDirIterator::Subdirectories);
        while (pliki.hasNext()) {
            const QString plik = pliki.next();
            const QString cel = sciezkaDanych(dokad + '/' + wejscie.relativeFilePath(plik));
            // Each file's folder is created before the copy; a failure stops the whole copy.
            if (!QDir().mkpath(QFileInfo(cel).path())) {
                *blad = QString::fromUtf8("nie można utworzyć katalogu %1")
                            .arg(QDir::toNativeSeparators(QFileInfo(cel).path()));
                return false;
            }
            if (!kopiujPlik(plik, cel, blad))
                return false;
        }
    }
    return true;
}

ZalozenieKatalogu zalozKatalogDanych(const QString& zrodlo)
{
    ZalozenieKatalogu w;
    // A data directory that already has Bazy is left untouched: nothing is copied, and nowy stays
    // false.
    if (QFileInfo(sciezkaDanych(QStringLiteral("Bazy"))).isDir())
        return w;
    if (!QDir().mkpath(sciezkaDanych(QStringLiteral("Bazy")))) {
        w.blad = QString::fromUtf8("Nie można utworzyć katalogu danych %1.")
                     .arg(QDir::toNativeSeparators(katalogDanych()));
        return w;
    }
    // nowy is set once Bazy exists, so a failed copy still reports a new directory along with its
    // blad.
    w.nowy = true;
    // The folder may have just come into being: its permissions decide those of what follows.
    ustawKatalogDanych(katalogDanych());
    QDir::setCurrent(katalogDanych());
    QString blad;
    // A copy failure does not remove Bazy; it is only reported.
    if (!kopiujDaneWspolne(zrodlo, &blad))
        w.blad = QString::fromUtf8("Nie skopiowano rysunków druków i pomocy do katalogu danych "
                                   "(%1).")
                     .arg(blad);
    return w;
}

QString komunikatNowegoKatalogu(const QString& katalog)
{
    return QString::fromUtf8("Utworzono nowy katalog danych:\n%1\n\nProgramy Velkora, Vivurid "
                             "i Lamivet przechowują w nim bazy danych i ustawienia.")
        .arg(QDir::toNativeSeparators(katalog));
}

} // namespace core
