#pragma once
// One line of a .kn book file: 256 characters of fixed fields, the addressee ID last, so that
// Lamivet can take it from the last eight characters.
#include "Ksiazka.h"

#include <optional>

namespace velkora::ksiazka {

inline constexpr int kDlugoscLinii = 256;

// Columns 1..8 cut and padded to their fields, then the ID (column 9, 0 when it holds no
// integer) with at least eight digits. No line end. A dispatch number of 9..25 digits keeps
// its last eight in its field and puts "#" and the digits before them at the end of the notes
// field, whose text is cut shorter by that much.
QString liniaKn(const Wiersz& w);

// The row r read from a line (Lp "r."). Columns 6..8 and the ID are counted from the end of
// the line; a number field of eight digits after a notes field ending "#<digits>" gives the
// whole number back. Nothing for a line shorter than a written one or an ID part that is not an
// integer.
std::optional<Wiersz> wierszZLinii(const QString& linia, int r);

} // namespace velkora::ksiazka
