/*
 * A splash window built from a drawn image. obrazWitamy paints a plate with an envelope, a seal,
 * the title, the version and the producer onto a transparent image. TfWitamy shows that image
 * frameless, with a mask cut from its alpha, so only the drawn shape is seen and takes clicks.
 * pokaz centres the window and paints it at once; sciemnij then blackens the image row by row,
 * pushing each row to the screen. The window can be dragged with the left button, and a click
 * without a drag hides it.
 */
#include "uWitamy.h"

#include "core/Komunikaty.h"
#include "core/Ustawienia.h"
#include "core/Wersja.h"

#include <QBitmap>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace ui {
namespace {

constexpr QSize kRozmiar(460, 280);

QPainterPath obrys()
{
    // A plate with a round seal breaking out of its upper right corner.
    QPainterPath p;
    // The plate runs from y 24 to 280, the full image height, and spans 420 of the 460 width. The
    // 120-pixel circle at x 340 reaches x 460 and y 0, the image's corner.
    p.addRoundedRect(QRectF(0, 24, 420, 256), 28, 28);
    p.addEllipse(QRectF(340, 0, 120, 120));
    // simplified merges the two outlines into one, so the overlap is neither left as a hole under
    // odd-even filling nor outlined inside.
    return p.simplified();
}

void rysujKoperte(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(30, 42, 90), 3));
    p.setBrush(QColor(250, 248, 236));
    p.drawRect(r);
    QPainterPath klapa;
    klapa.moveTo(r.topLeft());
    // The flap's point sits at 58% of the height; for the 86-high envelope drawn below, that is
    // about 50 pixels down.
    klapa.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    klapa.lineTo(r.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(klapa);
    // The registered-mail label in the corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(r.left() + 8, r.bottom() - 26, 30, 18));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(r.left() + 8, r.bottom() - 26, 30, 18), Qt::AlignCenter, QStringLiteral("R"));
}

void rysujPieczec(QPainter& p, const QPointF& srodek, double promien)
{
    p.setPen(QPen(QColor(255, 236, 150), 4));
    p.setBrush(QColor(196, 36, 44));
    p.drawEllipse(srodek, promien, promien);
    p.setPen(QPen(QColor(255, 236, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(srodek, promien - 10, promien - 10);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(int(promien));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(srodek.x() - promien, srodek.y() - promien, 2 * promien, 2 * promien),
               Qt::AlignCenter, QStringLiteral("V"));
}

} // namespace

QImage obrazWitamy(const QString& tytul, const QString& wersja)
{
    QImage obraz(kRozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath ksztalt = obrys();
    QLinearGradient tlo(0, 24, 0, 280);
    tlo.setColorAt(0, QColor(28, 46, 104));
    tlo.setColorAt(1, QColor(22, 104, 112));
    p.fillPath(ksztalt, tlo);
    p.setPen(QPen(QColor(210, 220, 240), 2));
    p.drawPath(ksztalt);

    rysujKoperte(p, QRectF(34, 96, 130, 86));
    // Centre 400,60 is also the centre of the outline's 120-pixel circle, so a radius of 46 keeps
    // the seal inside it.
    rysujPieczec(p, QPointF(400, 60), 46);

    p.setPen(Qt::white);
    QFont nazwa(QStringLiteral("Arial"));
    nazwa.setPixelSize(52);
    nazwa.setBold(true);
    p.setFont(nazwa);
    p.drawText(QRectF(186, 84, 230, 70), Qt::AlignLeft | Qt::AlignVCenter, tytul);
    QFont opis(QStringLiteral("Arial"));
    opis.setPixelSize(16);
    p.setFont(opis);
    p.drawText(QRectF(190, 150, 220, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QLatin1String("ver.: ") + wersja);
    p.setPen(QColor(200, 215, 235));
    p.drawText(QRectF(34, 226, 360, 24), Qt::AlignLeft | Qt::AlignVCenter, core::kProducent);
    return obraz;
}

// Blackens every other pixel of row y, shifted by one on alternate rows, so darkening all rows
// leaves a checkerboard: row 0 at x 0, 2, 4 and so on, row 1 at x 1, 3, 5.
void sciemnijWiersz(QImage& obraz, int y)
{
    // Rows outside the image are ignored, so any y may be passed.
    if (y < 0 || y >= obraz.height())
        return;
    // Counted from 1: odd row, odd column; even row, even column — the same parity from 0.
    for (int x = y % 2; x < obraz.width(); x += 2)
        obraz.setPixel(x, y, qRgb(0, 0, 0));
}

TfWitamy::TfWitamy(QWidget* parent, const QString& wersja)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      obraz_(obrazWitamy(core::tytulAplikacji(), wersja.isEmpty() ? core::kWersja : wersja))
{
    setObjectName(QStringLiteral("fWitamy"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(obraz_.size());
    // Pixels left transparent by the fill fall outside the mask, so the space around the plate's
    // rounded corners and the seal is not part of the window.
    setMask(QBitmap::fromImage(obraz_.createAlphaMask()));
}

void TfWitamy::pokaz()
{
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Handles the pending show and paint events, but not user input, so the splash appears before
    // startup work continues on this thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfWitamy::sciemnij()
{
    // With the offscreen platform nothing is displayed, so the row-by-row loop is skipped.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // Nothing reaches the screen until the window system has mapped the window and the events
    // that say so are handled; a loop that only paints shows a black window until it ends.
    const auto pokazKrok = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Waits at most half a second for the window to be exposed, polling every millisecond; after
    // that it darkens anyway.
    QDeadlineTimer czekanie(500);
    while (!(windowHandle() && windowHandle()->isExposed()) && !czekanie.hasExpired()) {
        pokazKrok();
        QThread::msleep(1);
    }
    // Each row is blackened, repainted on its own and flushed, with a 1 ms pause, so the 280 rows
    // take at least about 280 ms.
    for (int y = 0; y < obraz_.height(); ++y) {
        sciemnijWiersz(obraz_, y);
        repaint(0, y, width(), 1);
        pokazKrok();
        QThread::msleep(1);
    }
}

void TfWitamy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, obraz_);
}

void TfWitamy::mousePressEvent(QMouseEvent* e)
{
    // The grab point's offset from the window's top-left, so dragging keeps that point under the
    // cursor.
    chwyt_ = e->globalPosition().toPoint() - pos();
    przesuniete_ = false;
}

void TfWitamy::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    move(e->globalPosition().toPoint() - chwyt_);
    // A move while the button is held marks a drag, so the release that ends it does not hide the
    // window.
    przesuniete_ = true;
}

void TfWitamy::mouseReleaseEvent(QMouseEvent*)
{
    if (!przesuniete_)
        hide();
}

} // namespace ui
