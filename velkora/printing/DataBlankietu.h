#pragma once
// The date printed on the bank slips: which one, by the dating mode of the program options.
#include "core/OpcjeProgramu.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace velkora::druk {

enum class Datowanie { Automatyczne, Zatwierdzanie, Brak };
Datowanie datowanie(const core::OpcjeProgramu& o);

// Asks the person for the date, the picker preset to `dzis`; nothing means "no date".
using PytanieODate = std::function<std::optional<QDate>(QDate dzis)>;

// Automatic: today; confirmation: the answer to `zapytaj`, but nothing in a serial run, which
// asks no one; none: nothing. The text is dd.mm.yyyy, or empty.
QString dataBlankietu(Datowanie tryb, bool seryjny, QDate dzis, const PytanieODate& zapytaj);

} // namespace velkora::druk
