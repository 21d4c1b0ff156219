#include "BlokadaKopii.h"

#include "KatalogDanych.h"

#include <QDir>

namespace core {

BlokadaKopii::BlokadaKopii(const QString& folderBaz)
    : blokada_(QDir(folderBaz.isEmpty() ? sciezkaDanych(QStringLiteral("Bazy")) : folderBaz)
                   .filePath(QStringLiteral("kopia.lock")))
{
    // A live holder keeps it however long it copies; a dead one loses it at once.
    blokada_.setStaleLockTime(0);
}

bool BlokadaKopii::zajmij(int czekajMs)
{
    return blokada_.tryLock(czekajMs);
}

} // namespace core
