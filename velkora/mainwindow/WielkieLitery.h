#pragma once
// The search boxes turn what is typed into capitals, Polish letters included (ą to Ą, ł to Ł).
#include <QValidator>

namespace velkora {

class WielkieLitery : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& pozycja) const override;
};

} // namespace velkora
