#pragma once
// Vivurid's settings files: Config/vederov.vek (the four filter switches) and the hint settings
// it reads from Velkora's Config/admin.vek.
#include <QString>

namespace vivurid {

struct Przelaczniki {
    bool rodzaj = false;  // CheckBox1
    bool okres = false;   // CheckBox2
    bool nadawca = false; // CheckBox3
    bool adresat = false; // CheckBox4
    bool operator==(const Przelaczniki&) const = default;
};

// All off when the file is missing; any line other than "1" counts as off.
Przelaczniki wczytajPrzelaczniki();
// Creates Config/ when missing; a failed write is reported.
bool zapiszPrzelaczniki(const Przelaczniki& p);

struct UstawieniaPodpowiedzi {
    bool wlaczone = true;
    int sekundy = 2; // 0 stands for half a second
    bool operator==(const UstawieniaPodpowiedzi&) const = default;
};
// From [HINT] and [HINT TIMEOUT] of admin.vek; on with 2 seconds without the file.
UstawieniaPodpowiedzi wczytajPodpowiedzi();

} // namespace vivurid
