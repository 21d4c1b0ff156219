#pragma once
// Address text buffers: formatted (lines of their own weight and size, centred) and plain.
#include "RaportOgolny.h"

#include <QStringList>

namespace velkora::druk {

// From a card: name line, firm in bold, street line, postcode and town in bold two points
// larger (left out when bezKodu), province, country in bold; empty name, firm, province and
// country give no line.
BuforTekstu buforFormatowany(const QStringList& karta, const Styl& styl, bool bezKodu);
// The lines as they are, aligned left, at `punkty`.
BuforTekstu buforZwykly(const QStringList& linie, const Styl& styl, int punkty);

} // namespace velkora::druk
