#pragma once
// Config/admin.vek: Velkora's program options. Velkora owns the file; Vivurid and Lamivet read
// its hint settings, so the reader needs no window.
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// One field per option, in the file's order; the comment names the section and the control.
struct OpcjeProgramu {
    bool wyborDrukarki = false;         // [PRINTER], CheckBox1
    bool potwierdzenieDruku = false;    // [USER PRINT], CheckBox2
    bool podglad = false;               // [PREVIEW], CheckBox3
    bool autoDatowanie = false;         // [AUTODATE], RadioButton4
    bool logo = false;                  // [LOGO], CheckBox5
    bool opcjeKazdejKoperty = false;    // [ENVELOPE], CheckBox6
    bool autoRejestr = false;           // [AUTO REG], CheckBox7
    bool potwierdzenieRejestru = false; // [USER REG], CheckBox8
    bool podpowiedzi = false;           // [HINT], CheckBox9
    bool testDaty = false;              // [DATETEST], CheckBox10
    bool kopiaNaKoniec = false;         // [BACKUP], CheckBox11
    bool zamianaUwag = false;           // [UWAGI], CheckBox12
    QString sciezkaLogo;                // [LOGO PATH], Edit1
    int czasPodpowiedzi = 5;            // [HINT TIMEOUT], TrackBar1: seconds, 0 = half a second
    // [FONT], FONTCombo: index into the sorted list of installed fonts; none means the first
    // "Arial" or "Arial CE" of that list, which only the window knows.
    std::optional<int> czcionka;
    bool potwierdzanieDaty = false; // [USER DATE], RadioButton5
    bool bezDaty = true;            // [NO DATE], RadioButton6
    int ileStandard = 0;            // [STANDARD], ile_standard: item index, 0 = one copy
    int ilePobranie = 0;            // [POBRANIE], ile_pobranie
    bool autoKod = false;           // [AUTOKOD], CheckBox4

    bool operator==(const OpcjeProgramu&) const = default;
};

constexpr int kMaksCzasPodpowiedzi = 10;

// The dating choices are one radio group: switching one on switches the other two off.
void ustawDatowanie(OpcjeProgramu& o, bool OpcjeProgramu::*pole, bool wartosc);
// [AUTO REG] and [USER REG] stay opposite: a change of one sets the other to its negation.
// The defaults have both off; setting a value a field already has changes nothing.
void ustawRejestr(OpcjeProgramu& o, bool OpcjeProgramu::*pole, bool wartosc);

// The defaults, then every section found in the lines, in file order. A section's value is the
// line after it (empty past the end); lines that are no section name are skipped.
OpcjeProgramu opcjeZLinii(const QStringList& linie);
// The 40 lines: each section followed by its value.
QStringList linieOpcji(const OpcjeProgramu& o);

// Config/admin.vek of the data directory; the defaults when it is missing.
OpcjeProgramu wczytajOpcjeProgramu();
// Writes Config/admin.vek, creating Config/ when needed; a write error goes to the message service.
bool zapiszOpcjeProgramu(const OpcjeProgramu& o);

// How long a hint stays: the slider position in seconds, position 0 half a second.
int czasPodpowiedziMs(int pozycja);

} // namespace core
