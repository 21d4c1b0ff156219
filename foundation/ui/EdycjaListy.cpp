/*
 * Window-free rules for the list editor, each taking the list or counts it needs and returning the
 * result. Only wpisDozwolony talks to the person, through core::komunikaty.
 */
#include "EdycjaListy.h"

#include "core/Komunikaty.h"
#include "core/Tekst.h"

#include <algorithm>

namespace ui {

StanPrzyciskow poKliknieciu(int wybrany, int liczba)
{
    return {true, wybrany != 0, wybrany != liczba - 1};
}

StanPrzyciskow poUsunieciu(StanPrzyciskow przed, int liczba)
{
    if (liczba == 0)
        return {};
    przed.wyzej = false;
    if (liczba == 1)
        przed.nizej = false;
    return przed;
}

int przesun(QStringList& lista, int k, int krok)
{
    if (k < 0 || k >= lista.size())
        return -1;
    const QString tekst = lista.takeAt(k);
    // Example: in ["a","b","c"], moving k=2 with krok=+1 clamps to index 2 of the shortened list,
    // so "c" stays last.
    lista.insert(std::clamp(k + krok, 0, int(lista.size())), tekst);
    // indexOf finds the first occurrence, so with duplicate texts the returned row may differ from
    // the one just inserted.
    return int(lista.indexOf(tekst));
}

void sortujAlfabetycznie(QStringList& lista)
{
    core::sortujPolsku(lista, Qt::CaseInsensitive);
}

int rozmiarCzcionki(int biezacy, int krok)
{
    return std::clamp(biezacy + krok, 8, 16);
}

std::array<QRect, 5> ukladDolnegoPanelu(int w, int wysokosc, int gora)
{
    // Example: w=824 gives u=100 and rectangles at x 12, 111, 210 (width 200), 409 (width 200) and
    // 608 (width 205).
    const int u = (w - 24) / 8;
    const int ostatni = 6 * u + 8;
    return {QRect(12, gora, u, wysokosc), QRect(u + 11, gora, u, wysokosc),
            QRect(2 * u + 10, gora, 2 * u, wysokosc), QRect(4 * u + 9, gora, 2 * u, wysokosc),
            QRect(ostatni, gora, w - 11 - ostatni, wysokosc)};
}

bool wpisDozwolony(const QString& tekst, const QStringList& lista)
{
    if (tekst.isEmpty() && core::komunikaty().pytanie(QString::fromUtf8(
                               "Nie wpisano żadnej wartości. Czy dodać pustą linię do listy?")) !=
                               core::Odpowiedz::Tak)
        return false;
    // The comparison is exact and case-sensitive, so an unchanged text is always refused.
    if (lista.contains(tekst)) {
        core::komunikaty().informacja(
            QString::fromUtf8("Podana nazwa jest już używana. Podaj inną."));
        return false;
    }
    return true;
}

} // namespace ui
