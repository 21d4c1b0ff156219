#pragma once
// PanelKsiazki: the lower right panel of Velkora in book mode: KsiazkaNadawcza_SG with its popup
// menu, the speed buttons, the amount fields and the menu "Książka nadawcza". It keeps the
// active working copy's file in step with the book after every change.
#include "KopieRobocze.h"
#include "Ksiazka.h"
#include "PoleceniaKsiazki.h"
#include "Zestawienie.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace ui {
class TfDialog;
}

namespace velkora::ksiazka {

class SasiedztwoKsiazki;

class PanelKsiazki : public QWidget {
    Q_OBJECT
public:
    // folder: the book folder (Nadawcze/ of the data directory by default).
    explicit PanelKsiazki(SasiedztwoKsiazki& sasiedztwo, QWidget* parent = nullptr,
                          const QString& folder = {});

    // Start-up: the book cleared, "0,00" in both amount fields, book mode, working copy 1.
    void start();
    // FormClose: copy 1's command, then copy 2's.
    void FormClose();

    void RadioButton1Click();
    void RadioButton2Click();
    // The panel shows the transfer summary: the commands below act on it.
    bool trybZestawienia() const;
    void DodajDoKsiazkiNadawczej();
    void UsunZKsiazkiNadawczej();
    void UsunWszystkoZKsiazkiNadawczej(bool pytaj);
    // False (after the message, with "0" in the field and the focus on it) for a bad amount.
    bool Edit4Exit();
    bool Edit5Exit();
    // Both fields checked as on leaving them; what a printout must pass first.
    bool sprawdzKwotyDoDruku();
    void KsiazkaNadawcza_SGClick();
    void KsiazkaNadawcza_SGDblClick();
    void ZestawieniePrzelewow_SGDblClick();
    void wykonaj(Polecenie p);
    void ZapiszKsiazkeNadawcza(int rodzaj);
    void WczytajKsiazkeNadawcza(int rodzaj);
    void mKN_1Click();
    void mKN_2Click();
    void SpeedButton7Click();

    Ksiazka& ksiazka() { return ksiazka_; }
    Zestawienie& zestawienie() { return zestawienie_; }
    const KopieRobocze& kopie() const { return kopie_; }
    // The list editor for "Lista adnotacji" (the main window's TfDialog once it is embedded).
    void ustawEdytorList(ui::TfDialog* d) { edytorList_ = d; }

    QLabel *Label7, *Label37, *Label38;
    QRadioButton *RadioButton1, *RadioButton2;
    std::array<QToolButton*, 7> SpeedButton{}; // SpeedButton1..7
    QTableWidget* KsiazkaNadawcza_SG;
    QTableWidget* ZestawieniePrzelewow_SG;
    QLineEdit *Edit4, *Edit5;
    QMenu* menuStringGrid1;
    QAction* mHistoria; // "Wczytaj historię adresata"
    QAction* mWczytanieAdresata; // Alt+F5
    QMenu* mKsiazkaNadawcza;     // "Książka nadawcza", for the main window's menu bar
    QAction *mWczytajKsiazke, *mZapiszKsiazke, *mKN_1, *mKN_2;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbudujMenu();
    void zbudujMenuKsiazki();
    void odswiez();
    // The summary grid after a change; the header counts the transfers from then on.
    void odswiezZestawienie();
    void dodajDoZestawienia();
    void odswiezWiersz(int r);
    // The grid's current row follows the selected row; none when it lies past the last row.
    void pokazWybrany();
    void poZmianie();
    void ustawZaznaczenieKopii();
    // A copy command; Edit5 shows "0,00" when copy 1 has become the active one.
    void przelaczKopie(const std::function<void()>& polecenie);
    // The heading, radio and speed buttons on one row, or on two (gora_, przyciski_).
    void ulozNaglowek(bool dwaWiersze);

    SasiedztwoKsiazki& sasiedztwo_;
    Ksiazka ksiazka_;
    Zestawienie zestawienie_;
    QStackedWidget* siatki_;
    // The speed buttons stand beside the radio buttons, or on a row of their own when the
    // panel is too narrow for one row (the main window at its smallest).
    QHBoxLayout *gora_, *przyciski_;
    KopieRobocze kopie_;
    ui::TfDialog* edytorList_ = nullptr;
    bool wypelnianie_ = false;
};

} // namespace velkora::ksiazka
