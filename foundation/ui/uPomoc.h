#pragma once
// TfPomoc: the help window, the guide's HTML pages in a browser with links between them.
#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace ui {

class TfPomoc : public QDialog {
    Q_OBJECT
public:
    explicit TfPomoc(QWidget* parent = nullptr);

    // The one help window of the program, at the page sciezka: made if there is none, brought
    // to the front if there is. Over a modal window it is modal itself, since a window beside
    // a modal one takes no input.
    static TfPomoc* pokaz(const QString& sciezka);
    // The help window now open; nullptr when there is none.
    static TfPomoc* otwarte();

    void otworzStrone(const QString& sciezka);
    QString strona() const; // the file shown

    QTextBrowser* Przegladarka;
    QPushButton *b_Wstecz, *b_Dalej, *b_SpisTresci, *b_Powrot;

private:
    void ustawTytul();
};

} // namespace ui
