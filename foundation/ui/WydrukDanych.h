#pragma once
// The printout of the editor's fields: one A4 page, labels right-aligned on the left, values
// left-aligned on the right.
#include "core/RekordAdresowy.h"
#include "raport/Raport.h"

namespace ui {

// Row i is the pair of items "Etykieta<i+1>" and "Wartosc<i+1>".
raport::Raport wydrukDanych(const core::RekordAdresowy& pola, const QString& tytul);

} // namespace ui
