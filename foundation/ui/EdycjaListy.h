#pragma once
// Decisions of the list editor TfDialog and its input window TfDodaj that need no window.
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

namespace ui {

struct StanPrzyciskow {
    bool usun = false, wyzej = false, nizej = false;
    bool operator==(const StanPrzyciskow&) const = default;
};

// After a click on row `wybrany` of `liczba` rows: delete and both moves on, except up on the
// first row and down on the last.
StanPrzyciskow poKliknieciu(int wybrany, int liczba);
// After a deletion that left `liczba` rows (the first row then selected).
StanPrzyciskow poUsunieciu(StanPrzyciskow przed, int liczba);

// Takes row k out and puts it back `krok` places further (−1 up, +1 down, held inside the
// list); returns the row that now holds the moved text's first occurrence, as the editor
// selects it. Nothing moves for a row outside the list (returns −1).
int przesun(QStringList& lista, int k, int krok);

// Alphabetical order of "Uporządkuj alfabetycznie": Polish collation, case-insensitive.
void sortujAlfabetycznie(QStringList& lista);

// Font size of the list after a step of ±2, held between 8 and 16.
int rozmiarCzcionki(int biezacy, int krok);

// The bottom panel of width w: the two font buttons, then add, delete, back.
std::array<QRect, 5> ukladDolnegoPanelu(int w, int wysokosc, int gora);

// TfDodaj's save: an empty text only when the person agrees to an empty line; never a text
// already in the list (so a correction that changes nothing is refused). Asks and informs.
bool wpisDozwolony(const QString& tekst, const QStringList& lista);

} // namespace ui
