#pragma once
// The help file as a person gets it: the system's viewer and a download from the maker's site
// (the setting Pomoc/Adres; Qt Network when it was built in, else every download fails).
#include "core/Pomoc.h"

namespace ui {

class DostepDoPomocyQt final : public core::DostepDoPomocy {
public:
    void otworz(const QString& sciezka) override;
    bool pobierz(const QString& adres, const QString& sciezka) override;
};

// The maker's site the help is downloaded from (setting "Pomoc/Adres"); empty when not set.
QString adresStronyPomocy();

// OtworzPomoc of the main windows: F1, "Pomoc" and "&Pomoc".
void OtworzPomoc(const QString& sciezka = core::plikPomocy(), bool oferujPobranie = true);

} // namespace ui
