/*
 * Reads raw UTF-8 search rows into WynikSzukania records, then puts them in Polish alphabetical
 * order. The sort is stable and works on keys computed once per row. szukaj always ends by calling
 * uporzadkuj, and both the grid and the sort read fields through wartosc.
 */
#include "SzukanieAdresow.h"

#include "baza/WierszeUtf8.h"
#include "core/LiniaListy.h"

#include <algorithm>

namespace velkora {

const QString& WynikSzukania::wartosc(KolumnaWyniku k) const
{
    // Bank leaves the switch and reaches the return after it, so every path returns a field, even
    // for a value outside the enum.
    switch (k) {
    case KolumnaWyniku::Adresat:
        return Adresat;
    case KolumnaWyniku::Miasto:
        return Miasto;
    case KolumnaWyniku::Ulica:
        return Ulica;
    case KolumnaWyniku::Nr_posesji:
        return Nr_posesji;
    case KolumnaWyniku::Nazwa_grupy:
        return Nazwa_grupy;
    case KolumnaWyniku::Rachunek:
        return Rachunek;
    case KolumnaWyniku::Bank:
        break;
    }
    return Bank;
}

QList<WynikSzukania> szukaj(QSqlDatabase db, const baza::Zapytanie& z,
                            std::optional<KolumnaWyniku> porzadek)
{
    QList<WynikSzukania> wyniki;
    // Each row arrives as byte views in column order. The indexes below assume 0 Adresat, 1 ID, 2
    // Grupa, and so on up to 10 Nazwa_grupy.
    baza::czytajWierszeUtf8(db, z, [&](baza::WierszUtf8 k) {
        const auto tekst = [&](int i) {
            return QString::fromUtf8(k[size_t(i)].data(), qsizetype(k[size_t(i)].size()));
        };
        WynikSzukania w;
        w.Adresat = tekst(0);
        // ID and Grupa arrive as digit text; toLongLong gives 0 for bytes that are not a number.
        w.ID = QByteArrayView(k[1]).toLongLong();
        w.Grupa = QByteArrayView(k[2]).toLongLong();
        w.Firma = tekst(3);
        w.Nazwisko = tekst(4);
        w.Miasto = tekst(5);
        w.Ulica = tekst(6);
        w.Nr_posesji = tekst(7);
        w.Rachunek = tekst(8);
        w.Bank = tekst(9);
        w.Nazwa_grupy = tekst(10);
        wyniki << std::move(w);
    });
    uporzadkuj(wyniki, porzadek);
    return wyniki;
}

void uporzadkuj(QList<WynikSzukania>& wyniki, std::optional<KolumnaWyniku> porzadek)
{
    // SQLite's ORDER BY compares bytes (Ł after Z), so the order is made here.
    const auto klucz = [&](const WynikSzukania& w) {
        if (!porzadek)
            return core::kluczPolski(w.Adresat);
        // With a sort column, rows that tie on it are ordered by Firma, then by Nazwisko. The '\0'
        // between the parts keeps each part's comparison separate from the next.
        return core::kluczPolski(w.wartosc(*porzadek)) + u'\0' + core::kluczPolski(w.Firma) +
               u'\0' + core::kluczPolski(w.Nazwisko);
    };
    // Each key is paired with its row's original index. The stable sort keeps the statement's own
    // order among equal keys, and the rows are then moved into the new list in key order.
    std::vector<std::pair<std::u16string, int>> klucze;
    klucze.reserve(size_t(wyniki.size()));
    for (int i = 0; i < wyniki.size(); ++i)
        klucze.emplace_back(klucz(wyniki[i]), i);
    std::stable_sort(klucze.begin(), klucze.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<WynikSzukania> wynik;
    wynik.reserve(wyniki.size());
    for (const auto& k : klucze)
        wynik << std::move(wyniki[k.second]);
    wyniki = std::move(wynik);
}

} // namespace velkora
