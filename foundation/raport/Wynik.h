#pragma once
// Outcome of a print or an export. Only an explicit success counts as one.
#include <QString>

namespace raport {

struct Wynik {
    bool udany = false;
    QString blad;    // a message for the person, in Polish, when not udany
    QString sciezka; // the file written, when the output was a file
    int zadanie = 0; // the scheduler's job number, when a printer queue took the job

    static Wynik sukces(const QString& sciezka = {}) { return {true, {}, sciezka, 0}; }
    static Wynik porazka(const QString& blad) { return {false, blad, {}, 0}; }
};

} // namespace raport
