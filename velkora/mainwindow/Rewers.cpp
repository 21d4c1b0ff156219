#include "Rewers.h"

#include <QCheckBox>
#include <QFrame>

namespace velkora {

QString tytulPoRewersie(const QString& tytul, bool rewers)
{
    return rewers ? QStringLiteral("REWERS: ") + tytul : tytul.mid(8);
}

void pokazRewers(QCheckBox* rewers, QFrame* ramka)
{
    const bool zaznaczony = rewers->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ramka), static_cast<QWidget*>(rewers)}) {
        w->setAutoFillBackground(zaznaczony);
        QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
        if (zaznaczony) {
            p.setColor(QPalette::Window, Qt::red);
            p.setColor(QPalette::WindowText, Qt::white);
        }
        w->setPalette(p);
    }
    QFont f = rewers->font();
    f.setBold(zaznaczony);
    rewers->setFont(f);
}

} // namespace velkora
