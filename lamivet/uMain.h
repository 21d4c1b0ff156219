#pragma once
// TfMain: Lamivet's main window. It holds the chosen group and addressee, the five label lines,
// the sheet type with its miniature, the formats and the label page; what its handlers decide
// lives in the plain units beside it.
#include "Miniatura.h"
#include "OstatnieArkusze.h"
#include "Probka.h"
#include "StronaEtykiet.h"
#include "baza/Baza.h"
#include "raport/UslugaWydruku.h"
#include "ui/ProgramySiostrzane.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;
class QToolButton;

namespace core {
class PojedynczaInstancja;
}
namespace ui {
class TfDane;
class TfDialog;
class TfWitamy;
} // namespace ui

namespace lamivet {

class KontekstLamivet;
class PanelArkusza;
class PanelWzoru;
class TfSeria;

// What the window remembers between handlers.
struct StanMain {
    qint64 grupa = 0;
    qint64 adresat = -1;
    QString sortowanie = QStringLiteral("nazwa");
    bool zachowajAdresata = false;
    bool trybEdycji = false;
    int pozycja = 0; // the current position of the sheet
};

class TfMain : public QMainWindow {
    Q_OBJECT
public:
    // argumenty: the program's arguments after the options (group index, addressee ID).
    explicit TfMain(core::PojedynczaInstancja* instancja = nullptr,
                    const QStringList& argumenty = {}, QWidget* parent = nullptr);
    ~TfMain() override;

    void FormShow();
    // The exit: true when the user agreed.
    bool FormClose();

    // Groups and addressees (uMainAdresaci.cpp).
    void WczytajGrupy(QComboBox* lista);
    void WczytajGrupe();
    void GrupyAdresatowChange();
    void Lista_adresatowChange();
    // False when the addressee no longer exists (nothing changes then).
    bool WczytajDaneAdresata(qint64 id);
    void WczytajDaneDoEdycji(qint64 id);
    void ClearData();
    void b_NadawcaDodajClick();
    void b_NadawcaEdytujClick();
    void b_NadawcaUsunClick();
    void BitBtn1Click(); // sort
    void bRefreshClick();
    void b_grupaClick();
    void Edit2Enter(); // Enter in line 2's field: cash on delivery
    void mKsiazkaNadawczaClick();
    // The import itself, from a chosen file: position k marked for line k.
    void ImportKsiazki(const QString& plik);
    void uruchomSiostre(ui::Siostra s);

    // The label lines and their formats (uMainFormat.cpp).
    void LiniaChange(int j);      // a line field or the courtesy phrase changed
    void Linia_Click(int j);      // a line switch
    void RadioButtonClick(int j); // the line being edited, 0-based
    void LabelClick(int j);       // the format of line j into the controls
    void pokazStylLinii(int j);   // its style, alignment and colour into the buttons and panel
    void FontRewrite();
    void FontListChange();
    void FontSizeChange();
    void FormatCzcionki();
    void WyrownanieClick(Wyrownanie w);
    void kolorMouseDown();
    void Kerning();
    void WymiaryEtykiet();
    void PrzesunClick(int krok); // -1 up (Button11), +1 down (Button12)
    // A tick of the repeat while an arrow is held: one step in its direction.
    void Timer1Timer() { PrzesunClick(kierunek_); }
    void b_TytulClick(); // the courtesy phrases in the list editor

    // The sheet and its positions (uMainArkusz.cpp).
    void WczytajListeEtykiet();
    void Lista_etykietChange();
    void Lista_etykietClick();
    void Button5Click(); // "1...5"
    bool WczytajRozkladEtykiet();
    void ShapeMouseDown(int n);
    void ArkuszDblClick();
    void ClearDataArkusz();
    void BitBtn6Click(); // "&Wyczyść"
    void BitBtn7Click(); // "&Edytor etykiet" and "..."
    void ZapiszDoPliku();
    void WczytajZPliku();
    void PrzygotowanieDoDruku();

    // Printing and schemes (uMainDruk.cpp).
    void BitBtn2Click(); // "&Podgląd"
    void BitBtn4Click(); // "&Druk" and "Druk"
    void BitBtn3Click(); // "Druk &seryjny" and "Druk seryjny"
    void mDrukWielokrotnyClick();
    // The serial dialog's steps on this window's page and addressees.
    void przygotujSerie(TfSeria& seria);
    // Labels per sheet as the miniature counts them, at most a page's positions.
    int naArkusz() const;
    // A scheme of Config/ by name (a path counts by its file name only).
    void SaveConfig(const QString& nazwa);
    void LoadConfig(const QString& nazwa, bool zAdresatem);
    void Zapiszustawieniajakodomylne1Click();
    void Zapiszbieceustawieniajako1Click();
    void Wczytajustawieniadomylne1Click();
    void Wczytajschemat1Click();
    raport::UslugaWydruku& usluga() { return usluga_; }

