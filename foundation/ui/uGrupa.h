#pragma once
// TfGrupa: the group editor (add, rename, withdraw and restore groups of addressees).
#include "Grupy.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {

class TfGrupa : public QDialog {
    Q_OBJECT
public:
    TfGrupa(KontekstGrup& kontekst, QWidget* parent = nullptr);

    // The drop-down from the current groups, `wybrana` selected and in the name field.
    void wczytaj(const QString& wybrana);
    // 52 pixels from the top and from the right edge of the screen.
    void ustawPolozenie();

    void ComboBox1Change();
    void BitBtn1Click(); // "&Usuń"
    void BitBtn2Click(); // "&Popraw"
    void BitBtn3Click(); // "&Dodaj": closes with OK; the caller adds

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    KontekstGrup& kontekst_;
};

// "&Grupy" of the main window: the editor with the chosen group, and the adding on "&Dodaj"
// (the editor opens again while the name is refused).
void EdycjaGrup(KontekstGrup& kontekst, const QString& wybrana, QWidget* parent = nullptr);

} // namespace ui
