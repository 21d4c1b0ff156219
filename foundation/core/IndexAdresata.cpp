#include "IndexAdresata.h"

#include "PlikTekstowy.h"

namespace core {

bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat)
{
    return core::zapiszPlikKonfiguracji(QStringLiteral("index.id"),
                                        {QString::number(grupa), QString::number(adresat)});
}

} // namespace core
