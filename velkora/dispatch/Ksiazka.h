#pragma once
// The dispatch book in memory: the data rows of KsiazkaNadawcza_SG and the values held while the
// program runs. Rows are numbered from 1 as in the grid; an empty book has no data row (the grid
// then shows one empty row).
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace velkora::ksiazka {

enum Kolumna : int {
    kLp = 0,
    kAdresat,
    kMiasto,
    kWartosc,
    kPobranie,
    kUwagi,
    kNrNadawczy,
    kOplata,
    kMasa,
    kId,
    kKolumny
};

using Wiersz = std::array<QString, kKolumny>;
// The next row of a book being read, false when there is none: a book of any length taken one
// row at a time.
using NastepnyWiersz = std::function<bool(Wiersz& w)>;
// The rows of a list one at a time; the list outlives the reading.
NastepnyWiersz wierszeListy(const QList<Wiersz>& wiersze);

// The last dispatch number of a book that has none yet.
inline const QString kNumerZero = QStringLiteral("00000");

} // namespace velkora::ksiazka

// Rows move as bytes when the book's list grows, so an add costs the same in a long book.
Q_DECLARE_TYPEINFO(velkora::ksiazka::Wiersz, Q_RELOCATABLE_TYPE);

namespace velkora::ksiazka {

// Header texts of the ten columns for a book of n rows ("Adresat : n" in column 1).
QStringList naglowki(int n);
QString naglowekAdresata(int n);
// Shares of the grid's width; the ID column is hidden (negative share).
inline constexpr std::array<double, kKolumny> kUdzialy = {0.04, 0.22, 0.22, 0.08, 0.08,
                                                          0.08, 0.08, 0.08, 0.08, -1};
// Column widths for a grid of the given width, to the nearest pixel; -1 for the hidden column.
std::array<int, kKolumny> szerokosciKolumn(int szerokoscSiatki);

class Ksiazka {
public:
    int liczba() const { return int(wiersze_.size()); }
    bool pusta() const { return wiersze_.isEmpty(); }
    bool istnieje(int r) const { return r >= 1 && r <= liczba(); }
    const Wiersz& wiersz(int r) const { return wiersze_[r - 1]; }
    const QString& tekst(int r, int kolumna) const { return wiersze_[r - 1][kolumna]; }
    const QList<Wiersz>& wiersze() const { return wiersze_; }

    // Appends after the last row; the Lp cell is set here. Returns the new row's number.
    int dodaj(Wiersz w);
    void ustaw(int r, int kolumna, const QString& tekst);
    // Rows below move up and take the Lp of their new place.
    void usun(int r);
    // Empties the book and forgets the last dispatch number (the fee and weight stay).
    void wyczysc();
    void wyczyscKolumne(int kolumna);

    // The data row the popup commands act on; 0 = none selected yet. After a removal it may
    // lie beyond the last row, where the commands find no row and do nothing.
    int wybrany = 0;
    // As written into column 6: digits, at least five. Post numbers run to 20 digits and more,
    // past any integer or double that would hold them exactly, so they stay text.
    QString ostatniNumer = kNumerZero;
    double ostatniaOplata = 0;
    double ostatniaWaga = 0;

    // The row the row click, the row editor and the removal act on: the selected one, row 1
    // when none is selected yet; 0 when that row does not exist.
    int wierszDlaKlikniecia() const;
    // The row the popup commands act on, 0 when none.
    int wierszDlaPolecen() const { return istnieje(wybrany) ? wybrany : 0; }

private:
    QList<Wiersz> wiersze_;
};

QString liczbaPorzadkowa(int r);

} // namespace velkora::ksiazka
