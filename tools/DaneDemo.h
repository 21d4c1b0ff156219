#pragma once
// Demo data directory: senders, groups, addressees, register entries and the list files.
#include <QString>

namespace demo {

struct Opcje {
    QString katalog;
    // 100 000 addressees in 100 groups and 1 000 000 register entries, for benchmarks.
    bool duze = false;
    // Replace databases and list files that already hold data; without it they are kept
    // and nothing is written.
    bool nadpisz = false;
};

// Writes the data directory; false with the reason in blad.
bool zapiszDaneDemo(const Opcje& opcje, QString* blad);

} // namespace demo
