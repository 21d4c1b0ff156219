/*
 * Collects each book line's addressee ID through the reader's callback, which returns true to keep
 * reading, and empties the list whenever the read is incomplete.
 */
#include "ImportKsiazki.h"

namespace lamivet {

AdresaciKsiazki adresaciKsiazki(const QString& plik)
{
    AdresaciKsiazki w;
    w.odczyt = core::kn::czytajPlik(plik, [&](const core::kn::LiniaKsiazki& l, int) {
        w.adresaci << l.id;
        return true;
    });
    if (!w.odczyt.kompletny())
        w.adresaci.clear();
    return w;
}

} // namespace lamivet
