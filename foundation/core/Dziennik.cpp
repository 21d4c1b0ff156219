/*
 * Appends tab-separated UTF-8 lines to a journal file and forces each one onto the disk before
 * returning, then reads them back as lists of fields. After every append and every removal it
 * calls a process-wide hook, so a test can stop the process at exactly those points. Paths in
 * entries are stored relative to the folder, using wzgledna and bezwzgledna.
 */
#include "Dziennik.h"

#include "KatalogDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace core {
namespace {

// A function-local static, so the hook exists on first use whatever order static objects start in;
// it is empty until ustawPunktPrzerwania.
std::function<void()>& hakPrzerwania()
{
    static std::function<void()> hak;
    return hak;
}

// flush only hands Qt's buffer to the system; fsync or _commit pushes the system's cache to the
// device, so the entry survives a power cut as well as a kill.
bool naDysk(QFile& f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

} // namespace

Dziennik::Dziennik(const QString& folderBaz, const QString& nazwaPliku)
    : folder_(QDir::cleanPath(folderBaz.isEmpty() ? sciezkaDanych(QStringLiteral("Bazy"))
                                                  : folderBaz)),
      plik_(QDir(folder_).filePath(nazwaPliku))
{
}

bool Dziennik::dopisz(const QStringList& pola)
{
    QFile f(plik_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // One entry per line: {"a","b"} becomes "a\tb\n", so a tab or line break inside a field would
    // change how wpisy splits it.
    const QByteArray wpis = pola.join('\t').toUtf8() + '\n';
    if (f.write(wpis) != wpis.size() || !naDysk(f))
        return false;
    f.close();
    // The hook runs after close, so an entry that reaches this point is already on the disk.
    punktPrzerwania();
    return true;
}

QList<QStringList> Dziennik::wpisy() const
{
    QList<QStringList> w;
    QFile f(plik_);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    QList<QByteArray> linie = f.readAll().split('\n');
    // The last piece is empty after a whole line; otherwise a kill cut it short before its
    // step began.
    linie.removeLast();
    for (const QByteArray& linia : linie)
        w << QString::fromUtf8(linia).split('\t');
    return w;
}

bool Dziennik::wyczysc()
{
    // A missing file already counts as cleared, and the hook is not called.
    if (!QFileInfo::exists(plik_))
        return true;
    const bool ok = QFile::remove(plik_);
    punktPrzerwania();
    return ok;
}

QString Dziennik::wzgledna(const QString& sciezka) const
{
    return QDir(folder_).relativeFilePath(sciezka);
}

QString Dziennik::bezwzgledna(const QString& wzgledna) const
{
    return QDir::cleanPath(QDir(folder_).filePath(wzgledna));
}

void punktPrzerwania()
{
    if (hakPrzerwania())
        hakPrzerwania()();
}

void ustawPunktPrzerwania(std::function<void()> hak)
{
    hakPrzerwania() = std::move(hak);
}

} // namespace core
