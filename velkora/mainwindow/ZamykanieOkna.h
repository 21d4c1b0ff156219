#pragma once
// Closing an options window whose values may differ from the snapshot taken when it was loaded
// or shown.
#include <QString>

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

} // namespace velkora
