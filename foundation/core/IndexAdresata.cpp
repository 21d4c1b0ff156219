/*
 * Writes the group and addressee IDs as the two lines of a config file, and reads the last
 * complete pair back from a given path.
 */
#include "IndexAdresata.h"

#include "PlikTekstowy.h"

#include <QFileInfo>

namespace core {

bool ZapiszDoPlikuIndexAdresata(qint64 grupa, qint64 adresat)
{
    return core::zapiszPlikKonfiguracji(QStringLiteral("index.id"),
                                        {QString::number(grupa), QString::number(adresat)});
}

std::optional<WyborIndexAdresata> WczytajPlikIndexAdresata(const QString& sciezka)
{
    if (!QFileInfo(sciezka).isFile())
        return std::nullopt;
    const auto linie = wczytajLinie(sciezka);
    if (!linie)
        return std::nullopt;
    const auto liczba = [](const QString& t) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? n : 1;
    };
    WyborIndexAdresata w;
    // Only whole pairs count, and the last one wins: lines "3","7","5" give group 3 and addressee
    // 7. With fewer than two lines, both stay 1.
    for (qsizetype i = 0; i + 1 < linie->size(); i += 2) {
        w.grupa = liczba((*linie)[i]);
        w.adresat = liczba((*linie)[i + 1]);
    }
    return w;
}

} // namespace core
