#pragma once
// The keyboard help of the book (TfPodpowiedz): its rows and the text it puts on the clipboard.
#include <QString>
#include <span>

namespace velkora::ksiazka {

struct Skrot {
    const char* klawisz; // "F2", "Ctrl+F4", "Ins"
    const char* tekst;   // UTF-8
    bool poPrzerwie;     // an empty line comes before it in the clipboard text
};
std::span<const Skrot> skroty();

// The speed-button captions under the list, one per button 1..6 ("usuń z książki" has two lines).
std::span<const char* const> opisyPrzyciskow();

// "Skróty klawiaturowe Książki nadawczej VELKORA", then the groups, each row key + " - " + text,
// every line ended by CR LF.
QString tekstDoSchowka();

} // namespace velkora::ksiazka
