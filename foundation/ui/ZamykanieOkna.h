#pragma once
// Closing an options window whose values may differ from the snapshot taken when it was loaded
// or shown.
#include <QString>
#include <functional>

namespace ui {

// Without changes the window just closes. With changes the user answers pytanie
// (Yes/No/Cancel): Yes runs zapisz (the window stays when saving fails), No runs przywroc,
// Cancel keeps the window. True when the window may close.
bool zamknijOkno(bool zmienione, const QString& pytanie, const std::function<bool()>& zapisz,
                 const std::function<void()>& przywroc);

} // namespace ui
