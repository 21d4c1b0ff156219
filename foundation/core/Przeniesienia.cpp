#include "Przeniesienia.h"

#include <QDir>

namespace core {

bool Przeniesienia::przenies(const QString& z, const QString& dokad)
{
    if (!QDir().rename(z, dokad))
        return false;
    zrobione_.emplace_back(z, dokad);
    return true;
}

void Przeniesienia::cofnij()
{
    for (auto it = zrobione_.rbegin(); it != zrobione_.rend(); ++it)
        QDir().rename(it->second, it->first);
    zrobione_.clear();
}

} // namespace core
