#pragma once
// TfDrukarka: " Ustawienia drukarki", the printer and the number of copies of a printout. Besides
// the system's printers it offers a PDF file, whose name it asks for on OK.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velkora::druk {

inline const QString kPozycjaPdf = QString::fromUtf8("Plik PDF…");

class TfDrukarka : public QDialog {
    Q_OBJECT
public:
    explicit TfDrukarka(QWidget* parent = nullptr);

    // The printers, the PDF entry last; the default printer selected.
    void wypelnijDrukarki(const QStringList& nazwy, const QString& domyslna);
    // The chosen printer; empty for the system's default (or the PDF entry).
    QString drukarka() const;
    // The file of the PDF entry, empty unless that entry is chosen.
    QString plikPdf() const;
    int kopie() const;

    // Asks for the PDF file name; tests answer it instead of a person.
    std::function<QString(QWidget*)> wybierzPlik;

    QComboBox* PRINTERCombo;
    QSpinBox* Edit3;
    QLabel *Label9, *Label10, *Label11;
    QPushButton *bOK, *bAnuluj, *bWlasciwosci;
    QGroupBox* zakres;
    QCheckBox* Sortuj;

    void accept() override;

private:
    bool pozycjaPdf() const;
    QString plik_;
};

} // namespace velkora::druk
