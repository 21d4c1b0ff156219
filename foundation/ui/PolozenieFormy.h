#pragma once
// Saving and restoring window positions in the program's settings, corrected so that a window
// always comes back reachable on the current screen.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {

// A window's Left, Top, Width, Height and whether it opens maximised.
struct Polozenie {
    QRect prostokat;
    bool maksymalizuj = false;
    bool operator==(const Polozenie&) const = default;
};

// The saved rectangle, first held to the window's minimum size (as the window itself would),
// then corrected against a screen of size ekran.
Polozenie poprawPolozenie(const QRect& zapisane, QSize minimum, QSize ekran);

// Where a window goes when nothing was saved for it yet; biezace is its rectangle now, ekran
// the screen's available area (without panels and task bars), ramka the window manager's frame
// around the client area. The rectangle holds the outer position and the client size, as
// PolozenieFormy saves them: a window that takes the whole screen gets its frame, title bar
// included, inside the available area, and its bottom buttons stay in sight.
Polozenie polozeniePoczatkowe(const QString& nazwaOkna, const QRect& biezace, QSize minimum,
                              const QRect& ekran, const QMargins& ramka = {});

// "open" restores the window's position, "close" saves it (either case). The settings group is
// the window's object name.
void PolozenieFormy(const QString& tryb, QWidget* okno);

} // namespace ui
