#include "Podpowiedzi.h"

#include "StylSuity.h"
#include "core/OpcjeProgramu.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace ui {
namespace {

// Qt picks a hint's display time from its length; showing the widget's hint ourselves is the
// only way to give it the options' time. Widgets that build their hints themselves (item views,
// menus) keep Qt's time.
class FiltrPodpowiedzi : public QObject {
public:
    bool wlaczone = true;
    int czasMs = 5000;

    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        if (!wlaczone) {
            QToolTip::hideText();
            return true;
        }
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w || w->toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip(), w, QRect(),
                           czasMs);
        return true;
    }
};

FiltrPodpowiedzi* filtr()
{
    static QPointer<FiltrPodpowiedzi> f;
    if (!f) {
        f = new FiltrPodpowiedzi;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        // Qt waits SH_ToolTip_WakeUpDelay before it asks a widget for its hint; the options
        // want none.
        stylSuity().podpowiedziBezZwloki = true;
        QPalette kolory = QToolTip::palette();
        kolory.setColor(QPalette::ToolTipBase, QColor(255, 255, 128));
        kolory.setColor(QPalette::ToolTipText, Qt::black);
        QToolTip::setPalette(kolory);
    }
    return f;
}

} // namespace

void ustawPodpowiedzi(bool wlaczone, int pozycjaSuwaka)
{
    FiltrPodpowiedzi* f = filtr();
    f->wlaczone = wlaczone;
    f->czasMs = core::czasPodpowiedziMs(pozycjaSuwaka);
    if (!wlaczone)
        QToolTip::hideText();
}

StanPodpowiedzi stanPodpowiedzi()
{
    const FiltrPodpowiedzi* f = filtr();
    return {f->wlaczone, f->czasMs};
}

void ustawPodpowiedzi(const core::OpcjeProgramu& opcje)
{
    ustawPodpowiedzi(opcje.podpowiedzi, opcje.czasPodpowiedzi);
}

} // namespace ui
