#pragma once
// Two keyboard rules for every window of a program:
// - Enter presses the focused button. The suite's push buttons are not auto-default, so that
//   Enter in a field stays the field's (the editors' Enter chains move the focus); a button
//   that has the focus takes Enter itself.
// - Esc with a pop-up open (a drop-down list, a menu) belongs to the pop-up: it closes it and
//   no window shortcut on Esc (a window's cancel button) acts on the same key.
class QAbstractButton;
class QEvent;
class QObject;

namespace ui {

// The button that an event sent to `odbiorca` presses: Enter or Return (keypad or not, no other
// modifier) on an enabled push or tool button that has the focus; null otherwise.
QAbstractButton* przyciskDlaEnter(QObject* odbiorca, const QEvent* e);

// Follows one key through Qt's shortcut check. Qt offers the key to the focused widget before
// it looks for shortcuts (ShortcutOverride), widget after widget; a drop-down list closes itself
// while it is offered the key, so the widgets after it, and the shortcut check, no longer see a
// pop-up. Esc is marked taken whenever it is offered while a pop-up is open, and stays taken
// until the key itself is delivered.
class EscDlaPopupu {
public:
    // Called for every event of the application; true when `e` is a shortcut check of Esc that
    // belongs to a pop-up (the caller accepts it).
    bool zajety(const QEvent* e, bool popupOtwarty);

private:
    const QEvent* zdarzenie_ = nullptr;
};

// Installs both rules for the whole application; further calls do nothing.
void wlaczKlawiature();

} // namespace ui
