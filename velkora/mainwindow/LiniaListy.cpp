#include "LiniaListy.h"

namespace velkora {

std::optional<qint64> idZLinii(const QString& linia)
{
    bool ok = false;
    const qint64 id = linia.mid(140, 8).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

} // namespace velkora
