#pragma once
// The two drawn panels of the main window: the miniature sheet (Arkusz) and the label sample.
#include "Miniatura.h"
#include "Probka.h"

#include <QFrame>
#include <functional>

namespace lamivet {

// The sheet at one pixel per millimetre; any mouse button on a shown position presses it.
class PanelArkusza : public QFrame {
    Q_OBJECT
public:
    explicit PanelArkusza(QWidget* parent = nullptr);
    void ustaw(const UkladMiniatury& u);
    const UkladMiniatury& uklad() const { return uklad_; }
    // Which positions are red.
    std::function<bool(int)> zaznaczona;
    // The position under a point of the panel, 0 for none.
    int pozycjaW(QPoint p) const;

Q_SIGNALS:
    void klik(int n);
    void dwuklik();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    UkladMiniatury uklad_ = miniaturaPoczatkowa();
};

// The sample: a rounded rectangle with the preview lines in their formats.
class PanelWzoru : public QWidget {
    Q_OBJECT
public:
    PanelWzoru(const Probka& probka, QWidget* parent = nullptr);
    // Which line a click landed on, -1 for none.
    int liniaW(QPoint p) const;

Q_SIGNALS:
    void klikLinii(int j);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const Probka& probka_;
};

// A Qt font of a line's format, sized in pixels at 96 dpi so that the screen shows what
// the measurements say.
QFont czcionkaLinii(const FormatLinii& f);

} // namespace lamivet
