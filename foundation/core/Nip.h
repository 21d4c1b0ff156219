#pragma once
// The Polish tax identification number (NIP) check of the record editor.
#include <QString>

namespace core {

// The characters a NIP may be typed with between its digits.
inline const QString kSeparatoryNip = QStringLiteral(" -/_*");

// True for an empty NIP (after removing the separators) and for ten digits whose first nine,
// weighted 6 5 7 2 3 4 5 6 7, sum modulo 11 to the tenth (a remainder of 10 never does).
// Ten characters that are not all digits are refused like a wrong checksum.
bool NipPoprawny(const QString& nip);

} // namespace core
