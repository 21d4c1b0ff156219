/*
 * Holds the keyboard-help rows and the button captions as static arrays, handed out as spans that
 * stay valid for the whole run. The clipboard text is built from the same rows, so the help list
 * and the clipboard always show the same shortcuts in the same order.
 */
#include "Skroty.h"

#include <array>

namespace velkora::ksiazka {
namespace {

// poPrzerwie marks the first row of each later group: F5, F9, Alt+F1 and Alt+F5 each start a new
// group in the clipboard text.
const std::array<Skrot, 20> kSkroty = {{
    {"F2", "Opłata - ustalenie i zapisanie wysokości", false},
    {"F3", "Opłata - powtórzenie ustalonej ostatnio wartości", false},
    {"F4", "Opłata - wyczyszczenie pola: \"Opłata\"", false},
    {"Ctrl+F4", "Opłata - wyczyszczenie wszystkich pól: \"Opłata\"", false},
    {"F5", "Uwagi - wpis symbolu ZPO (za potwierdzeniem odbioru)", true},
    {"F6", "Uwagi - wpis symbolu \"Pm\" (paczka mała)", false},
    {"F7", "Uwagi - wpis symbolu \"Priorytet\" (przesyłka priorytetowa)", false},
    {"F8", "Uwagi - wyczyszczenie pola: \"Uwagi\"", false},
    {"Ctrl+F8", "Uwagi - wyczyszczenie wszystkich pól: \"Uwagi\"", false},
    {"F9", "Numer nadawczy - ustalenie numeru początkowego", true},
    {"F10", "Numer nadawczy - dodanie numeru zwiększonego o 1", false},
    {"F11", "Numer nadawczy - dodanie numeru zmniejszonego o 1", false},
    {"F12", "Numer nadawczy - wyczyszczenie pola \"Numer nadawczy\"", false},
    {"Ctrl+F12", "Numer nadawczy - wyczyszczenie wszystkich pól \"Numer nadawczy\"", false},
    {"Alt+F1", "Masa - ustalenie i zapisanie wagi przesyłki w kg", true},
    {"Alt+F2", "Masa - powtórzenie ustalonej ostatnio wartości", false},
    {"Alt+F3", "Masa - wyczyszczenie pola: \"Masa\"", false},
    {"Alt+F4", "Masa - wyczyszczenie wszystkich pól: \"Masa\"", false},
    {"Alt+F5", "Wczytanie danych wybranego ADRESATA", true},
    {"Ins", "Dodaj wybranego ADRESATA do Książki nadawczej", false},
}};

// Six captions in button order 1 to 6; the newline splits the second over two lines.
const std::array<const char*, 6> kOpisy = {"dodaj do książki",
                                           "usuń z książki\nwybranego adresata",
                                           "usuń wszystko z książki",
                                           "drukuj książkę nadawczą",
                                           "eksport książki nadawczej do pliku",
                                           "import książki nadawczej z pliku"};

} // namespace

std::span<const Skrot> skroty()
{
    // The span views the static array itself, so no rows are copied.
    return kSkroty;
}

std::span<const char* const> opisyPrzyciskow()
{
    return kOpisy;
}

QString tekstDoSchowka()
{
    // Every line ends in CR LF; the heading is followed by one empty line.
    const QString koniec = QStringLiteral("\r\n");
    QString t =
        QString::fromUtf8("Skróty klawiaturowe Książki nadawczej VELKORA") + koniec + koniec;
    for (const Skrot& s : kSkroty) {
        // The empty line goes before the row it marks, so a group break never leaves a blank line
        // at the end of the text.
        if (s.poPrzerwie)
            t += koniec;
        t += QString::fromUtf8(s.klawisz) + QStringLiteral(" - ") + QString::fromUtf8(s.tekst) +
             koniec;
    }
    return t;
}

} // namespace velkora::ksiazka