    const StanMain& stan() const { return stan_; }
    StanMain& stan() { return stan_; }
    const Probka& probka() const { return probka_; }
    const StronaEtykiet& strona() const { return strona_; }
    const OstatnieArkusze& ostatnie() const { return ostatnie_; }
    baza::Polaczenie& polaczenie() { return polaczenie_; }
    // The sheet chosen in the list, if it can be printed; wybranyArkusz also one outside limits.
    std::optional<TypArkusza> biezacyArkusz() const;
    std::optional<TypArkusza> wybranyArkusz() const;
    const UkladMiniatury& miniatura() const;

    ui::TfDane* fDane = nullptr;
    ui::TfDialog* fDialog = nullptr;

    // The addressee panel.
    QToolButton *b_NadawcaDodaj, *b_NadawcaEdytuj, *b_NadawcaUsun;
    QPushButton *BitBtn1, *bRefresh, *b_grupa;
    QComboBox *GrupyAdresatow, *Lista_adresatow;
    QLabel* Label23; // the heading above the list
    // The sheet.
    PanelArkusza* Arkusz;
    QLabel *LabelFormat, *LabelIlosc;
    QComboBox* Lista_etykiet;
    QPushButton *Button4, *Button5; // "...", "1...5"
    // Formatting.
    QFontComboBox* FontList;
    QComboBox* FontSize;
    QToolButton* kolor;
    QToolButton *SpeedButton21, *SpeedButton22, *SpeedButton23, *SpeedButton24;
    QToolButton *SpeedButton6, *SpeedButton7, *SpeedButton8;
    QLabel* Panel5;
    QLabel* LabelPomoc; // the help text above the formatting controls
    // The lines.
    std::array<QCheckBox*, kLinii> Linia{};
    std::array<QRadioButton*, kLinii> RadioButton{};
    std::array<QLineEdit*, kLinii> Edit{};
    QComboBox* ComboBox1; // courtesy phrase
    QToolButton* b_Tytul;
    PanelWzoru* wzor;
    QLineEdit* Edit6; // the shift
    QToolButton *Button11, *Button12;
    QTimer* Timer1;
    // The bottom buttons.
    QFrame* PanelPrzyciskow;
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn6, *BitBtn7, *BitBtn5;
    QMenu* mWlacz;
    QAction *mVelkora, *mVederov, *mKody, *mKsiazkaNadawcza, *mExit;
    QAction *mDruk, *mDrukSeryjny, *mDrukWielokrotny;
    QAction *mZapiszDomyslne, *mZapiszSchemat, *mWczytajDomyslne, *mWczytajSchemat;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    friend class KontekstLamivet;
    void utworzKontrolki();
    QWidget* utworzPanelAdresatow();
    QWidget* utworzPanelArkusza();
    QWidget* utworzFormatowanie();
    QWidget* utworzLinie();
    QWidget* utworzPrzyciski();
    void utworzMenu();
    void rozmiescPrzyciski();
    void polaczZdarzenia();
    void mWlaczClick();
    void poczatkoweFormatowanie();
    void wczytajZwroty();
    void pokazPanel(); // the sample panel shows the edited line
    void ustawWlaczenie(int j);
    void wczytajTekstyPodgladu();
    FormatLinii formatPanelu() const;
    std::optional<Wyrownanie> wybraneWyrownanie() const;

    core::PojedynczaInstancja* instancja_;
    QStringList argumenty_;
    baza::Polaczenie polaczenie_;
    std::unique_ptr<KontekstLamivet> kontekst_;
    StanMain stan_;
    Probka probka_;
    StronaEtykiet strona_;
    OstatnieArkusze ostatnie_;
    raport::UslugaWydruku usluga_;
    FormatLinii panel_; // the sample panel's format
    int edytowana_ = 1; // the line being edited, 0-based
    int kierunek_ = 0;  // the held shift button
    bool pokazane_ = false;
    bool zamykanie_ = false;
    ui::TfWitamy* witamy_ = nullptr;
};

} // namespace lamivet
