#pragma once
// What the dispatch-book panel takes from the main window and hands back to it.
#include "PoleceniaKsiazki.h"
#include "Zestawienie.h"

namespace velkora::ksiazka {

class SasiedztwoKsiazki {
public:
    virtual ~SasiedztwoKsiazki() = default;
    // The current addressee's card (rows 0–10 as shown) and ID.
    virtual AdresatKsiazki biezacyAdresat() const = 0;
    // WczytajDaneAdresatazSG: the addressee of a clicked row (or Alt+F5) becomes current.
    virtual void WczytajDaneAdresatazSG(qint64 id) = 0;
    // SpeedButton4 (the printed book).
    virtual void DrukujKsiazkeNadawcza() {}
    // SpeedButton4 in summary mode.
    virtual void DrukujZestawieniePrzelewow(const Zestawienie&) {}
    // "Wczytaj historię adresata": the sent-mail report of the current addressee.
    virtual void mAdresatClick() {}
};

} // namespace velkora::ksiazka
