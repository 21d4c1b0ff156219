#pragma once
// TfMain: Velkora's main window. It holds the selection, the open tables and the windows that
// live until the program ends; what its handlers decide lives in the plain units beside it.
#include "StanWyboru.h"
#include "SzukanieAdresow.h"
#include "UmowaZPoczta.h"
#include "baza/Baza.h"
#include "baza/Przeniesienie.h"
#include "core/OpcjeProgramu.h"
#include "dispatch/SasiedztwoKsiazki.h"
#include "ui/ProgramySiostrzane.h"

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
class QStringListModel;
class QTableView;
class QTableWidget;
class QToolButton;

namespace core {
class PojedynczaInstancja;
}

namespace ui {
class TfDane;
class TfDialog;
class TfWitamy;
} // namespace ui

namespace velkora {

class KontekstMain;
class TfListaAdresatow;
class TfOpcje;
class TfZaawansowane;
struct StanDrukow;

namespace ksiazka {
class PanelKsiazki;
}

namespace druk {
class TfDrukarka;
class TfEdycjaListyDrukow;
class TfMainUS;
class TfMainZus;
class TfOpcjeBlankietu;
class TfOpcjeKoperty;
struct WierszDruku;
struct ZlecenieDruku;
enum class TrybDruku;
enum class Przebieg;
} // namespace druk

class TfMain : public QMainWindow, public ksiazka::SasiedztwoKsiazki {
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
    void mVederovClick() { uruchomSiostre(ui::Siostra::Vederov); }
    void mLamivetClick() { uruchomSiostre(ui::Siostra::Lamivet); }
    void mKodyClick() { uruchomSiostre(ui::Siostra::Kody); }
    void mPrzegladClick() { uruchomSiostre(ui::Siostra::Przeglad); }
    void mPomocClick();
    void mExitClick() { close(); }
    void Oprogramie1Click();
    // The program options, modally; the program ends after a restore started there.
    void BitBtn4Click();

    // Backup and restore (uMainKopia.cpp).
    // A new backup generation with the progress window; a failure is said, the exit goes on.
    void ZapiszKopie();
    // Generation nr back over the tables with the progress window. True when restored: the
    // tables are closed then, and the program must end without writing them again.
    bool OdtworzBazy(int nr);
    // "Serwer bazy danych": the tables moved onto a server or back, with this window's closed.
    void OknoSerwera();
    baza::WynikPrzeniesienia przeniesTabele(const std::function<baza::WynikPrzeniesienia()>& przenies);
    bool bazyOdtworzone() const { return bazyOdtworzone_; }
    // Any table changed during this run (the backup at exit depends on it).
    bool daneZmienione() const;

    // CSV files (uMainCsv.cpp). The import window, then the list on the group the rows went into.
    void mImportCsvClick();
    // The current group of addressees, or the dispatch book, into a file the clerk names.
    void mEksportGrupyCsvClick();
    void mEksportKsiazkiCsvClick();

    // The selection (uMainWybor.cpp).
    // ClearData 1 (sender card) and 2 (addressee card).
    void ClearData(int ktora);
    void WczytajNadawce();
    void WczytajGrupy(QComboBox* lista);
    void WczytajGrupe();
    void WczytajAdresata();
    // t is baza::Tabela::Nadawca or Adresat; the list kind decides which card it fills.
    void WczytajDaneDoEdycji(baza::Tabela t, qint64 id);
    void UstawEdytowanyRekord(qint64 id);
    void GrupyAdresatowChange();
    void Lista_adresatowChange();
    void b_ListaNadawcowClick() { WczytajNadawce(); }
    void b_ListaAdresatowClick();
    void b_SortowanieClick();
    void REWERSClick();
    // The card texts printing reads, taken from what the cards show now.
    void KopiujKarty();

    // Searches (uMainSzukanie.cpp).
    void b_find1Click();
    // 0: the chosen group only, 1: all groups.
    void SzukajAdresata(int zakres);

    // The record editor and the group editor (uMainEdytor.cpp).
    void b_NadawcaDodajClick();
    void b_NadawcaEdytujClick();
    void b_NadawcaUsunClick();
    void b_AdresatDodajClick();
    void b_AdresatEdytujClick();
    void b_AdresatUsunClick();
    void b_GrupyAdresatowClick();
    // The payment titles of ComboBox3 in the list editor.
    void b_TytulWplatyClick();

    // Printing, the profiles and the list of forms (uMainDruk.cpp).
    void WczytajProfile();
    void WczytajProfil();
    void ComboBox1Change() { WczytajProfil(); }
    void BitBtn8Click();
    // Row `wiersz` of ListaDrukow becomes the current form, remembered for [DRUK].
    void ListaDrukowClick(int wiersz);
    // The current form's row; null when the list is empty.
    const druk::WierszDruku* biezacyDruk() const;
    void WlaczOpcjeBlankietu();
    void WidokBlankietu();
    void Listadrukw1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    druk::Przebieg Drukowanie(druk::TrybDruku tryb);

