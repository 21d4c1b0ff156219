#include "BezOkna.h"

namespace core {

bool maPrzelacznik(int argc, char** argv, const QString& przelacznik)
{
    for (int i = 1; i < argc; ++i)
        if (przelacznik == QString::fromLocal8Bit(argv[i]))
            return true;
    return false;
}

} // namespace core
