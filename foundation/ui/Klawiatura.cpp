/*
 * Installs one application-wide event filter that applies both keyboard rules to every widget. It
 * first lets EscDlaPopupu decide whether an Esc shortcut check belongs to an open pop-up, and then
 * presses the focused button on Enter.
 */
#include "Klawiatura.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace ui {
namespace {

class FiltrKlawiatury : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        if (esc_.zajety(e, QApplication::activePopupWidget() != nullptr)) {
            // An accepted ShortcutOverride makes Qt deliver Esc as an ordinary key press to the
            // widget instead of firing a window shortcut. Returning false lets the event travel on
            // to its receiver.
            e->accept();
            return false;
        }
        QAbstractButton* b = przyciskDlaEnter(obiekt, e);
        if (!b)
            return false;
        // Returning true consumes the key press, so the button does not also handle Enter itself.
        b->click();
        return true;
    }

private:
    EscDlaPopupu esc_;
};

} // namespace

QAbstractButton* przyciskDlaEnter(QObject* odbiorca, const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return nullptr;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return nullptr;
    // Any modifier other than the keypad flag refuses the key; for example, Shift+Enter returns
    // null, while Enter on the numeric keypad passes.
    if (k->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return nullptr;
    auto* b = qobject_cast<QAbstractButton*>(odbiorca);
    if (!b || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)))
        return nullptr;
    if (!b->isEnabled() || !b->isVisible() || !b->hasFocus())
        return nullptr;
    return b;
}

bool EscDlaPopupu::zajety(const QEvent* e, bool popupOtwarty)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        // A delivered key ends the remembered shortcut check, so a later Esc with no pop-up open
        // reaches the window's shortcuts again.
        zdarzenie_ = nullptr;
        return false;
    }
    if (e->type() != QEvent::ShortcutOverride)
        return false;
    if (!static_cast<const QKeyEvent*>(e)->matches(QKeySequence::Cancel))
        return false;
    if (popupOtwarty)
        zdarzenie_ = e;
    // The same event object is offered to widget after widget; once it has been remembered, it
    // stays claimed after the drop-down closes, even though popupOtwarty is then false.
    return e == zdarzenie_;
}

void wlaczKlawiature()
{
    // The QPointer becomes null if the filter is destroyed along with qApp, so a later call
    // installs a new filter.
    static QPointer<FiltrKlawiatury> filtr;
    if (filtr)
        return;
    filtr = new FiltrKlawiatury(qApp);
    qApp->installEventFilter(filtr);
}

} // namespace ui
