#pragma once
// TfImportCsv: addressees from a CSV file. The first rows shown, a field chosen for each column
// (from the header where it names them), the target group, then a check of every row whose bad
// rows the clerk skips or refuses, and the rows written in one transaction.
#include "ImportCsv.h"

#include <QDialog>
#include <QSqlDatabase>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velkora::csv {

class TfImportCsv : public QDialog {
    Q_OBJECT
public:
    TfImportCsv(QSqlDatabase db, QWidget* parent = nullptr);

    // Shows the file's first rows and matches its header; false (said) when it cannot be read.
    bool wczytajPlik(const QString& sciezka);
    // The group the rows went into, after an accepted import.
    QString grupa() const { return grupaWynikowa_; }
    UstawieniaImportu ustawienia() const;

    QLabel* LabelPlik;
    QPushButton *BitBtnPlik, *BitBtnImport, *BitBtnAnuluj;
    QComboBox *ComboKodowanie, *ComboSeparator, *ComboGrupa;
    QCheckBox *CheckNaglowek, *CheckPowtorzone;
    QRadioButton *RadioGrupa, *RadioNowa;
    QLineEdit* EditNowa;
    QTableWidget* Podglad;
    QProgressBar* Postep;

private:
    void odswiezPodglad();
    void BitBtnPlikClick();
    void BitBtnImportClick();
    // One pass over the file under the progress bar; Anuluj cancels it.
    WynikImportu przebieg(const UstawieniaImportu& u, const CelImportu& cel, bool zapisz);

    QSqlDatabase db_;
    QString sciezka_;
    bool trwa_ = false, przerwij_ = false;
    QString grupaWynikowa_;
};

} // namespace velkora::csv
