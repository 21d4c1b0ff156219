#pragma once
// Serial labels without a window:
// Lamivet --data-dir DIR --print-labels --sheet "ENTRY" (--group ID | --book FILE.kn)
//         [--scheme NAME] [--start N] (--pdf FILE | --printer NAME)
// One label per addressee of the group (in the serial dialog's order) or of the dispatch book
// (in its order), sheet after sheet from position N, into one PDF file or one print job.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <variant>

namespace lamivet::wsadowo {

inline const QString kArgument = QStringLiteral("--print-labels");
inline constexpr int kBladArgumentow = 2;
inline constexpr int kBladWydruku = 1;

struct Blad {
    int kod;
    QString tekst;
};

struct Argumenty {
    QString katalog; // absolute
    QString arkusz;  // the sheet type's entry
    qint64 grupa = 0;
    QString ksiazka; // absolute; empty with --group
    QString schemat; // as given; empty: default.cfg
    int start = 1;
    QString pdf; // absolute; empty: --printer
    QString drukarka;
};

bool trybWsadowy(int argc, char** argv);

// Reads and checks the arguments (the first is the program); paths against `start`.
std::variant<Argumenty, Blad> czytajArgumenty(const QStringList& argumenty, const QDir& start);

// Exit 0 printed, 2 bad arguments, 1 a data, file or printer failure. Messages go to `bledy`
// in Polish; the PDF written is named on `wyjscie`. Needs a running QGuiApplication (fonts).
int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

// The whole program in this mode, on the offscreen platform.
int uruchom(int argc, char** argv);

} // namespace lamivet::wsadowo
