#pragma once
// Closing an options window whose values may differ from the snapshot taken when it was loaded
// or shown.
#include <QString>
#include <functional>

namespace velkora {

enum class Zamkniecie {
    Zamknij,  // nothing changed
    Zapisz,   // save, then close
    Przywroc, // put the snapshot back, then close
    Zostan    // the window stays open
};

// Without changes the window just closes; with changes the user answers pytanie
// (Yes/No/Cancel).
Zamkniecie zamkniecieOkna(bool zmienione, const QString& pytanie);
// The same decision carried out: zapisz or przywroc as answered; false while the window stays.
bool zamknijOkno(bool zmienione, const QString& pytanie, const std::function<void()>& zapisz,
                 const std::function<void()>& przywroc);

} // namespace velkora
