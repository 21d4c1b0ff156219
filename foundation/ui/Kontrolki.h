#pragma once
// Building blocks of the windows' control trees: every control carries its system name.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace ui {

template <typename T> T* kontrolka(QWidget* rodzic, const char* nazwa)
{
    auto* k = new T(rodzic);
    k->setObjectName(QLatin1String(nazwa));
    return k;
}

// A push button that leaves Enter to the field that has the focus; Enter on the button itself
// presses it (ui::wlaczKlawiature).
inline QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = kontrolka<QPushButton>(rodzic, nazwa);
    b->setText(tekst);
    b->setAutoDefault(false);
    return b;
}

// Whatever is typed into the field turns into capitals at once; the cursor stays in place.
inline void wielkieLitery(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int kursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(kursor);
    });
}

// The drop-down list of `lista` as wide as its longest item, however narrow the box itself; it
// follows the items as they change.
void listaNaSzerokoscTresci(QComboBox* lista);

// A box of very many items (every addressee) sized by its layout instead of by measuring each
// item, which on a large address book takes seconds.
void bezMierzeniaPozycji(QComboBox* lista);

} // namespace ui
