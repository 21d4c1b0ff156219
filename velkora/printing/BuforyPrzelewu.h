#pragma once
// Text buffers A, B and C of the bank slips: each text stands on the slip's row and its "cd."
// row, so a paragraph that wraps has its second line moved below a blank line.
#include "RaportOgolny.h"

#include <QStringList>

namespace velkora::druk {

// Lines of a paragraph broken at `szerokosc` layout units, as a block of that width breaks
// them (the same font metrics and device as the renderer); trailing blanks dropped.
QStringList linieAkapitu(const QString& tekst, const raport::Czcionka& czcionka, double szerokosc);

// Name line (with the firm after a blank when both are present, the firm alone when the name
// line is empty), then postcode and town, then street line, each after a blank.
QString pierwszyAkapit(const QStringList& karta);

// Recipient: first paragraph, a blank line, the account indented 40 units; the account is on
// the fifth line whether the paragraph took one line or two.
BuforTekstu buforOdbiorcy(const QStringList& karta, const Styl& styl, int szerokosc);
// Payer: the first paragraph treated the same way, no account.
BuforTekstu buforPlatnika(const QStringList& karta, const Styl& styl, int szerokosc);
BuforTekstu buforTytulu(const QString& tytul, const Styl& styl, int szerokosc);

} // namespace velkora::druk
