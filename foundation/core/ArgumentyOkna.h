#pragma once
// The arguments a program's window start accepts: a mistyped switch must not open a window,
// which in a scheduled job without a display would wait until it is killed.
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

struct OpisArgumentow {
    QString program;   // "Velkora"
    QStringList tryby; // the window-less switches, named in the refusal
    int pozycyjne = 0; // plain arguments the window takes (Lamivet: group and addressee)
};

// The refusal of the first argument that neither Qt nor the program knows (or of a switch left
// without its value), naming it and the program's modes; nothing when every argument is known.
std::optional<QString> bladArgumentowOkna(const QStringList& argumenty, const OpisArgumentow& opis);

// Writes the refusal to standard error and gives exit code 2; 0 when the arguments are fine.
int sprawdzArgumentyOkna(int argc, char** argv, const OpisArgumentow& opis);

} // namespace core
