#pragma once
// Printing without a window: Velkora --print-form ID --sender ID (--addressee ID | --group ID)
// [--amount A] [--value V] [--title T] [--rewers] [--copies N] [--profile NAME]
// [--pdf FILE | --printer NAME] [--register] [--data-dir DIR]. The same layout and print service
// as the window, with margins and options from the form's stored row; it asks nothing.
#include "DrukWsadowyArgumenty.h"

#include <QStringList>
#include <QTextStream>

namespace velkora::druk {

// The arguments ask for a print without a window.
bool trybWsadowy(int argc, char** argv);

// Exit codes: 0 printed, kBladArgumentow bad arguments (unknown form, sender, addressee, group
// or profile, a bad amount or path, no data directory), kBladWydruku the data, the print or the
// register write failed. Messages, those of the layers below included, go to `bledy` in Polish;
// each PDF file written is named on `wyjscie` by its absolute path. Needs a running
// QGuiApplication (fonts). Paths are taken relative to the current directory on entry.
int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

// The whole program in this mode: an application on the offscreen platform, no single-instance
// lock (the window may be open meanwhile), messages on standard error.
int uruchomDrukWsadowy(int argc, char** argv);

} // namespace velkora::druk
