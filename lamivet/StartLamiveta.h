#pragma once
// How Lamivet starts: its title, its data directory (the working directory, as Vivurid's) and
// the two arguments Velkora passes.
#include "ui/StartProgramu.h"

#include <QStringList>

namespace lamivet {

ui::OpisProgramu opisProgramu();

// The program's arguments without the options: the group index and the addressee ID.
QStringList argumentyVelkory(const QStringList& argumenty);

} // namespace lamivet
