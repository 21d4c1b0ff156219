#include "PolozenieFormy.h"

#include "core/Ustawienia.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
namespace {

const std::array<const char*, 4> kKlucze = {"Left", "Top", "Width", "Height"};

// Half to even, as every rounding of the suite.
int zaokraglij(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// Rules 1–2 for one axis: beyond three quarters of the screen brings the window back centred,
// a negative position goes to 0.
int poprawWspolrzedna(int poz, int rozmiar, int ekran)
{
    if (poz > zaokraglij(ekran * 3.0 / 4.0))
        poz = ekran / 2 - rozmiar / 2;
    if (poz < 0)
        poz = 0;
    return poz;
}

const QScreen* ekranOkna(const QWidget* okno)
{
    return okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
}

QSize rozmiarEkranu(const QWidget* okno)
{
    const QScreen* ekran = ekranOkna(okno);
    return ekran ? ekran->geometry().size() : QSize(1024, 768);
}

QRect dostepnyEkran(const QWidget* okno)
{
    const QScreen* ekran = ekranOkna(okno);
    return ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), QSize(1024, 768));
}

QMargins ramkaWidoczna(const QWidget* w)
{
    const QRect z = w->frameGeometry(), g = w->geometry();
    return {g.left() - z.left(), g.top() - z.top(), z.right() - g.right(), z.bottom() - g.bottom()};
}

// The frame the window manager will put around the window. A window not shown yet has none
// known; the windows already on the screen have the same manager's frame, so the widest of
// theirs stands for it.
QMargins ramkaOkna(const QWidget* okno)
{
    QMargins m = ramkaWidoczna(okno);
    if (!m.isNull())
        return m;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == okno || !w->isVisible() || w->windowType() == Qt::Popup ||
            w->windowType() == Qt::SplashScreen || w->windowType() == Qt::ToolTip)
            continue;
        const QMargins r = ramkaWidoczna(w);
        m = QMargins(std::max(m.left(), r.left()), std::max(m.top(), r.top()),
                     std::max(m.right(), r.right()), std::max(m.bottom(), r.bottom()));
    }
    return m;
}

QSize minimumOkna(const QWidget* okno)
{
    const QSize m = okno->minimumSize();
    return m.isEmpty() ? okno->minimumSizeHint().expandedTo(QSize(1, 1)) : m;
}

// Left and Top are the outer position. Width and Height are the inner size of a normal window:
// its decoration is unknown until the window manager has shown it, so an outer size could not be
// given back and the window would grow by its title bar at every start. A maximised window keeps
// its outer size, which is what brings it back maximised.
QRect zapisywanyProstokat(const QWidget* okno)
{
    if (okno->isMaximized())
        return okno->frameGeometry();
    return {okno->pos(), okno->size()};
}

void zastosuj(QWidget* okno, const Polozenie& p)
{
    const bool zmaksymalizowane = okno->windowState() & Qt::WindowMaximized;
    if (p.maksymalizuj && zmaksymalizowane)
        return;
    if (zmaksymalizowane)
        okno->setWindowState(okno->windowState() & ~Qt::WindowMaximized);
    okno->move(p.prostokat.topLeft());
    okno->resize(p.prostokat.size());
    if (p.maksymalizuj)
        okno->setWindowState(okno->windowState() | Qt::WindowMaximized);
}

} // namespace

Polozenie poprawPolozenie(const QRect& zapisane, QSize minimum, QSize ekran)
{
    const int szer = std::max(zapisane.width(), minimum.width());
    const int wys = std::max(zapisane.height(), minimum.height());
    const int lewo = poprawWspolrzedna(zapisane.left(), szer, ekran.width());
    const int gora = poprawWspolrzedna(zapisane.top(), wys, ekran.height());
    const QRect r(lewo, gora, std::min(szer, ekran.width()), std::min(wys, ekran.height()));
    const bool pelny = r.width() >= ekran.width() - 10 && r.height() >= ekran.height() - 10;
    return {r, pelny};
}

Polozenie polozeniePoczatkowe(const QString& nazwaOkna, const QRect& biezace, QSize minimum,
                              const QRect& ekran, const QMargins& ramka)
{
    if (nazwaOkna == QLatin1String("fMain") || nazwaOkna == QLatin1String("fHelp"))
        return {biezace, true};
    const QSize obramowanie(ramka.left() + ramka.right(), ramka.top() + ramka.bottom());
    if (nazwaOkna == QLatin1String("fDodaj") || nazwaOkna == QLatin1String("fDialog")) {
        const QSize zewnatrz = minimum + obramowanie;
        return {QRect(ekran.x() + ekran.width() / 2 - zewnatrz.width() / 2,
                      ekran.y() + ekran.height() / 2 - zewnatrz.height() / 2, minimum.width(),
                      minimum.height()),
                false};
    }
    // The whole screen is the whole available area, frame included.
    return {QRect(ekran.topLeft(), (ekran.size() - obramowanie).expandedTo(minimum)), false};
}

void PolozenieFormy(const QString& tryb, QWidget* okno)
{
    auto s = core::ustawienia();
    s->beginGroup(okno->objectName());
    if (tryb.compare(QLatin1String("close"), Qt::CaseInsensitive) == 0) {
        const QRect r = zapisywanyProstokat(okno);
        const std::array<int, 4> wartosci = {r.left(), r.top(), r.width(), r.height()};
        for (size_t i = 0; i < kKlucze.size(); ++i)
            s->setValue(QLatin1String(kKlucze[i]), wartosci[i]);
        return;
    }
    if (tryb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return;
    std::array<int, 4> w{};
    bool odczytane = true;
    for (size_t i = 0; i < kKlucze.size() && odczytane; ++i)
        w[i] = s->value(QLatin1String(kKlucze[i])).toString().toInt(&odczytane);
    const QSize ekran = rozmiarEkranu(okno);
    zastosuj(okno,
             odczytane
                 ? poprawPolozenie(QRect(w[0], w[1], w[2], w[3]), minimumOkna(okno), ekran)
                 : polozeniePoczatkowe(okno->objectName(), zapisywanyProstokat(okno),
                                       minimumOkna(okno), dostepnyEkran(okno), ramkaOkna(okno)));
}

} // namespace ui
