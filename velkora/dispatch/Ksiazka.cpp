/*
 * Builds the book's header texts and column widths, and keeps every row's Lp cell equal to its
 * 1-based position through adds and removals.
 */
#include "Ksiazka.h"

#include <QStringList>
#include <cmath>

namespace velkora::ksiazka {

QString naglowekAdresata(int n)
{
    return QStringLiteral("Adresat : %1").arg(n);
}

NastepnyWiersz wierszeListy(const QList<Wiersz>& wiersze)
{
    // The lambda holds a reference to the list and its own position. Each call copies the next row
    // into w and returns false once the list is exhausted.
    return [&wiersze, i = qsizetype(0)](Wiersz& w) mutable {
        if (i >= wiersze.size())
            return false;
        w = wiersze[i++];
        return true;
    };
}

QStringList naglowki(int n)
{
    return {QStringLiteral("Lp."),
            naglowekAdresata(n),
            QStringLiteral("Miasto, poczta"),
            QString::fromUtf8("Wartość"),
            QStringLiteral("Pobranie"),
            QStringLiteral("Uwagi"),
            QStringLiteral("Nr nadawczy"),
            QString::fromUtf8("Opłata"),
            QStringLiteral("Masa"),
            QStringLiteral("ID")};
}

std::array<int, kKolumny> szerokosciKolumn(int szerokoscSiatki)
{
    std::array<int, kKolumny> s{};
    for (int k = 0; k < kKolumny; ++k)
        s[k] = kUdzialy[k] < 0 ? -1 : int(std::nearbyint(szerokoscSiatki * kUdzialy[k]));
    return s;
}

QString liczbaPorzadkowa(int r)
{
    return QString::number(r) + '.';
}

int Ksiazka::dodaj(Wiersz w)
{
    w[kLp] = liczbaPorzadkowa(liczba() + 1);
    wiersze_.append(std::move(w));
    return liczba();
}

void Ksiazka::ustaw(int r, int kolumna, const QString& tekst)
{
    if (istnieje(r))
        wiersze_[r - 1][kolumna] = tekst;
}

void Ksiazka::usun(int r)
{
    if (!istnieje(r))
        return;
    wiersze_.removeAt(r - 1);
    // Only the rows from the removed position down are renumbered; the rows above keep their Lp.
    for (int i = r; i <= liczba(); ++i)
        wiersze_[i - 1][kLp] = liczbaPorzadkowa(i);
}

void Ksiazka::wyczysc()
{
    wiersze_.clear();
    ostatniNumer = kNumerZero;
}

void Ksiazka::wyczyscKolumne(int kolumna)
{
    for (Wiersz& w : wiersze_)
        w[kolumna].clear();
}

int Ksiazka::wierszDlaKlikniecia() const
{
    // When nothing is selected the click acts on row 1, so a non-empty book with no selection uses
    // its first row.
    const int r = wybrany == 0 ? 1 : wybrany;
    return istnieje(r) ? r : 0;
}

} // namespace velkora::ksiazka
