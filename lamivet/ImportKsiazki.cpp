#include "ImportKsiazki.h"

#include "core/PlikTekstowy.h"

#include <QFileInfo>

namespace lamivet {

QList<qint64> adresaciKsiazki(const QString& plik)
{
    QList<qint64> wynik;
    if (!QFileInfo(plik).isFile())
        return wynik;
    const auto linie = core::wczytajLinie(plik);
    if (!linie)
        return wynik;
    for (const QString& l : *linie)
        wynik << l.right(8).trimmed().toLongLong();
    return wynik;
}

std::optional<WyborVelkory> wyborZVelkory(const QString& plik)
{
    if (!QFileInfo(plik).isFile())
        return std::nullopt;
    const auto linie = core::wczytajLinie(plik);
    if (!linie)
        return std::nullopt;
    WyborVelkory w;
    const auto liczba = [](const QString& t) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? n : 1;
    };
    for (qsizetype i = 0; i + 1 < linie->size(); i += 2) {
        w.grupa = liczba((*linie)[i]);
        w.adresat = liczba((*linie)[i + 1]);
    }
    return w;
}

} // namespace lamivet
