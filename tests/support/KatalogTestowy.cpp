/*
 * Builds a temporary data directory with Bazy and Config folders and makes it current through
 * core::ustawKatalogDanych. When serwerTestowy() is true, it also creates a BazaNaSerwerze and
 * writes its connection text to Config/serwer.txt. migawkaKatalogu walks a folder recursively and
 * maps each relative path to a SHA-1 hex of the file's bytes. Two snapshots are equal only when
 * the same paths exist and hold the same bytes.
 */
#include "KatalogTestowy.h"

#include "SerwerTestowy.h"
#include "core/KatalogDanych.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

KatalogTestowy::KatalogTestowy()
{
    // The trailing '/' lets sciezka simply append a relative path.
    katalog_ = tmp_.path() + '/';
    QDir().mkpath(katalog_ + "Bazy");
    QDir().mkpath(katalog_ + "Config");
    core::ustawKatalogDanych(katalog_);
    if (serwerTestowy()) {
        serwer_ = std::make_unique<BazaNaSerwerze>();
        QFile f(katalog_ + "Config/serwer.txt");
        // If the server database was not created or the file cannot be opened, no serwer.txt is
        // written. The line ends with CRLF.
        if (serwer_->utworzona() && f.open(QIODevice::WriteOnly))
            f.write(serwer_->polaczenie().toUtf8() + "\r\n");
    }
}

KatalogTestowy::~KatalogTestowy() = default;

QString KatalogTestowy::sciezka(const QString& wzgledna) const { return katalog_ + wzgledna; }

std::map<QString, QByteArray> migawkaKatalogu(const QString& katalog)
{
    std::map<QString, QByteArray> wynik;
    const QDir korzen(katalog);
    QDirIterator it(katalog, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        QFile f(plik);
        // Entries that are not regular files, or cannot be opened, keep "?" and are never read; a
        // FIFO or a link to /dev/zero therefore counts by its name only.
        QByteArray skrot = "?";
        if (QFileInfo(plik).isFile() && f.open(QIODevice::ReadOnly))
            skrot = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        wynik[korzen.relativeFilePath(plik)] = skrot;
    }
    return wynik;
}
