#pragma once
// TfOpcjeKoperty: " Zatwierdź wybór ...", the symbols, contract and cash-on-delivery lines of one
// envelope.
#include "printing/DaneWydruku.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velkora::druk {

inline const QString kBladKwotyKoperty = QString::fromUtf8("Błędna wartość w polu: \"kwota zł\"");

class TfOpcjeKoperty : public QDialog {
    Q_OBJECT
public:
    explicit TfOpcjeKoperty(QWidget* parent = nullptr);

    void ustawOpcje(const OpcjeKoperty& o);
    OpcjeKoperty opcje() const;
    // Leaving "kwota zł": two decimals, or kBladKwotyKoperty and "0,00".
    void Edit1Exit();

    // The seven symbols and the contract, in the order of the form's options 1..7.
    std::array<QCheckBox*, 7> CheckBox;
    QLineEdit *Edit1, *Edit2, *Edit3; // kwota zł, Nazwa banku, Numer rachunku
    QPushButton *bOK, *bAnuluj;
};

} // namespace velkora::druk
