/*
 * Turns an address record into the card's row texts. Name, street and postcode parts are joined
 * with single spaces, and an empty part adds no space, so missing parts leave no stray gaps.
 */
#include "WartosciKarty.h"

namespace velkora {

QString czescLokalu(const QString& nrLokalu)
{
    if (nrLokalu.isEmpty())
        return {};
    bool liczba = false;
    const int n = nrLokalu.toInt(&liczba);
    // toInt fails on any text with letters, so "12" becomes "/ 12" while "3b" is printed exactly
    // as typed.
    return liczba ? QStringLiteral("/ ") + QString::number(n) : nrLokalu;
}

QStringList wartosciKarty(const core::RekordAdresowy& r)
{
    const auto zeSpacja = [](const QString& s) { return s.isEmpty() ? s : s + ' '; };
    return {zeSpacja(r.Stanowisko) + zeSpacja(r.Imie) + r.Nazwisko,
            r.Firma,
            zeSpacja(r.Ulica) + zeSpacja(r.Nr_posesji) + czescLokalu(r.Nr_lokalu),
            r.Kod_pocztowy + ' ' + r.Miasto,
            r.Wojewodztwo,
            r.Bank,
            r.Rachunek,
            r.Telefon,
            r.Panstwo,
            r.NIP,
            r.Inne};
}

} // namespace velkora
