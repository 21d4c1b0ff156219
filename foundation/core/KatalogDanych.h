#pragma once
// The data directory shared by the three programs; every file name of the suite is relative to it.
#include <QString>
#include <QStringList>

namespace core {

// How a program finds its data directory when no --data-dir is given.
enum class ZrodloKatalogu {
    PlikWykonywalny, // Velkora: the executable's directory, written to and read back from setting Path
    BiezacyKatalog   // Vivurid and Lamivet: the working directory
};

// Absolute path ending with '/'. Empty until ustalKatalogDanych or ustawKatalogDanych ran.
const QString& katalogDanych();
void ustawKatalogDanych(const QString& katalog);

// Data directory + relative name. Accepts the suite's backslash names ("Bazy\\nadawca.db").
QString sciezkaDanych(const QString& wzgledna);

// Value of "--data-dir DIR" or "--data-dir=DIR" in the arguments, or empty.
QString argumentKataloguDanych(const QStringList& argumenty);

// Decides the data directory (the argument first), makes it current and returns it.
QString ustalKatalogDanych(const QStringList& argumenty, ZrodloKatalogu zrodlo);

} // namespace core
