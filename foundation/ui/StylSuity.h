#pragma once
// The suite's style over the platform's: a focused button always shows its focus mark, and
// hints can be told to come without delay.
#include <QProxyStyle>

namespace ui {

class StylSuity : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Set by the hint handling: the options want hints at once.
    bool podpowiedziBezZwloki = false;

    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override;
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override;
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override;
};

// The application's suite style, installed over the platform style on the first call.
StylSuity& stylSuity();

} // namespace ui
