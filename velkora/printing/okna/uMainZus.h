#pragma once
// TfMainZus: "Wypełnienie dokumentu przelewu / wpłaty ZUS", the funds, payer and period of a ZUS
// slip and its printing options. Decisions live in printing/ZusDane.h.
#include "printing/ZusDane.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velkora::druk {

class TfMainZus : public QDialog {
    Q_OBJECT
public:
    explicit TfMainZus(QWidget* parent = nullptr);

    void ustaw(const DaneZus& d);
    DaneZus dane() const;

    // Defaults, the period proposal, then zus.vek; the payer fields are kept.
    void FormShow();
    void KwotaExit(int fundusz); // Edit1..3
    void Edit5Exit();
    void Edit6Exit();
    void TylkoCyfryClick(int fundusz); // CheckBox9..11
    void ZapiszClick();                // "&Zapis ustawień"

    QTabWidget* PageControl1;
    std::array<QCheckBox*, kFunduszeZus> CheckBoxFundusz; // CheckBox1..3
    std::array<QLineEdit*, kFunduszeZus> EditKwota;       // Edit1..3
    std::array<QGroupBox*, kFunduszeZus> RadioGroupTyp;   // RadioGroup2..4
    std::array<QButtonGroup*, kFunduszeZus> TypWplaty;
    QGroupBox* RadioGroup1;
    QButtonGroup* TypIdentyfikatora;
    QLineEdit *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit12;
    QComboBox *ComboBox1, *ComboBox2;
    QCheckBox *CheckBox4, *CheckBox6, *CheckBox7, *CheckBox8;
    std::array<QLineEdit*, kFunduszeZus> EditKonto;          // Edit9..11
    std::array<QCheckBox*, kFunduszeZus> CheckBoxTylkoCyfry; // CheckBox9..11
    QPushButton *bZapis, *bAnuluj, *bOK;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* stronaWplat();
    QWidget* stronaOpcji();
    void ustawDostepnosc();
};

} // namespace velkora::druk
