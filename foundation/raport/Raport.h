#pragma once
// One print job: its title (the name in the printer queue and of the PDF file) and pages.
#include "raport/Strona.h"

#include <QString>
#include <vector>

namespace raport {

struct Raport {
    QString tytul;
    std::vector<Strona> strony;
};

} // namespace raport
