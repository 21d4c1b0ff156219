#pragma once
// The listing without a window, for scheduled reports:
// Vivurid --data-dir DIR --listing [--sender ID] [--addressee ID] [--kind TEXT]
// [--from yyyy-mm-dd --to yyyy-mm-dd] [--phrase TEXT [--in wszedzie|nazwa|adres]]
// (--pdf FILE | --printer NAME | --export-csv FILE)
#include "ZapytaniePrzesylek.h"

#include <QDir>
#include <QStringList>
#include <QTextStream>
#include <variant>

namespace vivurid {

inline const QString kArgumentZestawienia = QStringLiteral("--listing");
inline constexpr int kBladArgumentow = 2;
inline constexpr int kBladWydruku = 1;

struct ArgumentyZestawienia {
    QString katalog; // absolute
    Filtry filtry;
    QString pdf; // absolute; empty: to the printer
    QString drukarka;
    QString csv; // absolute: the list as a CSV file instead of the listing
};

struct BladZestawienia {
    int kod;
    QString tekst;
};

// Reads and checks the arguments (the first one is the program); paths against `start`.
std::variant<ArgumentyZestawienia, BladZestawienia>
czytajArgumentyZestawienia(const QStringList& argumenty, const QDir& start);

bool trybZestawienia(int argc, char** argv);

// Exit codes 0, kBladArgumentow, kBladWydruku; messages in Polish to `bledy`, the PDF or CSV
// file written named on `wyjscie`. Needs a running QGuiApplication.
int drukujZestawienie(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

// The whole program in this mode, on the offscreen platform, with no single-instance lock.
int uruchomZestawienie(int argc, char** argv);

} // namespace vivurid