    // The dispatch book panel's side (uMainKsiazka.cpp).
    ksiazka::AdresatKsiazki biezacyAdresat() const override;
    void WczytajDaneAdresatazSG(qint64 id) override;
    // SpeedButton4 in book mode: the printed book (uMainDrukKsiazki.cpp).
    void DrukujKsiazkeNadawcza() override;
    void DrukujZestawieniePrzelewow(const ksiazka::Zestawienie& z) override;
    // The sent-mail reports of the current addressee and sender (uMainRaport.cpp).
    void mAdresatClick() override;
    void mNadawcaClick();
    // Both working copies written, as at the exit (and after a restore). Before the start has
    // loaded the book there is nothing to write: an unloaded book never replaces the files.
    void zapiszKsiazkeNadawcza();
    druk::TfDrukarka* fDrukarka = nullptr;
    druk::TfOpcjeKoperty* fOpcjeKoperty = nullptr;
    druk::TfOpcjeBlankietu* fOpcjeBlankietu = nullptr;
    druk::TfEdycjaListyDrukow* fEdycjaListyDrukow = nullptr;
    druk::TfMainZus* fMainZus = nullptr;
    druk::TfMainUS* fMainUS = nullptr;

    // The windows created in FormShow live until the exit, and other modules read the live
    // option values from them; null before FormShow.
    TfOpcje* fOpcje = nullptr;
    TfZaawansowane* fZaawansowane = nullptr;
    ui::TfDane* fDane = nullptr;
    ui::TfDialog* fDialog = nullptr;
    // The program options now, saved or not; the defaults before FormShow.
    core::OpcjeProgramu opcjeProgramu() const;
    // The contract with the post office, printed on envelopes; the advanced options fill it.
    UmowaZPoczta umowa_z_poczta;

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
    QFrame *PanelDolny, *PanelDrukow, *PanelTytulu;
    // The amount fields Edit4/Edit5 are the panel's.
    ksiazka::PanelKsiazki* PanelKsiazki;
    QLabel* Label10;
    QComboBox* ComboBox3;
    QToolButton* b_TytulWplaty;
    // The bottom bar.
    QFrame *PanelPrzyciskow, *Panel10;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    QComboBox* Ilosc_egz;
    QCheckBox* REWERS;
    // The list of forms, in PanelDrukow.
    QComboBox* ComboBox1;
    QPushButton* BitBtn8;
    QTableView* ListaDrukow;
    QAction* Listadrukw1;
    // The main menu.
    QMenu* mWlacz;
    QAction *mLamivet, *mVederov, *mKody, *mPrzeglad, *mPomoc, *Oprogramie1, *mExit;
    QMenu* mRaport;
    QAction *mImportCsv, *mEksportGrupyCsv, *mEksportKsiazkiCsv;
    QAction *mAdresat, *mNadawca;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // The editors' view of the window colours the list panel as the window's own commands do.
    friend class KontekstMain;
    void FormCreate();
    void utworzKontrolki();
    void utworzGornaPolowe();
    void utworzDolnaPolowe();
    void utworzPasekPrzyciskow();
    void utworzMenu();
    void utworzMenuRaportu();
    void utworzKsiazke();
    // The amount fields checked as on leaving them; a print goes on only when both pass.
    bool kwotyDoDruku();
    ui::TfWitamy& witamy();
    void otworzTabele();
    void przywrocGrupe(qint64 id);
    void polaczWybor();
    bool filtrWyboru(QObject* obiekt, QEvent* e);
    void ustawListe(QStringList linie);
    void pokolorujPanel(RodzajListy rodzaj);
    void pokazWynikiSzukania(const QString& tytul, QList<WynikSzukania> wyniki);
    bool wzorzecPotwierdzony(QLineEdit* pole);
    // What the editor window does once it is in: add, correct or delete a record of the kind.
    enum class Edycja { Dodanie, Poprawa, Usuniecie };
    QString otworzEdytor(Edycja e);
    void otworzEdytorGrup();
    void uruchomSiostre(ui::Siostra s);
    void utworzListeDrukow();
    // Column widths for the loaded forms; the window's layout follows.
    void dopasujListeDrukow();
    int szerokoscListyDrukow() const;
    void utworzOknaDruku();
    // The ZUS and tax-office dialogs, and the print driver that shows them.
    void utworzOknaZusUs();
    // LoadConfig's [DRUK]: the remembered form becomes current when the list has it, else the
    // cursor rests on the last row and the remembered ID stays.
    void przywrocDruk();
    QList<qint64> idDrukow() const;
    druk::ZlecenieDruku zlecenieDruku(const druk::WierszDruku& w);

    core::PojedynczaInstancja* instancja_;
    std::unique_ptr<KontekstMain> kontekst_;
    StanWyboru stan_;
    baza::Polaczenie polaczenie_;
    std::unique_ptr<ui::TfWitamy> witamy_;
    // shared_ptr: its deleter is bound where it is made, so this header needs no definition.
    std::shared_ptr<StanDrukow> druki_;
    QStringListModel* modelListy_ = nullptr;
    bool pokazane_ = false;
    bool ksiazkaWczytana_ = false;
    // Changes made before the connection was closed and opened again around a failed restore.
    bool daneZmienioneWczesniej_ = false;
    // Tables this run created empty while the newest backup generation holds them.
    QStringList utraconeTabele_;
    bool bazyOdtworzone_ = false;
};

} // namespace velkora
