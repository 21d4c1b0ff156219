#pragma once
// TfDrukPrzelew: the tax-office payment slip, a landscape page of four identical parts filled
// box by box (or field by field); forms 29 and 30 also draw the slip.
#include "DaneWydruku.h"
#include "UsDane.h"
#include "raport/Raport.h"

#include <optional>

namespace velkora::druk {

bool jestFormularzemUs(int druk);

// Where box QRLabel<n> (1..237) of the designed part stands, before offsets.
QPointF polozenieKratkiUs(int n);

// The page: styled and moved by the offsets, filled, replicated into four parts. `data` is the
// date text the dating mode gave.
raport::Strona stronaUs(const DaneUs& d, const DaneWydruku& w, const QString& data);

struct WydrukUs {
    raport::Raport raport;
    QString kwota; // the amount field
    QString uwagi; // register remarks: symbol + " za: " + period + "  " + title
};
// The print of the driver; nothing after "Błąd w polu: \"kwota wpłaty\"" for a cash payment
// whose amount is not a number.
std::optional<WydrukUs> wydrukUs(const DaneUs& d, const DaneWydruku& w, const QString& data);

} // namespace velkora::druk
