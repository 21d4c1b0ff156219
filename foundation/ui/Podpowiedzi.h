#pragma once
// Hints ("dymki") of the whole application as the program options set them: shown without
// delay on a light-yellow background for a set time, or not at all.
namespace core {
struct OpcjeProgramu;
}

namespace ui {

// Takes effect at once for every widget; the first call installs the hint handling.
// pozycjaSuwaka is the options' slider position (core::czasPodpowiedziMs).
void ustawPodpowiedzi(bool wlaczone, int pozycjaSuwaka);
void ustawPodpowiedzi(const core::OpcjeProgramu& opcje);

// What ustawPodpowiedzi last set.
struct StanPodpowiedzi {
    bool wlaczone = true;
    int czasMs = 0;
};
StanPodpowiedzi stanPodpowiedzi();

} // namespace ui
