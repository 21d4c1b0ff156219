/*
 * Gives index access to the sixteen text columns of RekordAdresowy through member pointers, in the
 * same order as the names from kolumnyTekstowe.
 */
#include "RekordAdresowy.h"

#include <array>

namespace core {
namespace {
using Pole = QString RekordAdresowy::*;
// This order must match kolumnyTekstowe and the limits and captions in SprawdzenieRekordu; index 8
// is Kod_pocztowy.
constexpr std::array<Pole, 16> kPola = {
    &RekordAdresowy::Stanowisko, &RekordAdresowy::Imie,        &RekordAdresowy::Nazwisko,
    &RekordAdresowy::Firma,      &RekordAdresowy::NIP,         &RekordAdresowy::Ulica,
    &RekordAdresowy::Nr_posesji, &RekordAdresowy::Nr_lokalu,   &RekordAdresowy::Kod_pocztowy,
    &RekordAdresowy::Miasto,     &RekordAdresowy::Wojewodztwo, &RekordAdresowy::Panstwo,
    &RekordAdresowy::Bank,       &RekordAdresowy::Rachunek,    &RekordAdresowy::Telefon,
    &RekordAdresowy::Inne};
} // namespace

const QStringList& RekordAdresowy::kolumnyTekstowe()
{
    static const QStringList k = {"Stanowisko", "Imie",         "Nazwisko",    "Firma",
                                  "NIP",        "Ulica",        "Nr_posesji",  "Nr_lokalu",
                                  "Kod_pocztowy", "Miasto",     "Wojewodztwo", "Panstwo",
                                  "Bank",       "Rachunek",     "Telefon",     "Inne"};
    return k;
}

// at() throws std::out_of_range for an index outside 0..15.
QString& RekordAdresowy::tekst(int i) { return this->*kPola.at(i); }
const QString& RekordAdresowy::tekst(int i) const { return this->*kPola.at(i); }

} // namespace core
