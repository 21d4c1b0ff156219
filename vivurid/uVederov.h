#pragma once
// TfVederov: Vivurid's main window, the register browser: filters, the list, the item dialog,
// the listing and the sibling programs.
#include "FiltryOkna.h"
#include "ModelPrzesylek.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace baza {
class Polaczenie;
}
namespace core {
class PojedynczaInstancja;
}

namespace vivurid {

class TfAdresat;

class TfVederov : public QMainWindow {
    Q_OBJECT
public:
    // The connection stays open for the window's life; the instance guard is released at exit.
    TfVederov(baza::Polaczenie& polaczenie, core::PojedynczaInstancja* instancja = nullptr,
              QWidget* parent = nullptr);
    ~TfVederov() override;

    // The start: lists, configuration, switches and the first loading (FormShow).
    void FormShow();
    void Wczytaj_przesylki();
    void Wczytaj_adresatow();
    // Wczytaj_adresatow keeping the chosen addressee (after the sort switch and an add).
    void odswiezAdresatow();
    StanOkna stan() const;
    ModelPrzesylek& model() { return *model_; }
    TfAdresat& dialog() { return *fAdresat_; }

    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    QComboBox *Lista_nadawcow, *Lista_adresatow, *ComboBox1;
    QDateEdit *DataOD, *DataDO;
    QLineEdit* Edit1;
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton5;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtnCsv;
    QLabel* Label1;
    QTableView* DBGrid2;
    QAction *mVelkora, *mLamivet, *mKody;

    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void BitBtn5Click();     // sort the addressee list
    void RadioButtonClick(); // a phrase scope chosen
    void Edytuj();
    void Dodaj();
    void Usun();
    void Drukuj();
    // The list with its filters into a CSV file the clerk names, under a bar that cancels.
    void DoPlikuCsv();
    void SaveConfig();
    void LoadConfig();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void utworzKontrolki();
    void utworzMenu();
    void wybierzWiersz(int wiersz);
    void policz();
    void poZmianie(int wiersz);
    int biezacyWiersz() const;
    void uruchom(int siostra);

    baza::Polaczenie& polaczenie_;
    core::PojedynczaInstancja* instancja_;
    std::unique_ptr<ModelPrzesylek> model_;
    TfAdresat* fAdresat_ = nullptr;
    QString sortowanie_ = QStringLiteral("nazwa");
    QStringList rodzaje_;
    bool start_ = false; // the switches are being applied at start: no loading yet
    bool policzonoPoStarcie_ = false; // the count at start was put off until the window shows
};

} // namespace vivurid
