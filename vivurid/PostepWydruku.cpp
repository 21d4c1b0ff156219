#include "PostepWydruku.h"

#include <QCoreApplication>
#include <algorithm>

namespace vivurid {

PostepWydruku::PostepWydruku(QWidget* okno, const QString& tekst, qint64 wierszy)
    : okno_(tekst, QStringLiteral("Przerwij"), 0, 1000, okno), wierszy_(std::max<qint64>(1, wierszy))
{
    okno_.setWindowTitle(okno ? okno->windowTitle() : QString());
    okno_.setWindowModality(Qt::WindowModal);
    okno_.setMinimumDuration(300);
    okno_.setAutoClose(false);
    okno_.setAutoReset(false);
    okno_.setValue(0);
}

PostepZestawienia PostepWydruku::funkcja()
{
    return [this](qint64 w) {
        // A few hundred updates over the whole run keep the bar moving without slowing it.
        if (w % 500 == 0) {
            okno_.setValue(int(std::min<qint64>(1000, w * 1000 / wierszy_)));
            QCoreApplication::processEvents();
        }
        return !okno_.wasCanceled();
    };
}

} // namespace vivurid
