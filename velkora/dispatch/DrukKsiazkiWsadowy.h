#pragma once
// Printing a saved dispatch book without a window: Velkora --data-dir DIR --print-book FILE.kn
// --sender ID [--pobrania] [--date dd.mm.yyyy] [--copies N] [--register]
// [--pdf FILE | --printer NAME]. The window's layout as one job; it asks nothing and writes no
// archive file (the book is already one).
#include "printing/DrukWsadowyArgumenty.h"

#include <QDate>
#include <QStringList>
#include <QTextStream>

namespace velkora::druk {

inline const QString kArgumentKsiazki = QStringLiteral("--print-book");

struct ArgumentyKsiazki {
    QString katalog; // absolute; empty: the program's own directory
    QString plik;    // the book file, absolute
    qint64 nadawca = 0;
    bool pobrania = false, rejestr = false;
    QDate data; // invalid: no date
    int kopie = 1;
    QString pdf, drukarka;
};

// Reads the arguments (the first one is the program); paths against `start`. Any refusal is a
// bad argument; the book file must exist.
std::variant<ArgumentyKsiazki, BladWsadowy> czytajArgumentyKsiazki(const QStringList& argumenty,
                                                                   const QDir& start);

bool trybKsiazki(int argc, char** argv);

// Exit codes as the form print: 0, kBladArgumentow, kBladWydruku (a book file that cannot be
// read, an empty book, a print or database failure). The PDF written is named on `wyjscie`.
int drukujKsiazkeWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

int uruchomDrukKsiazki(int argc, char** argv);

} // namespace velkora::druk
