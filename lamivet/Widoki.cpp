#include "Widoki.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lamivet {

PanelArkusza::PanelArkusza(QWidget* parent) : QFrame(parent)
{
    setObjectName("Arkusz");
    setFixedSize(kRozmiarArkusza);
    setToolTip(QString::fromUtf8("Zaznaczenie spowoduje zapamiętanie bieżącej etykiety"));
}

void PanelArkusza::ustaw(const UkladMiniatury& u)
{
    uklad_ = u;
    update();
}

int PanelArkusza::pozycjaW(QPoint p) const
{
    // Later positions lie over earlier ones where they overlap.
    for (qsizetype i = uklad_.pozycje.size() - 1; i >= 0; --i)
        if (uklad_.pozycje[i].contains(p))
            return int(i) + 1;
    return 0;
}

void PanelArkusza::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    for (qsizetype i = 0; i < uklad_.pozycje.size(); ++i) {
        const bool czerwona = zaznaczona && zaznaczona(int(i) + 1);
        p.setBrush(czerwona ? QColor(Qt::red) : QColor(Qt::white));
        p.drawRect(uklad_.pozycje[i].adjusted(0, 0, -1, -1));
    }
}

void PanelArkusza::mousePressEvent(QMouseEvent* e)
{
    if (const int n = pozycjaW(e->position().toPoint()))
        Q_EMIT klik(n);
}

void PanelArkusza::mouseDoubleClickEvent(QMouseEvent* e)
{
    // On a position the second press toggles it back, as two clicks would; only a double-click
    // on the sheet around the positions toggles the whole sheet.
    if (const int n = pozycjaW(e->position().toPoint()))
        Q_EMIT klik(n);
    else
        Q_EMIT dwuklik();
}

QFont czcionkaLinii(const FormatLinii& f)
{
    QFont c(f.czcionka);
    c.setPixelSize(wysokoscCzcionki(f.punkty));
    c.setBold(f.pogrubiona);
    c.setItalic(f.kursywa);
    c.setUnderline(f.podkreslona);
    c.setStrikeOut(f.przekreslona);
    return c;
}

PanelWzoru::PanelWzoru(const Probka& probka, QWidget* parent) : QWidget(parent), probka_(probka)
{
    setObjectName("wzor");
}

int PanelWzoru::liniaW(QPoint p) const
{
    for (int j = 0; j < kLinii; ++j) {
        const LiniaPodgladu& l = probka_.linie[j];
        if (l.widoczna && QRect(l.lewa, l.gora, l.szerokosc, l.wysokosc).contains(p))
            return j;
    }
    return -1;
}

void PanelWzoru::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(probka_.wzor).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setClipRect(probka_.wzor);
    for (const LiniaPodgladu& l : probka_.linie) {
        if (!l.widoczna)
            continue;
        p.setFont(czcionkaLinii(l.format));
        p.setPen(l.format.kolor < 0 ? palette().color(QPalette::WindowText)
                                    : kolorQt(l.format.kolor));
        const Qt::Alignment a = l.format.wyrownanie == Wyrownanie::Lewo    ? Qt::AlignLeft
                                : l.format.wyrownanie == Wyrownanie::Prawo ? Qt::AlignRight
                                                                           : Qt::AlignHCenter;
        // The line's box starts above the sample's edge (the layout's -4); its text sits in
        // the middle of the box, so the first line is not cut by the border.
        p.drawText(QRect(l.lewa, l.gora, l.szerokosc, l.wysokosc),
                   int(a | Qt::AlignVCenter | Qt::TextWordWrap), l.tekst);
    }
}

void PanelWzoru::mousePressEvent(QMouseEvent* e)
{
    const int j = liniaW(e->position().toPoint());
    if (j >= 0)
        Q_EMIT klikLinii(j);
}

} // namespace lamivet
