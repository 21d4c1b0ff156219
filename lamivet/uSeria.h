#pragma once
// TfSeria ("Drukowanie seryjne"): the current group's addressees, several chosen, printed one
// label each, sheet after sheet.
#include "DrukEtykiet.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace lamivet {

class TfSeria : public QDialog {
    Q_OBJECT
public:
    // linie: the main window's list lines; naArkusz: the labels per sheet it shows.
    TfSeria(const QStringList& linie, int naArkusz, QWidget* parent = nullptr);

    void ListBox1Click();
    void ObliczIloscArkuszy();
    void BitBtn4Click(); // "&Wszystkie"
    void BitBtn1Click(); // "&Odznacz wszystkie"
    void BitBtn2Click(); // "&Drukowanie seryjne"
    void BitBtn3Click(); // "Powrót <Esc>"

    // The addressee IDs of the chosen lines, in list order.
    QList<qint64> wybrani() const;

    // The steps of printing, set by the main window: the page, the addressee, the job.
    KrokiSeryjne kroki;
    std::function<void()> powrot; // clears the main window's marks

    QListWidget* ListBox1;
    QLabel *Label1, *LabelWybrani, *LabelArkusze;
    QProgressBar* ProgressBar1;
    QPushButton *BitBtn1, *BitBtn4, *BitBtn2, *BitBtn3;
    QWidget* Panel1; // the bottom panel of the buttons, counts and progress bar

    // Esc and closing the window leave as "Powrót <Esc>" does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int naArkusz_;
};

inline const QString kPomocSerii = QString::fromUtf8(
    "Wybieranie wielu adresatów - wybierać myszką podtrzymując wciśnięty lewy klawisz <CTRL>");

} // namespace lamivet
