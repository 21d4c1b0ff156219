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

} // namespace lamivet
