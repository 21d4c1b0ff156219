#pragma once
// TfWitamy: the shaped, borderless splash window shown while a program of the suite starts and
// darkened at exit.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace ui {

// The splash picture: the program's name and emblem on a shaped plate (transparent outside).
QImage obrazWitamy(const QString& tytul, const QString& wersja);

// One row of the exit darkening: on odd rows the odd pixel columns, on even rows the even ones
// turn black, so the finished picture is a black checkerboard over the old one.
void sciemnijWiersz(QImage& obraz, int y);

class TfWitamy : public QWidget {
    Q_OBJECT
public:
    // wersja: the version the picture shows; Velkora's when not given.
    explicit TfWitamy(QWidget* parent = nullptr, const QString& wersja = {});

    // Centres the window on the screen, shows and paints it at once.
    void pokaz();
    // Darkens the shown picture row by row from the top, 1 ms per row. Skipped on the offscreen
    // platform (tests, benchmarks), where nobody would see it.
    void sciemnij();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage obraz_;
    QPoint chwyt_;
    bool przesuniete_ = false;
};

} // namespace ui
