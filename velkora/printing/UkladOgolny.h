#pragma once
// The generic report of every form without a report of its own: offsets, paper, style, cards
// and address buffers, then the form's placement, then its mask. A plain function of its inputs.
#include "DaneWydruku.h"
#include "RaportOgolny.h"
#include "TekstyWydruku.h"
#include "raport/Raport.h"

namespace velkora::druk {

// (h, v): half of each margin value toward zero, both 0 when a box is not a number; forms 7, 8,
// 9 and 15-18 take h from the top margin and v from the left one; the bank and tax-office slips,
// lying landscape, give (v, -h).
QPointF przesuniecia(int druk, const Geometria& g);
// Every element of a page built whole (ZUS and tax-office slips) moved by those offsets.
void przesunStrone(raport::Strona& s, const DaneWydruku& w);
// The paper of a form; custom forms take Width div 10 by Height div 10 millimetres and keep the
// design page (A4 landscape) when the size boxes give no paper.
raport::Strona papier(int druk, const Geometria& g);
// Base font size in points.
int rozmiarBazowy(int druk);

// The steps every generic form shares, before its placement: the report with its paper, style
// and offsets, the labels filled from the cards, and the formatted address buffers.
RaportOgolny przygotujRaport(const DaneWydruku& dane, const TekstyWydruku& teksty);

// A form's own placement. The slip forms add theirs here when they are built.
using UkladDruku = void (*)(RaportOgolny&, const DaneWydruku&, const TekstyWydruku&);
UkladDruku ukladDruku(int druk);

// The whole layout of one page, mask applied.
raport::Strona ulozStrone(const DaneWydruku& dane);
// The print job of one page under the application title.
raport::Raport raportOgolny(const DaneWydruku& dane);

} // namespace velkora::druk
