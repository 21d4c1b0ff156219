#pragma once
// Demo data directory: senders, groups, addressees, register entries and the list files, with
// the program's own files a data directory needs (form and symbol pictures, help pages).
#include <QString>

namespace demo {

// The shared data installed beside this tool (../share/velkora).
QString zrodloDomyslne();

struct Opcje {
    QString katalog;
    // 100 000 addressees in 100 groups and 1 000 000 register entries, for benchmarks.
    bool duze = false;
    // Replace databases and list files that already hold data; without it they are kept
    // and nothing is written.
    bool nadpisz = false;
    // Where Mini/, Druki/, Symbole/ and pomoc/ are taken from.
    QString zrodlo = zrodloDomyslne();
    // Only the pictures and help pages (brought up to date in a data directory kept from before).
    bool tylkoPliki = false;
};

// Writes the data directory; false with the reason in blad.
bool zapiszDaneDemo(const Opcje& opcje, QString* blad);

// The pictures and help pages from zrodlo into the current data directory, each file replaced
// whole; false with the reason in blad.
bool zapiszPlikiProgramu(const QString& zrodlo, QString* blad);

// Bank and account of a demo record: valid check digits, written as the program shows accounts.
struct KontoDemo {
    QString bank, rachunek;
};
KontoDemo kontoDemo(unsigned los);

} // namespace demo
