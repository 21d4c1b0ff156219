#pragma once
// One line of a .kn book file as a row of the book (the format itself: core/LiniaKsiazki.h).
#include "Ksiazka.h"
#include "core/LiniaKsiazki.h"

#include <optional>

namespace velkora::ksiazka {

inline constexpr int kDlugoscLinii = core::kn::kDlugoscLinii;

// Columns 1..8 and the ID of the row as one line, without line end.
QString liniaKn(const Wiersz& w);

// The row r read from a line (Lp "r."); nothing for a damaged line.
std::optional<Wiersz> wierszZLinii(const QString& linia, int r);
// The row r of a line already read.
Wiersz wierszZLinii(const core::kn::LiniaKsiazki& linia, int r);

} // namespace velkora::ksiazka
