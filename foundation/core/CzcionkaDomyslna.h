#pragma once
// The font a list of installed fonts starts on: forms and labels are laid out for Arial.
#include <QStringList>

namespace core {

// The first family named exactly "Arial" or "Arial CE". A Linux desktop has neither: then its
// metric twin "Liberation Sans", which prints the same widths; -1 when the list has none of them.
int domyslnaCzcionka(const QStringList& rodziny);

} // namespace core
