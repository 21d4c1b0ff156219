/*
 * Converts between a book row and one .kn line. The data columns after Lp map to the line's fields
 * in order, and the ID column maps to the line's id.
 */
#include "LiniaKn.h"

namespace velkora::ksiazka {

QString liniaKn(const Wiersz& w)
{
    std::array<QString, core::kn::kPol> pola;
    for (int p = 0; p < core::kn::kPol; ++p)
        pola[p] = w[kAdresat + p];
    return core::kn::zapiszLinie(pola, w[kId]);
}

Wiersz wierszZLinii(const core::kn::LiniaKsiazki& linia, int r)
{
    Wiersz w;
    // The Lp cell comes from r, not from the line.
    w[kLp] = liczbaPorzadkowa(r);
    for (int p = 0; p < core::kn::kPol; ++p)
        w[kAdresat + p] = linia.pola[p];
    w[kId] = QString::number(linia.id);
    return w;
}

std::optional<Wiersz> wierszZLinii(const QString& linia, int r)
{
    const auto l = core::kn::czytajLinie(linia);
    if (!l)
        return std::nullopt;
    return wierszZLinii(*l, r);
}

} // namespace velkora::ksiazka
