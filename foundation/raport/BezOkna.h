#pragma once
// The frame of a window-less run: no window system (fonts come from fontconfig, pages go to a
// PDF file or a printer), the program named, standard output and error as streams.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace raport {

using TrybBezOkna =
    std::function<int(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)>;

// Runs `tryb` on the program's arguments and returns its exit code.
int uruchomBezOkna(int argc, char** argv, const QString& program, const TrybBezOkna& tryb);
// Whether this process runs without windows: nobody is there to be asked.
bool bezOkna();

} // namespace raport
