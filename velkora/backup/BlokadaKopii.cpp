#include "BlokadaKopii.h"

#include "core/KatalogDanych.h"

namespace velkora::kopia {

BlokadaKopii::BlokadaKopii() : blokada_(core::sciezkaDanych(QStringLiteral("Bazy/kopia.lock")))
{
    // A live holder keeps it however long it copies; a dead one loses it at once.
    blokada_.setStaleLockTime(0);
}

bool BlokadaKopii::zajmij(int czekajMs)
{
    return blokada_.tryLock(czekajMs);
}

} // namespace velkora::kopia
