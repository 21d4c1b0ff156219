#pragma once
// What each program does at start when Bazy/ still holds tables of the old format.
#include "Migracja.h"

namespace migracja {

// Vivurid and Lamivet: when the data directory holds old-format tables, says that Velkora must
// be started once first and returns true (the program ends); so it does when what a killed
// backup, restore or migration left could not be put right (uporzadkujBazy).
bool odmowaStaregoFormatu();

// Window-less modes: when the data directory named by --data-dir (or `domyslny` without it;
// empty: no check) holds old-format tables, says so on standard error, naming how Velkora takes
// them over, and gives exit code 1; otherwise 0. Without it every table would be reported
// damaged.
int odmowaStaregoFormatuBezOkna(int argc, char** argv, const QString& domyslny);

// Velkora: asks whether to migrate the old-format tables (and, when some are damaged, whether
// to go on without them), migrates and shows the summary. False when the program must end.
// True at once when there is nothing of the old format.
bool przejdzNaNowyFormat(const Postep& postep = {});

// The same in Velkora's start, with a progress window while it runs.
bool przejdzNaNowyFormatZOknem();

} // namespace migracja
