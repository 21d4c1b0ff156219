#pragma once
// The print preview shown to a person: Qt's preview window painting through the one renderer.
#include "raport/Podglad.h"

namespace ui {

class PodgladQt final : public raport::Podglad {
public:
    bool pokaz(const raport::Raport& raport, QPrinter& drukarka) override;
};

} // namespace ui
