/*
 * Turns the unsaved-changes question into a closing decision; zamknijOkno runs the matching
 * callback before saying whether the window may close.
 */
#include "ZamykanieOkna.h"

#include "core/Komunikaty.h"

namespace velkora {

Zamkniecie zamkniecieOkna(bool zmienione, const QString& pytanie)
{
    if (!zmienione)
        return Zamkniecie::Zamknij;
    // Yes is the default answer. Any answer other than Yes or No, such as Cancel, keeps the window
    // open.
    switch (core::komunikaty().pytanie(pytanie, core::RodzajPytania::TakNieAnuluj,
                                       core::Odpowiedz::Tak)) {
    case core::Odpowiedz::Tak:
        return Zamkniecie::Zapisz;
    case core::Odpowiedz::Nie:
        return Zamkniecie::Przywroc;
    default:
        return Zamkniecie::Zostan;
    }
}

bool zamknijOkno(bool zmienione, const QString& pytanie, const std::function<void()>& zapisz,
                 const std::function<void()>& przywroc)
{
    switch (zamkniecieOkna(zmienione, pytanie)) {
    case Zamkniecie::Zostan:
        return false;
    case Zamkniecie::Zapisz:
        // The callback runs before true is returned, so saving finishes before the window closes.
        zapisz();
        break;
    case Zamkniecie::Przywroc:
        przywroc();
        break;
    case Zamkniecie::Zamknij:
        break;
    }
    return true;
}

} // namespace velkora
