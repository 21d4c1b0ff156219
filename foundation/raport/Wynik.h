#pragma once
// Outcome of a print or an export. Only an explicit success counts as one.
#include <QString>

namespace raport {

struct Wynik {
    bool udany = false;
    QString blad;    // a message for the person, in Polish, when not udany
    QString sciezka; // the file written, when the output was a file

    static Wynik sukces(const QString& sciezka = {}) { return {true, {}, sciezka}; }
    static Wynik porazka(const QString& blad) { return {false, blad, {}}; }
};

} // namespace raport
