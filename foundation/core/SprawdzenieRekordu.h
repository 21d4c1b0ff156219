#pragma once
// The checks of a sender or addressee record that the record editor makes, in one place for
// the editor and the import of addressees.
#include "RekordAdresowy.h"

#include <QStringList>

namespace core {

// The longest text the editor takes into each of the sixteen text columns (in the order of
// RekordAdresowy::kolumnyTekstowe()); 0: no limit.
int najdluzszyTekst(int kolumna);

// The editor's caption of each text column ("Imię", "Kod pocztowy", "Numer rachunku", ...).
QString nazwaPola(int kolumna);

// Whether the account has 26 digits (after removing spaces, hyphens and a leading "PL") and
// their check digits are wrong: a mistyped account, which the editor warns about. Other text
// (a foreign account, an empty field) is not judged.
bool rachunekBledny(const QString& rachunek);

// A Polish postal code is "NN-NNN"; a foreign address (another country named) may have any.
bool kodPocztowyPoprawny(const QString& kod, const QString& panstwo);

// What is wrong with the record, one Polish reason per fault (empty when nothing is): a text
// longer than its field, a bad NIP, an account failing its check digits, a postal code not in
// the Polish form.
QStringList bledyRekordu(const RekordAdresowy& r);

// The warning the editor shows before saving an account that rachunekBledny finds wrong.
inline const QString kOstrzezenieRachunku = QString::fromUtf8(
    "Numer rachunku jest niepoprawny (cyfry kontrolne się nie zgadzają). Sprawdź go, zanim "
    "wydrukujesz na nim przelew.");

} // namespace core
