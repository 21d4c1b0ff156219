#pragma once
// The suite's shared data installed with the programs (form and symbol pictures, help pages,
// the demo postal codes) and its copy into a data directory.
#include <QString>

namespace core {

// <executable's folder>/../share/velkora: /usr/share/velkora for /usr/bin; the build tree
// mirrors that layout.
QString katalogDanychWspolnych();

// Whether zrodlo holds every folder a data directory takes from it; false with the missing one
// in blad.
bool daneWspolneKompletne(const QString& zrodlo, QString* blad);

// The pictures (Mini/, Druki/, Symbole/) and help pages (pomoc/ as Pomoc/) from zrodlo into the
// current data directory, each file replaced whole; false with the reason in blad and nothing
// written when zrodlo lacks a folder.
bool kopiujDaneWspolne(const QString& zrodlo, QString* blad);

// The first window start on a data directory without Bazy/ makes it: the folder, Bazy/ and the
// shared data from zrodlo. nowy: it was made now (the clerk is told where); blad: what failed.
struct ZalozenieKatalogu {
    bool nowy = false;
    QString blad;
};
ZalozenieKatalogu zalozKatalogDanych(const QString& zrodlo);

// What the clerk is told about a data directory made at start.
QString komunikatNowegoKatalogu(const QString& katalog);

} // namespace core
