#pragma once
// TfMainUS: "Wpłata do Urzędu Skarbowego", the fields of a tax-office slip prefilled from the
// main window's grids. Decisions live in printing/UsDane.h.
#include "printing/UsDane.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velkora::druk {

class TfMainUS : public QDialog {
    Q_OBJECT
public:
    explicit TfMainUS(QWidget* parent = nullptr);

    // What FormShow prefills from: the sender and addressee grids (rows as on the cards) and
    // the main window's amount field.
    void ustawSiatki(const QStringList& nadawca, const QStringList& adresat, const QString& kwota);
    DaneUs dane() const;

    void FormShow();
    void Edit6Exit();
    void ZapiszClick();
    void SymboleClick();       // the list button beside ComboBox5
    void IdentyfikacjeClick(); // the list button beside ComboBox6

    std::array<QRadioButton*, 5> RadioButtonTyp; // RadioButton1..5
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
    QRadioButton *RadioButton6, *RadioButton7;
    QCheckBox* CheckBox2;
    QPushButton *bSymbole, *bIdentyfikacje, *bZapis, *bAnuluj, *bOK;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pogrubWybrany();
    void wczytajListy();

    QStringList nadawca_, adresat_;
    QString kwota_;
};

} // namespace velkora::druk
