#pragma once
// TfMain: Velkora's main window. It holds the selection, the open tables and the windows that
// live until the program ends; what its handlers decide lives in the plain units beside it.
#include "ProgramySiostrzane.h"
#include "StanWyboru.h"
#include "baza/Baza.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace core {
class PojedynczaInstancja;
}

namespace velkora {

class TfWitamy;

class TfMain : public QMainWindow {
    Q_OBJECT
public:
    // instancja: the program's single-instance guard, released when the program closes.
    explicit TfMain(core::PojedynczaInstancja* instancja = nullptr, QWidget* parent = nullptr);
    ~TfMain() override;

    void FormShow();
    void FormResize();
    // The exit: true when the user agreed and everything was saved and closed.
    bool FormClose();
    void LoadConfig();
    void SaveConfig();

    void mWlaczClick();
    void mVederovClick() { uruchomSiostre(Siostra::Vederov); }
    void mLamivetClick() { uruchomSiostre(Siostra::Lamivet); }
    void mKodyClick() { uruchomSiostre(Siostra::Kody); }
    void mPrzegladClick() { uruchomSiostre(Siostra::Przeglad); }
    void mPomocClick();
    void mExitClick() { close(); }
    void Oprogramie1Click();

    // ClearData 1 (sender card) and 2 (addressee card).
    void ClearData(int ktora);
    void WczytajGrupy(QComboBox* lista);
    void WczytajGrupe();

    const StanWyboru& stan() const { return stan_; }
    StanWyboru& stan() { return stan_; }
    baza::Polaczenie& polaczenie() { return polaczenie_; }

    // The upper half: the top row, the shared list and the two cards.
    QFrame *Panel1, *Panel14, *Panel4, *Panel5, *Panel6, *Panel7;
    QPushButton *b_ListaNadawcow, *b_Sortowanie, *b_ListaAdresatow, *b_GrupyAdresatow;
    QComboBox *GrupyAdresatow, *Lista_adresatow;
    QLabel *Label23, *Label5, *Label6;
    QLineEdit *Edit2, *Edit3;
    QToolButton *b_find1, *b_find2, *b_find3;
    QToolButton *b_NadawcaDodaj, *b_NadawcaEdytuj, *b_NadawcaUsun;
    QToolButton *b_AdresatDodaj, *b_AdresatEdytuj, *b_AdresatUsun;
    QTableWidget *SG_NADAWCA, *SG_ADRESAT;
    // The lower half: list of forms, payment title, dispatch book panel.
    QFrame *PanelDolny, *PanelDrukow, *PanelTytulu, *PanelKsiazki;
    QLabel *Label10, *etykietaWartosci, *Label38;
    QComboBox* ComboBox3;
    QLineEdit *Edit4, *Edit5;
    // The bottom bar.
    QFrame *PanelPrzyciskow, *Panel10;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    QComboBox* Ilosc_egz;
    QCheckBox* REWERS;
    // The main menu.
    QMenu* mWlacz;
    QAction *mLamivet, *mVederov, *mKody, *mPrzeglad, *mPomoc, *Oprogramie1, *mExit;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void FormCreate();
    void utworzKontrolki();
    void utworzGornaPolowe();
    void utworzDolnaPolowe();
    void utworzPasekPrzyciskow();
    void utworzMenu();
    TfWitamy& witamy();
    void otworzTabele();
    void przywrocGrupe(qint64 id);
    void uruchomSiostre(Siostra s);

    core::PojedynczaInstancja* instancja_;
    StanWyboru stan_;
    baza::Polaczenie polaczenie_;
    std::unique_ptr<TfWitamy> witamy_;
    bool pokazane_ = false;
};

} // namespace velkora
