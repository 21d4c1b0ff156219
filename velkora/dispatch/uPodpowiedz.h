#pragma once
// TfPodpowiedz: " Książka nadawcza - skróty klawiaturowe", the book's keyboard help.
#include <QWidget>

class QPushButton;

namespace velkora::ksiazka {

class TfPodpowiedz : public QWidget {
    Q_OBJECT
public:
    // A new, non-modal, stay-on-top window each time; it deletes itself when closed.
    explicit TfPodpowiedz(QWidget* parent = nullptr);

    // "Kopiuj do s&chowka": the explanation, then the shortcuts on the clipboard.
    void BitBtn2Click();

    QPushButton *BitBtn1, *BitBtn2; // "Powrót <Esc>", "Kopiuj do s&chowka"

protected:
    // A click anywhere on the window or its texts closes it.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace velkora::ksiazka
