/*
 * Maps the program options to a dating mode, and that mode to the slip's date text.
 */
#include "DataBlankietu.h"

#include "core/Formaty.h"

namespace velkora::druk {

Datowanie datowanie(const core::OpcjeProgramu& o)
{
    // Automatic dating wins when both switches are on.
    if (o.autoDatowanie)
        return Datowanie::Automatyczne;
    if (o.potwierdzanieDaty)
        return Datowanie::Zatwierdzanie;
    return Datowanie::Brak;
}

QString dataBlankietu(Datowanie tryb, bool seryjny, QDate dzis, const PytanieODate& zapytaj)
{
    switch (tryb) {
    case Datowanie::Automatyczne:
        return core::formatujDate(dzis);
    case Datowanie::Zatwierdzanie:
        // A serial run, or an absent callback, gives an empty date without asking anyone.
        if (seryjny || !zapytaj)
            return {};
        if (const auto data = zapytaj(dzis))
            return core::formatujDate(*data);
        return {};
    case Datowanie::Brak:
        break;
    }
    return {};
}

} // namespace velkora::druk
