#include "WielkieLitery.h"

namespace velkora {

QValidator::State WielkieLitery::validate(QString& tekst, int&) const
{
    // Letter by letter, so the text keeps its length and the cursor its place (ß stays ß).
    for (QChar& z : tekst)
        z = z.toUpper();
    return Acceptable;
}

} // namespace velkora
