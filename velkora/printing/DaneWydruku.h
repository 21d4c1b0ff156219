#pragma once
// Everything the generic layout reads, gathered by the caller (the print driver from the main
// window and the option windows, the command-line print from the tables and files), so that the
// layout is a plain function of it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace velkora::druk {

// Rows of a card: sender and addressee cards hold the same eleven texts.
enum class Pole {
    Nazwa = 0, // name line
    Firma,
    Ulica, // street line
    KodMiasto,
    Wojewodztwo,
    Bank,
    Rachunek,
    Telefon,
    Panstwo,
    Nip,
    Inne
};
inline constexpr int kPolaKarty = 11;

// Whether the form number is one of druki.
inline bool nalezy(int druk, std::initializer_list<int> druki)
{
    return std::find(druki.begin(), druki.end(), druk) != druki.end();
}

// The texts of the four geometry boxes of the form options dialog: the margin values
// ("-500" .. "1500") and the form's size in tenths of a millimetre.
struct Geometria {
    QString lewy = QStringLiteral("0");
    QString gorny = QStringLiteral("0");
    QString szerokosc = QStringLiteral("0");
    QString wysokosc = QStringLiteral("0");
};
// The boxes as loaded from a placement row's combo indexes (margin index 500 is value 0).
Geometria geometriaZIndeksow(int left, int top, int width, int height);

// The program options the layout reads.
struct OpcjeDruku {
    QString czcionka = QStringLiteral("Arial"); // printing font family
    QColor kolor = Qt::black;                   // printing colour
    int szerokoscDruku = 460;                   // print width of the transfer slips
    bool logo = false;                          // logo instead of the sender on envelopes
    QString plikLogo;                           // absolute, or relative to the data directory
    QString umowa;                              // contract with the post office, '\n' between lines
};

// The state of the envelope dialog when the envelope is filled.
struct OpcjeKoperty {
    bool polecony = false, express = false, pobranie = false, parAvion = false, pm = false,
         umowa = false, priorytet = false;
    QString kwota;    // "kwota zł"
    QString bank;     // "Nazwa banku"
    QString rachunek; // "Numer rachunku"
};

struct DaneWydruku {
    int druk = 0;                 // form identifier
    std::array<bool, 10> opcje{}; // option check boxes 1..10
    Geometria geometria;
    QStringList kartaNadawcy, kartaAdresata; // rows 0..10 of the two cards
    bool rewers = false;
    QString kwota = QStringLiteral("0,00");   // "Wpłata/pobranie"
    QString wartosc = QStringLiteral("0,00"); // "Wartość"
    QString tytul;                            // "wpłata za / zawartość przesyłki:"
    QString data; // date text of the bank slips, decided by the caller (DataBlankietu.h)
    OpcjeDruku program;
    OpcjeKoperty koperta;
    QString katalogDanych; // symbol pictures are found under it; empty: the current one
};

// The envelope dialog as it opens: its boxes from the form's options 1..7, the amount from the
// main window and the bank line from the payer (the addressee under REWERS).
OpcjeKoperty opcjeKopertyPoczatkowe(const DaneWydruku& dane);

} // namespace velkora::druk
