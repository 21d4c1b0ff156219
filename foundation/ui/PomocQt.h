#pragma once
// The help as a person gets it: our help window, F1 in every window, and a download of a
// missing page from the maker's site (the setting Pomoc/Adres; Qt Network when it was built in,
// else every download fails).
#include "core/Pomoc.h"

class QWidget;

namespace ui {

class DostepDoPomocyQt final : public core::DostepDoPomocy {
public:
    void otworz(const QString& sciezka) override;
    bool pobierz(const QString& adres, const QString& sciezka) override;
};

// The maker's site the help is downloaded from (setting "Pomoc/Adres"); empty when not set.
QString adresStronyPomocy();

// The page of the widget (the active window when none is given; for a window, the widget that
// has the focus in it), found through core::stronaPomocyWidgetu, with the download offer:
// F1, "Pomoc" and "&Pomoc".
void OtworzPomoc(const QWidget* widget = nullptr);

// Makes F1 open the page of whichever window it is pressed in, for every window of the program.
// A window's own F1 shortcut (the main window's "Pomoc") still comes first.
void wlaczKlawiszPomocy();

} // namespace ui
