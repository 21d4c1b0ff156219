#pragma once
// TfWidokDruku: "Widok druku", the large picture of the blank form; one window per opening.
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace velkora::druk {

class TfWidokDruku : public QWidget {
    Q_OBJECT
public:
    // obrazek: the picture file; a missing one leaves the view blank.
    TfWidokDruku(const QString& tytul, const QString& obrazek, QWidget* parent = nullptr);

    // "&Opcje blankietu": the main window loads and shows the options dialog.
    std::function<void()> opcjeBlankietu;

    QScrollArea* ScrollBox1;
    QLabel *Image1, *Label1;
    QPushButton *BitBtn1, *BitBtn2;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

} // namespace velkora::druk
