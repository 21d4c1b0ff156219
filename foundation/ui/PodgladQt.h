#pragma once
// The print preview shown to a person: Qt's preview window painting through the one renderer.
#include "raport/Podglad.h"

namespace ui {

// The printer paints the preview's pages.
bool naPodglad(const QPrinter& drukarka);
// The printer is about to write a PDF file (not paint a preview page, not print on paper).
bool doPlikuPdf(const QPrinter& drukarka);

class PodgladQt final : public raport::Podglad {
public:
    bool pokaz(const raport::Raport& raport, QPrinter& drukarka) override;
    bool pokazStrony(const QString& tytul, int stron,
                     const std::function<raport::Strona(int)>& strona) override;
};

} // namespace ui
