#pragma once
// The pictures of the panel's speed buttons 1..7, shared with the keyboard help.
#include <QIcon>

class QStyle;

namespace velkora::ksiazka {

QIcon ikonaPrzycisku(int n, const QStyle* styl);

} // namespace velkora::ksiazka
