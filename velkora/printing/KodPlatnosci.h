#pragma once
// The two-dimensional payment code of the Polish banks' recommendation (2013) on the transfer
// slips drawn on plain paper (forms 22 and 25): its text, and where it stands on each part.
#include "DaneWydruku.h"
#include "RaportOgolny.h"
#include "TekstyWydruku.h"

#include <optional>

namespace velkora::druk {

// The form option (Opcja_3) that prints the code; on for 22 and 25 in the shipped catalogue.
inline constexpr int kOpcjaKoduQr = 3;
inline const QString kPodpisOpcjiKoduQr = QString::fromUtf8("kod QR do zapłaty");

// Nine fields joined by '|': the recipient's NIP (10 digits, or empty), "PL", the 26-digit
// account, the amount in grosze as 6 digits, the name (20 characters), the title (32), three
// empty reserved fields. Texts keep letters, digits, the space and , . / \ - @ # & * _ only, cut
// to their lengths. Nothing when the account fails its check digits or the amount is missing,
// zero or above 9 999,99 (six digits of grosze).
std::optional<QString> tekstKoduPlatnosci(const QString& nip, const QString& rachunek,
                                          const QString& kwota, const QString& nazwa,
                                          const QString& tytul);

// Where the code of part 1 stands (layout units, from the drawn slip's corner): 21 mm square in
// the white stretch between "Opłata"/"Podpis" and the bank's stamp box, its top reaching into
// the empty end of the band.
QRectF miejsceKoduQr();

// The code on every part of a drawn transfer slip, when the option is on and the data makes a
// code; otherwise nothing, without a message.
void umiescKodPlatnosci(RaportOgolny& r, const DaneWydruku& d, const TekstyWydruku& t);

} // namespace velkora::druk
