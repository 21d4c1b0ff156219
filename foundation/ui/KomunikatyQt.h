#pragma once
// The message service shown to a person: modal QMessageBox with the application title.
#include "core/Komunikaty.h"

namespace ui {

class KomunikatyQt final : public core::Komunikaty {
public:
    void informacja(const QString& tekst) override;
    void ostrzezenie(const QString& tekst) override;
    void blad(const QString& tekst) override;
    core::Odpowiedz pytanie(const QString& tekst, core::RodzajPytania rodzaj,
                            core::Odpowiedz domyslna) override;
};

} // namespace ui
