#include "IndexAdresata.h"

#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <QDir>

namespace velkora {

bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat)
{
    QDir().mkpath(core::sciezkaDanych(QStringLiteral("Config")));
    return core::zapiszLinie(core::sciezkaDanych(QStringLiteral("Config/index.id")),
                             {QString::number(grupa), QString::number(adresat)});
}

} // namespace velkora
