/*
 * Chooses and holds the suite's data directory. miejscaKatalogu gathers four candidates: the
 * argument, the XDG configuration, the executable's folder and the user's data location.
 * wybierzKatalogDanych takes the first that is present. ustawKatalogDanych stores the result in a
 * file-wide string that ends with '/' and adjusts the umask for shared folders. sciezkaDanych only
 * prefixes that string, so a directory must be set first. The group-permission helpers look only
 * at the folder's mode bits.
 */
#include "KatalogDanych.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace core {
namespace {
// Empty until set; sciezkaDanych relies on the trailing '/' that zUkosnikiem adds.
QString g_katalog;

QString zUkosnikiem(QString k)
{
    // A relative name is resolved against the current directory, and cleanPath drops a trailing
    // slash, which is added back: "dane/" under /home/x gives "/home/x/dane/". A root "/" keeps
    // its single slash.
    k = QDir::cleanPath(QDir(k).absolutePath());
    if (!k.endsWith('/'))
        k += '/';
    return k;
}

// Group members of a shared folder must be able to write what one of them created: the umask
// loses its group bits there, and returns to the one the process started with elsewhere.
void uprawnieniaPlikow(const QString& katalog)
{
#ifdef Q_OS_UNIX
    // The umask can only be read by setting it, so it is read once, put straight back, and kept
    // for all later calls.
    static const mode_t poczatkowa = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    ::umask(folderWspolny(katalog) ? (poczatkowa & ~mode_t(S_IRWXG)) : poczatkowa);
#else
    Q_UNUSED(katalog);
#endif
}
} // namespace

WybranyKatalog wybierzKatalogDanych(const MiejscaKatalogu& m)
{
    if (!m.argument.isEmpty())
        return {zUkosnikiem(m.argument), ZrodloKatalogu::Argument};
    if (!m.systemowy.isEmpty())
        return {zUkosnikiem(m.systemowy), ZrodloKatalogu::Systemowy};
    if (!m.programu.isEmpty() && QFileInfo(QDir(m.programu).filePath("Bazy")).isDir())
        return {zUkosnikiem(m.programu), ZrodloKatalogu::Program};
    return {zUkosnikiem(m.uzytkownika), ZrodloKatalogu::Uzytkownika};
}

QString katalogSystemowy()
{
    QString katalogi = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (katalogi.isEmpty())
        katalogi = QStringLiteral("/etc/xdg");
    // Folders are tried in order, empty pieces are skipped, and the first file with a non-empty
    // key decides.
    for (const QString& k : katalogi.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString plik = QDir(k).filePath(kPlikUstawieniaSystemowego);
        if (!QFileInfo(plik).isFile())
            continue;
        const QString wartosc =
            QSettings(plik, QSettings::IniFormat).value("KatalogDanych").toString().trimmed();
        if (!wartosc.isEmpty())
            return QDir::cleanPath(QDir(QFileInfo(plik).path()).absoluteFilePath(wartosc));
    }
    return {};
}

QString katalogUzytkownika()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(kFolderSuity);
}

QString katalogProgramu()
{
    // applicationDirPath needs the application object. Without it, Linux reads /proc/self/exe;
    // other systems give empty, which wybierzKatalogDanych treats as no such source.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty())
        return QFileInfo(program).absolutePath();
#endif
    return {};
}

MiejscaKatalogu miejscaKatalogu(const QStringList& argumenty, const QDir& start)
{
    const QString argument = argumentKataloguDanych(argumenty);
    return {argument.isEmpty() ? QString() : start.absoluteFilePath(argument), katalogSystemowy(),
            katalogProgramu(), katalogUzytkownika()};
}

QString katalogDomyslny()
{
    return wybierzKatalogDanych(miejscaKatalogu({})).sciezka;
}

const QString& katalogDanych()
{
    return g_katalog;
}

void ustawKatalogDanych(const QString& katalog)
{
    g_katalog = zUkosnikiem(katalog);
    uprawnieniaPlikow(g_katalog);
}

QString sciezkaDanych(const QString& wzgledna)
{
    QString w = wzgledna;
    // "Bazy\\nadawca.db" becomes "<directory>/Bazy/nadawca.db"; there is no slash of its own,
    // since g_katalog ends with one.
    w.replace('\\', '/');
    return g_katalog + w;
}

QString argumentKataloguDanych(const QStringList& argumenty)
{
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        // The first match wins. A bare "--data-dir" as the last argument has no value and is
        // passed over. The number 11 is the length of "--data-dir=".
        if (a == QLatin1String("--data-dir") && i + 1 < argumenty.size())
            return argumenty[i + 1];
        if (a.startsWith(QLatin1String("--data-dir=")))
            return a.mid(11);
    }
    return {};
}

WybranyKatalog ustalKatalogDanych(const QStringList& argumenty)
{
    const WybranyKatalog w = wybierzKatalogDanych(miejscaKatalogu(argumenty));
    ustawKatalogDanych(w.sciezka);
    // A directory that does not exist is not created, and the working directory stays where it
    // was.
    if (QFileInfo(g_katalog).isDir())
        QDir::setCurrent(g_katalog);
    return w;
}

bool folderWspolny(const QString& katalog)
{
#ifdef Q_OS_UNIX
    struct stat s {};
    return ::stat(QFile::encodeName(katalog).constData(), &s) == 0 && S_ISDIR(s.st_mode) &&
           (s.st_mode & S_IWGRP);
#else
    Q_UNUSED(katalog);
    return false;
#endif
}

void udostepnijGrupie(const QString& plik)
{
#ifdef Q_OS_UNIX
    const QByteArray nazwa = QFile::encodeName(plik);
    struct stat s {};
    // Nothing changes when the folder is not shared, when stat fails, or when the group can
    // already read and write the file. chmod keeps the other mode bits (07777).
    if (!folderWspolny(QFileInfo(plik).path()) || ::stat(nazwa.constData(), &s) != 0 ||
        (s.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP))
        return;
    // Only the owner may; another member's file stays as its owner made it.
    (void)::chmod(nazwa.constData(), (s.st_mode & 07777) | S_IRGRP | S_IWGRP);
#else
    Q_UNUSED(plik);
#endif
}

} // namespace core
