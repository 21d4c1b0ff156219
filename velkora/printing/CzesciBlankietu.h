#pragma once
// The four parts of a slip page: one part's description shifted to its place. A data label of
// part k is part 1's label plus krokEtykiet (the amounts of parts 1-4 are QRLabel101, 103, 102,
// 104); the blocks' copies are numbered by the part.
#include <QPoint>
#include <array>

namespace velkora::druk {

struct CzescBlankietu {
    int numer;       // 1 top left, 2 bottom left, 3 top right, 4 bottom right
    int krokEtykiet; // label number = part 1's + this
    QPoint dane;     // blocks and words line
    QPoint znaki;    // "X", "PLN" and amount
    QPoint rysunek;  // the drawn slip
    int opcja;       // option 3..6 that selects the part on forms 1 and 2
};

inline constexpr std::array<CzescBlankietu, 4> kCzesciBlankietu = {{
    {1, 0, {0, 0}, {0, 0}, {0, 0}, 3},
    {2, 2, {0, 397}, {0, 397}, {0, 396}, 4},
    {3, 1, {550, 0}, {560, 0}, {560, 0}, 5},
    {4, 3, {550, 397}, {560, 397}, {560, 396}, 6},
}};

} // namespace velkora::druk
