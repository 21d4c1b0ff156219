/*
 * Saves the group and addressee IDs as the two lines of the configuration file index.id.
 */
#include "IndexAdresata.h"

#include "core/PlikTekstowy.h"

namespace velkora {

bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat)
{
    return core::zapiszPlikKonfiguracji(QStringLiteral("index.id"),
                                        {QString::number(grupa), QString::number(adresat)});
}

} // namespace velkora
