#pragma once
// TfOpcje: the program options ("Ustawienia programu"). Its controls hold the live option values
// for the whole run; the file format lives in core/OpcjeProgramu.
#include "core/OpcjeProgramu.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace velkora {

class TfZaawansowane;

class TfOpcje : public QDialog {
    Q_OBJECT
public:
    explicit TfOpcje(QWidget* parent = nullptr);
    ~TfOpcje() override;

    // Defaults into the controls and the snapshot.
    void ClearData();
    // Defaults, admin.vek, then Store.
    void LoadConfig();
    void SaveConfig();
    void Store();
    void REStore();

    // What the controls hold now, saved or not; other modules read the options here.
    core::OpcjeProgramu opcje() const;
    // Into the controls; a font index outside the list selects nothing, none the default font.
    void ustawOpcje(const core::OpcjeProgramu& o);
    QString czcionkaDruku() const;
    void wypelnijCzcionki(const QStringList& rodziny);

    void CheckBox9Click();
    void FONTComboChange();
    void b_LogoClick();
    void b_ZmienDateClick();
    void b_ZaawansowaneClick();
    void b_ZapiszClick();
    void b_PowrotClick();
    // "&START": the two questions, then the chosen generation restored through odtworzBazy;
    // after a restore the window closes without its save question.
    void b_StartClick();
    // The generation chosen under "ODTWORZENIE BAZ": 1 to 3.
    int wybranyZapas() const;

    // The advanced options, opened modally from here; set when they exist.
    TfZaawansowane* zaawansowane = nullptr;
    // Restores generation nr; true when done. The main window sets it.
    std::function<bool(int nr)> odtworzBazy;
    // The logo file dialog; tests answer it instead of a person.
    std::function<QString(QWidget*)> wybierzLogo;

    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QCheckBox *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12;
    QRadioButton *RadioButton4, *RadioButton5, *RadioButton6;
    // "zapas nr 1" to "zapas nr 3".
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4;
    QLineEdit* Edit1;
    QSlider* TrackBar1;
    QComboBox *FONTCombo, *ile_standard, *ile_pobranie;
    QLabel* FONTPanel;
    QPushButton *b_Logo, *b_ZmienDate, *b_Zaawansowane, *b_Zapisz, *b_Powrot, *b_Start;

    // Esc and the window's close button go through "Powrót <Esc>".
    void reject() override;
    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void utworzKontrolki();
    QFrame* utworzDruk();
    QFrame* utworzDatowanie();
    QFrame* utworzInne();
    QFrame* utworzKopie();
    void polaczKontrolki();
    void FormResize();
    QStringList rodzinyCzcionek() const;

    core::OpcjeProgramu migawka_;
};

} // namespace velkora
