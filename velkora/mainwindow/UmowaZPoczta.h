#pragma once
// The sender's contract with the post office: the advanced options put it here and the envelope
// layout prints it from here, so printing needs no window.
#include <QString>

namespace velkora {

struct UmowaZPoczta {
    QString tekst; // lines separated by '\n'
};

} // namespace velkora
