/*
 * Decides whether an options window may close, asking Yes/No/Cancel only when values changed; Yes
 * is preselected, and after Yes the save callback's result decides.
 */
#include "ZamykanieOkna.h"

#include "core/Komunikaty.h"

namespace ui {

bool zamknijOkno(bool zmienione, const QString& pytanie, const std::function<bool()>& zapisz,
                 const std::function<void()>& przywroc)
{
    if (!zmienione)
        return true;
    switch (core::komunikaty().pytanie(pytanie, core::RodzajPytania::TakNieAnuluj,
                                       core::Odpowiedz::Tak)) {
    case core::Odpowiedz::Tak:
        return zapisz();
    case core::Odpowiedz::Nie:
        przywroc();
        return true;
    default:
        return false;
    }
}

} // namespace ui
