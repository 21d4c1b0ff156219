#pragma once
// TfIlosc ("Druk wielokrotny"): how many sheets the page is printed on.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace lamivet {

inline const QString kOpisWielokrotnego = QString::fromUtf8(
    "Druk wielokrotny polega na powtórzeniu\r\ntej samej konfiguracji etykiet na wybranej\r\n"
    "ilości arkuszy. Opcja ta jest wykorzystywana\r\nw sytuacji drukowania większej ilości\r\n"
    "powtarzalnych etykiet, np. metek.");

class TfIlosc : public QDialog {
    Q_OBJECT
public:
    explicit TfIlosc(QWidget* parent = nullptr);
    int ilosc() const; // 1 ... 100

    QComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn2; // "Anuluj <Esc>", "&OK"
};

} // namespace lamivet
