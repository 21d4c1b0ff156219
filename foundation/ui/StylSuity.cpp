#include "StylSuity.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {
namespace {

// The platform styles draw a button's focus only after the Tab key moved it; the clerks' Enter
// chains move it in code, and the button Enter will press must be seen.
template <class Opcja, class Rysuj> bool zeZnakiemFokusu(const QStyleOption* o, Rysuj rysuj)
{
    const auto* opcja = qstyleoption_cast<const Opcja*>(o);
    if (!opcja || !(opcja->state & QStyle::State_HasFocus))
        return false;
    Opcja kopia(*opcja);
    kopia.state |= QStyle::State_KeyboardFocusChange;
    rysuj(&kopia);
    return true;
}

} // namespace

int StylSuity::styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                         QStyleHintReturn* r) const
{
    if (h == SH_ToolTip_WakeUpDelay && podpowiedziBezZwloki)
        return 0;
    return QProxyStyle::styleHint(h, o, w, r);
}

void StylSuity::drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                            const QWidget* w) const
{
    const bool przycisk = e == CE_PushButton || e == CE_CheckBox || e == CE_RadioButton;
    if (!przycisk || !zeZnakiemFokusu<QStyleOptionButton>(
                         o, [&](const QStyleOption* k) { QProxyStyle::drawControl(e, k, p, w); })) {
        QProxyStyle::drawControl(e, o, p, w);
        return;
    }
    // The platform's thin highlighted outline is easy to miss on a row of equal buttons; the
    // dotted frame inside says which one Enter presses.
    if (e == CE_PushButton) {
        p->save();
        p->setPen(QPen(o->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(o->rect.adjusted(4, 4, -5, -5));
        p->restore();
    }
}

void StylSuity::drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                                   const QWidget* w) const
{
    if (c == CC_ToolButton && zeZnakiemFokusu<QStyleOptionToolButton>(o, [&](const auto* k) {
            QProxyStyle::drawComplexControl(c, static_cast<const QStyleOptionComplex*>(k), p, w);
        }))
        return;
    QProxyStyle::drawComplexControl(c, o, p, w);
}

StylSuity& stylSuity()
{
    static QPointer<StylSuity> styl;
    if (!styl) {
        styl = new StylSuity(QStyleFactory::create(QApplication::style()->name()));
        QApplication::setStyle(styl);
    }
    return *styl;
}

} // namespace ui
