#pragma once
// Lamivet's hint settings from Velkora's options file: shown for 2 seconds unless admin.vek
// says otherwise.
#include <QStringList>
#include <optional>

namespace lamivet {

struct UstawieniaPodpowiedzi {
    bool wlaczone = true;
    int czasMs = 2000;
    bool operator==(const UstawieniaPodpowiedzi&) const = default;
};

// linie: admin.vek, std::nullopt when it does not exist. After "[HINT]" the line "1" switches
// hints on, anything else off; after "[HINT TIMEOUT]" seconds, 0 half a second, a text that is
// no whole number 2 seconds.
UstawieniaPodpowiedzi podpowiedziZOpcji(const std::optional<QStringList>& linie);

// Applies them to the whole program.
void ustawPodpowiedziLamiveta(const std::optional<QStringList>& linie);

} // namespace lamivet
