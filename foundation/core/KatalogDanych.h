#pragma once
// The data directory shared by the three programs; every file name of the suite is relative to it.
#include <QDir>
#include <QString>
#include <QStringList>

namespace core {

// The folder name the suite uses under the system's data and configuration places
// (/usr/share/velkora, /etc/xdg/velkora, ~/.local/share/velkora).
inline const QString kFolderSuity = QStringLiteral("velkora");
// The administrator's setting under a folder of XDG_CONFIG_DIRS: key KatalogDanych.
inline const QString kPlikUstawieniaSystemowego = QStringLiteral("velkora/katalog.conf");

// Where the data directory came from, in the order they are tried.
enum class ZrodloKatalogu {
    Argument,   // --data-dir
    Systemowy,  // the administrator's setting for every user of the machine
    Program,    // the executable's folder, when it holds Bazy/ (a copied, portable installation)
    Uzytkownika // the user's data location
};

// What each source offers; an empty text is a source that is not there.
struct MiejscaKatalogu {
    QString argument; // already absolute
    QString systemowy;
    QString programu;
    QString uzytkownika;
};

struct WybranyKatalog {
    QString sciezka; // absolute, ending with '/'
    ZrodloKatalogu zrodlo;
};

// The first source that is there; the executable's folder only when it holds Bazy/.
WybranyKatalog wybierzKatalogDanych(const MiejscaKatalogu& miejsca);

// The sources as this process sees them. A relative --data-dir is taken against `start`.
MiejscaKatalogu miejscaKatalogu(const QStringList& argumenty, const QDir& start = QDir::current());

// The data directory without --data-dir: the order above from the administrator's setting on.
QString katalogDomyslny();

// The administrator's data directory: KatalogDanych of the first katalog.conf found in
// XDG_CONFIG_DIRS (default /etc/xdg); empty when none sets it.
QString katalogSystemowy();
// ~/.local/share/velkora (XDG_DATA_HOME), one folder for the three programs.
QString katalogUzytkownika();
// The running executable's folder (works before the application object exists).
QString katalogProgramu();

// Absolute path ending with '/'. Empty until ustalKatalogDanych or ustawKatalogDanych ran.
const QString& katalogDanych();
// Makes `katalog` the data directory (not current, not created); on a shared folder files are
// created group-writable from then on.
void ustawKatalogDanych(const QString& katalog);

// Data directory + relative name. Accepts the suite's backslash names ("Bazy\\nadawca.db").
QString sciezkaDanych(const QString& wzgledna);

// Value of "--data-dir DIR" or "--data-dir=DIR" in the arguments, or empty.
QString argumentKataloguDanych(const QStringList& argumenty);

// Decides the data directory in the order above and makes it the data directory; it becomes the
// working directory only when it exists. Never creates it.
WybranyKatalog ustalKatalogDanych(const QStringList& argumenty);

// A folder group members may write into (group-writable; a set-group-ID folder gives new files
// its group): files created there are made group-writable too, SQLite's journals included.
bool folderWspolny(const QString& katalog);
// SQLite creates its files for the owner to write whatever the umask, and each journal takes its
// database's permissions: in a shared folder the group is given the right to write them.
void udostepnijGrupie(const QString& plik);

} // namespace core
