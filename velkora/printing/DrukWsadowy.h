#pragma once
// Printing without a window: Velkora --print-form ID --sender ID (--addressee ID | --group ID)
// [--amount A] [--value V] [--title T] [--rewers] [--copies N] [--profile NAME]
// [--pdf FILE | --printer NAME] [--data-dir DIR]. The same layout and print service as the
// window, with margins and options from the form's stored row; it asks nothing.
#include <QStringList>
#include <QTextStream>

namespace velkora::druk {

inline const QString kArgumentDruku = QStringLiteral("--print-form");

// The arguments ask for a print without a window.
bool trybWsadowy(int argc, char** argv);

// Exit codes: 0 printed, 2 bad arguments (unknown form, sender, addressee, group or profile, a
// bad amount), 1 the data or the print failed. Errors go to `bledy` in Polish; each PDF file
// written is named on `wyjscie`. Needs a running QGuiApplication (fonts).
int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

// The whole program in this mode: an application on the offscreen platform, no single-instance
// lock (the window may be open meanwhile), messages on standard error.
int uruchomDrukWsadowy(int argc, char** argv);

} // namespace velkora::druk
