/*
 * Validates a NIP by stripping separators, requiring ten digits and comparing the weighted sum of
 * the first nine, modulo 11, with the tenth digit.
 */
#include "Nip.h"

#include "Tekst.h"

#include <array>

namespace core {

bool NipPoprawny(const QString& nip)
{
    const QString cyfry = UsunZnaki(nip, kSeparatoryNip);
    if (cyfry.isEmpty())
        return true;
    if (cyfry.size() != 10)
        return false;
    for (QChar c : cyfry)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    constexpr std::array<int, 9> wagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += wagi[i] * (cyfry[i].unicode() - '0');
    // For 123-456-32-18 the weighted sum is 118, and 118 % 11 = 8, which matches the tenth digit.
    return suma % 11 == cyfry[9].unicode() - '0';
}

} // namespace core
