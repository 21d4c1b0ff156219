/*
 * Keeps the payment title and the look of the REWERS box and its frame in step with the box's
 * state.
 */
#include "Rewers.h"

#include <QCheckBox>
#include <QFrame>

namespace velkora {

QString tytulPoRewersie(const QString& tytul, bool rewers)
{
    // 8 is the length of "REWERS: ", so a title prefixed here returns to its earlier text when the
    // box is unticked.
    return rewers ? QStringLiteral("REWERS: ") + tytul : tytul.mid(8);
}

void pokazRewers(QCheckBox* rewers, QFrame* ramka)
{
    const bool zaznaczony = rewers->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ramka), static_cast<QWidget*>(rewers)}) {
        w->setAutoFillBackground(zaznaczony);
        // Each call starts again from the parent's palette, so unticking drops the red and white
        // set earlier instead of keeping them.
        QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
        // A check box fills with the button colour and writes its caption in the window text.
        if (zaznaczony) {
            for (QPalette::ColorRole r : {QPalette::Window, QPalette::Button})
                p.setColor(r, Qt::red);
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText})
                p.setColor(r, Qt::white);
        }
        w->setPalette(p);
    }
    QFont f = rewers->font();
    f.setBold(zaznaczony);
    rewers->setFont(f);
}

} // namespace velkora
