#pragma once
// Polish bank account numbers (NRB): two check digits and 24 digits of bank and account, checked
// as an IBAN of "PL" (ISO 7064 mod 97-10).
#include <QString>

namespace core {

// The two check digits for the 24 digits that follow them; empty when bban is not 24 digits.
QString cyfryKontrolneNrb(const QString& bban);

// Whether the text is 26 digits (spaces and hyphens between them allowed, "PL" before them
// allowed) whose check digits are right.
bool nrbPoprawny(const QString& rachunek);

// 26 digits as accounts are written: "NN NNNN NNNN NNNN NNNN NNNN NNNN".
QString zapisNrb(const QString& cyfry);

} // namespace core
