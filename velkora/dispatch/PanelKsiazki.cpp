/*
 * Builds the book panel: a heading with two radio buttons that choose between the dispatch-book
 * grid and the transfer-statement grid, seven speed buttons, and the Wartość and Pobranie edits
 * below the grids. Each user command hands the real work to the ksiazka free functions or to
 * SasiedztwoKsiazki. The panel then refills the grid from ksiazka_ or zestawienie_, and after book
 * changes it passes the book to KopieRobocze for autosave. wypelnianie_ is raised while the panel
 * fills or selects grid cells, so the currentCellChanged handlers do not overwrite the stored
 * selection. start resets the state and loads copy 1, and FormClose writes both working copies.
 */
#include "PanelKsiazki.h"

#include "IkonyKsiazki.h"
#include "PlikKsiazki.h"
#include "SasiedztwoKsiazki.h"
#include "SiatkaKsiazki.h"
#include "SiatkaZestawienia.h"
#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "core/LiniaKsiazki.h"
#include "core/Pomoc.h"
#include "uEdycjaKsiazki.h"
#include "uEdycjaZestawienia.h"
#include "uPodgladKsiazki.h"
#include "uPodpowiedz.h"
#include "uTemp.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velkora::ksiazka {
namespace {

// Tooltips for the first four speed buttons in statement mode; the other three buttons are hidden
// there.
const char* const kPodpowiedziZestawienia[4] = {
    "Dodaj do Zestawienia Przelewów", "Usuń z Zestawienia Przelewów",
    "Usuń wszystko z Zestawienia Przelewów", "Drukowanie Zestawienia Przelewów"};

// Tooltips for the seven speed buttons in book mode, in button order.
const char* const kPodpowiedziPrzyciskow[7] = {
    "Dodaj do Książki Nadawczej",           "Usuń z Książki Nadawczej",
    "Usuń wszystko z Książki Nadawczej",    "Drukowanie Książki Nadawczej",
    "Zapisz zawartość Książki Nadawczej",   "Wczytaj zawartość Książki Nadawczej",
    "Skróty klawiaturowe Książki Nadawczej"};

const QString kFiltr = QString::fromUtf8("Ksiażka nadawcza (*.kn)");

// These commands change one column in every row, so after them the whole grid is refilled instead
// of a single row.
bool polecenieNaWszystkich(Polecenie p)
{
    return p == Polecenie::OplataWyczyscWszystko || p == Polecenie::UwagiWyczyscWszystko ||
           p == Polecenie::NumerWyczyscWszystko || p == Polecenie::MasaWyczyscWszystkie;
}

// A file chosen in the suite's own file window, shown through the modal seam.
QString wybierzPlik(QWidget* rodzic, QFileDialog::AcceptMode tryb, const QString& folder,
                    const QString& nazwa)
{
    QFileDialog okno(rodzic, QString(), folder, kFiltr);
    // Qt's own file window is used instead of the platform one.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setOption(QFileDialog::DontConfirmOverwrite); // the book file is replaced, as always
    okno.setAcceptMode(tryb);
    // Opening requires an existing file; saving also accepts a new name.
    okno.setFileMode(tryb == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
    // A name typed without a suffix gets .kn.
    okno.setDefaultSuffix(QStringLiteral("kn"));
    if (!nazwa.isEmpty())
        okno.selectFile(nazwa);
    // Cancelling, or accepting with no file chosen, gives an empty string, and callers treat that
    // as no choice.
    if (ui::pokazModalnie(okno) != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return {};
    return okno.selectedFiles().first();
}

} // namespace

PanelKsiazki::PanelKsiazki(SasiedztwoKsiazki& sasiedztwo, QWidget* parent, const QString& folder)
    : QWidget(parent), sasiedztwo_(sasiedztwo), kopie_(folder)
{
    setObjectName(QStringLiteral("PanelKsiazki"));
    Label7 = ui::kontrolka<QLabel>(this, "Label7");
    RadioButton1 = ui::kontrolka<QRadioButton>(this, "RadioButton1");
    RadioButton1->setText(QString::fromUtf8("KSIĄŻKA NADAWCZA"));
    RadioButton1->setToolTip(QString::fromUtf8("Włącz Książkę Nadawczą"));
    RadioButton1->setChecked(true);
    RadioButton2 = ui::kontrolka<QRadioButton>(this, "RadioButton2");
    RadioButton2->setText(QString::fromUtf8("ZESTAWIENIE PRZELEWÓW"));
    RadioButton2->setToolTip(QString::fromUtf8("Włącz Zestawienie Przelewów"));
    // ulozNaglowek fills these two heading rows and can move widgets between them when the panel
    // is resized.
    gora_ = new QHBoxLayout;
    przyciski_ = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setIcon(ikonaPrzycisku(i + 1, style()));
        b->setFocusPolicy(Qt::NoFocus); // speed buttons leave the focus (and Edit4/5) alone
        b->setAutoRaise(true);
        SpeedButton[i] = b;
    }
    // Starts with a one-row heading; resizeEvent switches to two rows when the panel is too
    // narrow.
    ulozNaglowek(false);

    KsiazkaNadawcza_SG = ui::kontrolka<QTableWidget>(this, "KsiazkaNadawcza_SG");
    przygotujSiatke(KsiazkaNadawcza_SG);
    KsiazkaNadawcza_SG->setToolTip(QString::fromUtf8(
        "Kliknij dwukrotnie, aby dokonać zmian.\nPozostałe opcje pod prawym klawiszem myszy."));
    KsiazkaNadawcza_SG->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter turn the Delete key in the book grid into a row removal.
    KsiazkaNadawcza_SG->installEventFilter(this);
    ZestawieniePrzelewow_SG = ui::kontrolka<QTableWidget>(this, "ZestawieniePrzelewow_SG");
    przygotujSiatkeZestawienia(ZestawieniePrzelewow_SG);
    // Both grids fill the panel; the radio buttons bring one to the front.
    siatki_ = new QStackedWidget(this);
    siatki_->addWidget(KsiazkaNadawcza_SG);
    siatki_->addWidget(ZestawieniePrzelewow_SG);

    Label37 = ui::kontrolka<QLabel>(this, "Label37");
    Label37->setText(QString::fromUtf8("Wartość"));
    Edit4 = ui::kontrolka<QLineEdit>(this, "Edit4");
    Edit4->setToolTip(QString::fromUtf8("Wypełnij, jeśli jest to przesyłka \"wartościowa\""));
    Label38 = ui::kontrolka<QLabel>(this, "Label38");
    Edit5 = ui::kontrolka<QLineEdit>(this, "Edit5");
    Edit5->setToolTip(QString::fromUtf8("Wpisz kwotę przelewu/pobrania"));
    for (QLineEdit* e : {Edit4, Edit5}) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
    }
    auto* dol = new QHBoxLayout;
    dol->addWidget(Label37);
    dol->addWidget(Edit4);
    dol->addSpacing(16);
    dol->addWidget(Label38);
    dol->addWidget(Edit5);
    dol->addStretch();

    // The grid stack gets stretch factor 1, so it takes all the spare height.
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addLayout(gora_);
    uklad->addLayout(przyciski_);
    uklad->addWidget(siatki_, 1);
    uklad->addLayout(dol);

    zbudujMenu();
    zbudujMenuKsiazki();

    // toggled fires for both the newly checked button and the unchecked one. Each handler returns
    // at once unless its own button is checked.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this] { RadioButton2Click(); });
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Exit(); });
    connect(Edit5, &QLineEdit::editingFinished, this, [this] { Edit5Exit(); });
    // After an add, the focus goes back to the grid of the current mode.
    connect(SpeedButton[0], &QToolButton::clicked, this, [this] {
        DodajDoKsiazkiNadawczej();
        (trybZestawienia() ? ZestawieniePrzelewow_SG : KsiazkaNadawcza_SG)->setFocus();
    });
    connect(SpeedButton[1], &QToolButton::clicked, this, &PanelKsiazki::UsunZKsiazkiNadawczej);
    connect(SpeedButton[2], &QToolButton::clicked, this,
            [this] { UsunWszystkoZKsiazkiNadawczej(true); });
    connect(SpeedButton[3], &QToolButton::clicked, this,
            [this] {
                // Button 4 prints whichever of the two lists is currently shown.
                if (trybZestawienia())
                    sasiedztwo_.DrukujZestawieniePrzelewow(zestawienie_);
                else
                    sasiedztwo_.DrukujKsiazkeNadawcza();
            });
    // Kind 0 means a file the user picks in the file window; 1 and 2 are the working copies.
    connect(SpeedButton[4], &QToolButton::clicked, this, [this] { ZapiszKsiazkeNadawcza(0); });
    connect(SpeedButton[5], &QToolButton::clicked, this, [this] { WczytajKsiazkeNadawcza(0); });
    connect(SpeedButton[6], &QToolButton::clicked, this, &PanelKsiazki::SpeedButton7Click);
    // Grid rows count from 0 and book rows from 1. A row of -1, meaning no current cell, is
    // ignored.
    connect(KsiazkaNadawcza_SG, &QTableWidget::currentCellChanged, this, [this](int wiersz) {
        if (!wypelnianie_ && wiersz >= 0)
            ksiazka_.wybrany = wiersz + 1;
    });
    connect(ZestawieniePrzelewow_SG, &QTableWidget::currentCellChanged, this, [this](int wiersz) {
        if (!wypelnianie_ && wiersz >= 0)
            zestawienie_.wybrany = wiersz + 1;
    });
    connect(ZestawieniePrzelewow_SG, &QTableWidget::cellDoubleClicked, this,
            &PanelKsiazki::ZestawieniePrzelewow_SGDblClick);
    connect(KsiazkaNadawcza_SG, &QTableWidget::cellClicked, this,
            &PanelKsiazki::KsiazkaNadawcza_SGClick);
    connect(KsiazkaNadawcza_SG, &QTableWidget::cellDoubleClicked, this,
            &PanelKsiazki::KsiazkaNadawcza_SGDblClick);
    connect(KsiazkaNadawcza_SG, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) {
                // The menu position arrives in viewport coordinates and is mapped to the screen.
                menuStringGrid1->popup(KsiazkaNadawcza_SG->viewport()->mapToGlobal(p));
            });
    // Applies the book-mode settings by hand, because setChecked(true) above ran before the signal
    // was connected.
    RadioButton1Click();
}

void PanelKsiazki::zbudujMenu()
{
    menuStringGrid1 = new QMenu(this);
    menuStringGrid1->setObjectName(QStringLiteral("menuStringGrid1"));
    QMenu* grupa = nullptr;
    QString nazwaGrupy;
    // Consecutive items with the same grupa text share one submenu, and a new submenu starts
    // whenever the text changes. Items of one group must therefore be adjacent in pozycjeMenu().
    for (const PozycjaMenu& p : pozycjeMenu()) {
        if (QString::fromUtf8(p.grupa) != nazwaGrupy) {
            nazwaGrupy = QString::fromUtf8(p.grupa);
            grupa = menuStringGrid1->addMenu(nazwaGrupy);
        }
        QAction* a = grupa->addAction(QString::fromUtf8(p.tekst));
        a->setShortcut(QKeySequence(p.skrot));
        // The shortcuts work while the grid has the focus.
        a->setShortcutContext(Qt::WidgetShortcut);
        // Adding the action to the grid is what lets its shortcut fire under Qt::WidgetShortcut.
        KsiazkaNadawcza_SG->addAction(a);
        const Polecenie polecenie = p.polecenie;
        // The command is captured by value, so each action keeps its own.
        connect(a, &QAction::triggered, this, [this, polecenie] { wykonaj(polecenie); });
    }
    menuStringGrid1->addSeparator();
    mHistoria = menuStringGrid1->addAction(QString::fromUtf8("Wczytaj historię adresata"));
    connect(mHistoria, &QAction::triggered, this, [this] { sasiedztwo_.mAdresatClick(); });
    // Alt+F5, listed in the keyboard help: the row click's action on the selected row.
    mWczytanieAdresata = new QAction(this);
    mWczytanieAdresata->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F5));
    mWczytanieAdresata->setShortcutContext(Qt::WidgetShortcut);
    KsiazkaNadawcza_SG->addAction(mWczytanieAdresata);
    // Triggering the action runs the same handler as a click on a book row.
    connect(mWczytanieAdresata, &QAction::triggered, this, &PanelKsiazki::KsiazkaNadawcza_SGClick);
}

void PanelKsiazki::zbudujMenuKsiazki()
{
    mKsiazkaNadawcza = new QMenu(QString::fromUtf8("Książka nadawcza"), this);
    mKsiazkaNadawcza->setObjectName(QStringLiteral("mKsiazkaNadawcza"));
    mWczytajKsiazke = mKsiazkaNadawcza->addAction(QString::fromUtf8("Wczytaj książkę"));
    mZapiszKsiazke = mKsiazkaNadawcza->addAction(QString::fromUtf8("Zapisz książkę"));
    mKsiazkaNadawcza->addSeparator();
    mKN_1 = mKsiazkaNadawcza->addAction(QStringLiteral("Kopia robocza nr 1 - standard"));
    mKN_1->setObjectName(QStringLiteral("mKN_1"));
    mKN_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Ctrl+K reaches the first item only; the second shows it as the key of the toggle.
    mKN_2 = mKsiazkaNadawcza->addAction(QStringLiteral("Kopia robocza nr 2 - pobrania\tCtrl+K"));
    mKN_2->setObjectName(QStringLiteral("mKN_2"));
    for (QAction* a : {mKN_1, mKN_2})
        a->setCheckable(true);
    addAction(mKN_1); // Ctrl+K works before the menu is in a menu bar
    connect(mWczytajKsiazke, &QAction::triggered, this, [this] { WczytajKsiazkeNadawcza(0); });
    connect(mZapiszKsiazke, &QAction::triggered, this, [this] { ZapiszKsiazkeNadawcza(0); });
    connect(mKN_1, &QAction::triggered, this, &PanelKsiazki::mKN_1Click);
    connect(mKN_2, &QAction::triggered, this, &PanelKsiazki::mKN_2Click);
    ustawZaznaczenieKopii();
}

void PanelKsiazki::start()
{
    // Replacing the objects also resets the selection, the last dispatch number, the fee and the
    // weight.
    ksiazka_ = Ksiazka();
    zestawienie_ = Zestawienie();
    wypelnijSiatkeZestawienia(ZestawieniePrzelewow_SG, zestawienie_, false);
    Edit4->setText(core::formatujKwote(0));
    Edit5->setText(core::formatujKwote(0));
    RadioButton1->setChecked(true);
    RadioButton1Click();
    // Loading into an empty book lets copy 1 be marked as matching its file, so later adds can
    // simply append.
    WczytajKsiazkeNadawcza(1);
}

void PanelKsiazki::FormClose()
{
    // Writes both working copies. The book then holds the rows of the copy that was active, read
    // back from its file, and the grid is refilled to show them.
    kopie_.przyWyjsciu(ksiazka_);
    ustawZaznaczenieKopii();
    odswiez();
}

void PanelKsiazki::RadioButton1Click()
{
    if (!RadioButton1->isChecked())
        return;
    // Book mode clears the help property, and statement mode sets it to kStronaZestawienia.
    setProperty(core::kWlasnoscPomocy, QVariant());
    Label7->setText(RadioButton1->text());
    // The checked button's label is bold and the other is plain.
    QFont f = RadioButton1->font();
    f.setBold(true);
    RadioButton1->setFont(f);
    f.setBold(false);
    RadioButton2->setFont(f);
    siatki_->setCurrentWidget(KsiazkaNadawcza_SG);
    // The widths are set again because the grid has just come to the front.
    ustawSzerokosci(KsiazkaNadawcza_SG);
    Edit4->setEnabled(true);
    // A default QPalette undoes the grey background that statement mode sets.
    Edit4->setPalette(QPalette());
    Label37->setEnabled(true);
    Label38->setText(QStringLiteral("Wpłata/pobranie............."));
    for (int i = 0; i < 7; ++i) {
        SpeedButton[i]->setToolTip(QString::fromUtf8(kPodpowiedziPrzyciskow[i]));
        SpeedButton[i]->setVisible(true);
    }
}

void PanelKsiazki::RadioButton2Click()
{
    if (!RadioButton2->isChecked())
        return;
    setProperty(core::kWlasnoscPomocy, kStronaZestawienia);
    Label7->setText(RadioButton2->text());
    QFont f = RadioButton2->font();
    f.setBold(true);
    RadioButton2->setFont(f);
    f.setBold(false);
    RadioButton1->setFont(f);
    siatki_->setCurrentWidget(ZestawieniePrzelewow_SG);
    // The switch writes the plain headers; the count returns with the next change.
    ZestawieniePrzelewow_SG->setHorizontalHeaderLabels(naglowkiZestawienia(-1));
    ustawSzerokosciZestawienia(ZestawieniePrzelewow_SG);
    Edit4->setEnabled(false);
    QPalette szary = Edit4->palette();
    // Edit4 is disabled and given the window colour as its background.
    szary.setColor(QPalette::Base, palette().color(QPalette::Window));
    Edit4->setPalette(szary);
    Label37->setEnabled(false);
    Label38->setText(QStringLiteral("Kwota ......................"));
    for (int i = 0; i < 4; ++i)
        SpeedButton[i]->setToolTip(QString::fromUtf8(kPodpowiedziZestawienia[i]));
    // The save, load and help buttons are hidden. The first four stay visible because their
    // handlers check the mode themselves.
    for (int i = 4; i < 7; ++i)
        SpeedButton[i]->setVisible(false);
}

bool PanelKsiazki::trybZestawienia() const
{
    return RadioButton2->isChecked();
}

bool PanelKsiazki::Edit4Exit()
{
    QString t = Edit4->text();
    // sprawdzKwote may rewrite the text, which goes back into the field even when a problem is
    // reported. An empty message means the value passed. On failure the focus returns to the
    // field.
    const QString komunikat = sprawdzKwote(t, PoleKwoty::Wartosc);
    Edit4->setText(t);
    if (komunikat.isEmpty())
        return true;
    core::komunikaty().informacja(komunikat);
    Edit4->setFocus();
    return false;
}

bool PanelKsiazki::Edit5Exit()
{
    QString t = Edit5->text();
    const QString komunikat = sprawdzKwote(t, PoleKwoty::Pobranie);
    Edit5->setText(t);
    if (komunikat.isEmpty())
        return true;
    core::komunikaty().informacja(komunikat);
    Edit5->setFocus();
    return false;
}

bool PanelKsiazki::sprawdzKwotyDoDruku()
{
    // Short-circuits: Edit5 is checked only when Edit4 passes, so at most one message is shown.
    return Edit4Exit() && Edit5Exit();
}

void PanelKsiazki::DodajDoKsiazkiNadawczej()
{
    if (trybZestawienia()) {
        dodajDoZestawienia();
        return;
    }
    // The amounts are passed by reference and may be rewritten, so they go back into the edits
    // before the result is examined.
    QString wartosc = Edit4->text(), pobranie = Edit5->text();
    // Taken before the add. The first row replaces the grid's single empty row, so the whole grid
    // is refilled. Later adds update only the new row and the header count.
    const bool bylaPusta = ksiazka_.pusta();
    const WynikDodania w =
        ksiazka::DodajDoKsiazkiNadawczej(ksiazka_, sasiedztwo_.biezacyAdresat(), wartosc, pobranie);
    Edit4->setText(wartosc);
    Edit5->setText(pobranie);
    if (w.bledne) {
        (*w.bledne == PoleKwoty::Wartosc ? Edit4 : Edit5)->setFocus();
        return;
    }
    // A row number of 0 with no bad field means nothing was added.
    if (w.wiersz == 0)
        return;
    if (bylaPusta) {
        odswiez();
    } else {
        odswiezWiersz(w.wiersz);
        ustawNaglowek(KsiazkaNadawcza_SG, ksiazka_.liczba());
    }
    pokazWybrany();
    // The autosave comes after the add, so the file may take just the one new line.
    kopie_.poDodaniu(ksiazka_);
}

void PanelKsiazki::dodajDoZestawienia()
{
    QString wartosc = Edit4->text(), kwota = Edit5->text();
    const WynikDodaniaPrzelewu w =
        dodajPrzelew(zestawienie_, sasiedztwo_.biezacyAdresat().karta, wartosc, kwota);
    Edit4->setText(wartosc);
    Edit5->setText(kwota);
    // In statement mode the bad field takes the focus, and the grid is refilled only when a row
    // was actually added.
    if (w.bledne)
        (*w.bledne == PoleKwoty::Wartosc ? Edit4 : Edit5)->setFocus();
    if (w.wiersz > 0)
        odswiezZestawienie();
}

void PanelKsiazki::UsunZKsiazkiNadawczej()
{
    if (trybZestawienia()) {
        if (usunPrzelew(zestawienie_))
            odswiezZestawienie();
        return;
    }
    // The free function reports whether a row was removed. Only then is the grid refilled and the
    // working copy rewritten.
    if (!ksiazka::UsunZKsiazkiNadawczej(ksiazka_))
        return;
    odswiez();
    poZmianie();
}

void PanelKsiazki::UsunWszystkoZKsiazkiNadawczej(bool pytaj)
{
    if (trybZestawienia()) {
        if (!wyczyscZestawienie(zestawienie_, pytaj))
            return;
        odswiezZestawienie();
        // Column widths are set again after the statement is cleared.
        ustawSzerokosciZestawienia(ZestawieniePrzelewow_SG);
        return;
    }
    if (!ksiazka::UsunWszystkoZKsiazkiNadawczej(ksiazka_, pytaj))
        return;
    odswiez();
    // Column widths are set again after the book is emptied.
    ustawSzerokosci(KsiazkaNadawcza_SG);
    poZmianie();
}

void PanelKsiazki::KsiazkaNadawcza_SGClick()
{
    // Nothing happens when there is no row to act on. Otherwise the row's amounts fill the edits,
    // and its ID goes to the neighbour, which loads that addressee.
    const auto klik = ksiazka::KsiazkaNadawcza_SGClick(ksiazka_);
    if (!klik)
        return;
    Edit4->setText(klik->wartosc);
    Edit5->setText(klik->pobranie);
    sasiedztwo_.WczytajDaneAdresatazSG(klik->id);
}

void PanelKsiazki::KsiazkaNadawcza_SGDblClick()
{
    const int r = ksiazka_.wierszDlaKlikniecia();
    // A missing row, or a row with an empty Adresat cell, opens no editor.
    if (r == 0 || ksiazka_.tekst(r, kAdresat).isEmpty())
        return;
    if (edytujWiersz(ksiazka_, edytorList_, this)) {
        odswiezWiersz(r);
        poZmianie();
    }
    // The edits take the row's amounts whether or not the editor changed anything.
    Edit4->setText(ksiazka_.tekst(r, kWartosc));
    Edit5->setText(ksiazka_.tekst(r, kPobranie));
}

void PanelKsiazki::ZestawieniePrzelewow_SGDblClick()
{
    if (edytujPrzelew(zestawienie_, this))
        odswiezZestawienie();
}

void PanelKsiazki::odswiezZestawienie()
{
    // Raised so that setCurrentCell below does not change zestawienie_.wybrany through the signal
    // handler.
    wypelnianie_ = true;
    wypelnijSiatkeZestawienia(ZestawieniePrzelewow_SG, zestawienie_, true);
    // The selection is restored only while it still names an existing row. The current column is
    // kept, or column 0 is used when there is none.
    if (zestawienie_.wybrany >= 1 && zestawienie_.wybrany <= zestawienie_.wierszy())
        ZestawieniePrzelewow_SG->setCurrentCell(
            zestawienie_.wybrany - 1, std::max(ZestawieniePrzelewow_SG->currentColumn(), 0));
    wypelnianie_ = false;
}

void PanelKsiazki::wykonaj(Polecenie p)
{
    // The callback lets ksiazka::wykonaj open zapytajTfTemp with a title when a command needs it.
    const bool zmiana = ksiazka::wykonaj(
        ksiazka_, p, [this](const QString& tytul) { return zapytajTfTemp(tytul, this); });
    if (!zmiana)
        return;
    if (polecenieNaWszystkich(p))
        odswiez();
    else
        odswiezWiersz(ksiazka_.wierszDlaPolecen());
    poZmianie();
}

void PanelKsiazki::ZapiszKsiazkeNadawcza(int rodzaj)
{
    // A working-copy number writes that copy's file directly; 0 asks the user for a file.
    if (rodzaj != 0) {
        kopie_.zapisz(ksiazka_, rodzaj);
        return;
    }
    // An empty book is not saved to a file of its own.
    if (ksiazka_.pusta())
        return;
    const QString folder = kopie_.folder();
    // Created first so the file window can open in it.
    utworzFolderKsiazek(folder);
    const QString plik = wybierzPlik(this, QFileDialog::AcceptSave, folder,
                                     proponowanaNazwa(QDateTime::currentDateTime()));
    if (plik.isEmpty())
        return;
    QString blad;
    // This save leaves the working copies untouched; a write error comes back in blad and is
    // shown.
    if (!zapiszKsiazke(zRozszerzeniemKn(plik), ksiazka_.wiersze(), &blad))
        core::komunikaty().blad(blad);
}

void PanelKsiazki::WczytajKsiazkeNadawcza(int rodzaj)
{
    if (rodzaj != 0) {
        // Loading a working copy appends its rows after the book's last row, then the grid is
        // refilled.
        kopie_.wczytaj(ksiazka_, rodzaj);
        odswiez();
        return;
    }
    const QString wybrany = wybierzPlik(this, QFileDialog::AcceptOpen, kopie_.folder(), {});
    if (wybrany.isEmpty())
        return;
    TfPodgladKsiazki podglad(wybrany, this);
    // The preview must be accepted before anything in the book changes.
    if (ui::pokazModalnie(podglad) != QDialog::Accepted)
        return;
    // A book chosen outside Nadawcze/ is loaded from where it was chosen.
    const QString plik = podglad.wybranyPlik();
    // With pytaj true the user may decline the clearing, and the result is not checked. The read
    // below then numbers the new rows after the rows that were kept.
    ksiazka::UsunWszystkoZKsiazkiNadawczej(ksiazka_, true);
    const OdczytKsiazki o =
        czytajKsiazke(plik, ksiazka_.liczba() + 1, core::kn::kNajwiekszaKsiazkaOkna);
    // A missing file loads nothing silently. A partial file reports why, and the rows before the
    // fault are still loaded.
    if (o.istnieje && !o.kompletny())
        core::komunikaty().blad(komunikatOdczytu(plik, o));
    dolacz(ksiazka_, o.wiersze);
    odswiez();
    // The working copy is rewritten whole, because many rows arrived at once.
    poZmianie();
}

void PanelKsiazki::mKN_1Click()
{
    przelaczKopie([this] { kopie_.mKN_1Click(ksiazka_); });
}

void PanelKsiazki::mKN_2Click()
{
    przelaczKopie([this] { kopie_.mKN_2Click(ksiazka_); });
}

void PanelKsiazki::przelaczKopie(const std::function<void()>& polecenie)
{
    // The copy active before the switch. Moving onto copy 1 from another copy resets the Pobranie
    // field to zero.
    const int przed = kopie_.aktywna();
    polecenie();
    if (przed != 1 && kopie_.aktywna() == 1)
        Edit5->setText(core::formatujKwote(0));
    // Checkable actions flip their own check mark when triggered, so both marks are set again from
    // the active copy.
    ustawZaznaczenieKopii();
    odswiez();
    ustawSzerokosci(KsiazkaNadawcza_SG);
}

void PanelKsiazki::SpeedButton7Click()
{
    auto* okno = new TfPodpowiedz(this);
    // The help window opens without waiting. Its parent is the panel, so Qt deletes it together
    // with the panel.
    okno->show();
}

void PanelKsiazki::ustawZaznaczenieKopii()
{
    mKN_1->setChecked(kopie_.aktywna() == 1);
    mKN_2->setChecked(kopie_.aktywna() == 2);
}

void PanelKsiazki::odswiez()
{
    // Filling the grid fires currentCellChanged. The flag keeps those calls from changing
    // ksiazka_.wybrany, which pokazWybrany then applies again.
    wypelnianie_ = true;
    wypelnijSiatke(KsiazkaNadawcza_SG, ksiazka_.wiersze());
    wypelnianie_ = false;
    pokazWybrany();
}

void PanelKsiazki::odswiezWiersz(int r)
{
    // Row numbers outside the book are ignored, for example a selection left past the last row
    // after a removal.
    if (!ksiazka_.istnieje(r))
        return;
    wypelnianie_ = true;
    pokazWiersz(KsiazkaNadawcza_SG, r, ksiazka_.wiersz(r));
    wypelnianie_ = false;
}

void PanelKsiazki::pokazWybrany()
{
    wypelnianie_ = true;
    // A selection that names no existing row, 0 included, clears the grid's current cell and
    // selection.
    if (ksiazka_.istnieje(ksiazka_.wybrany)) {
        const int kolumna = std::max(KsiazkaNadawcza_SG->currentColumn(), 0);
        KsiazkaNadawcza_SG->setCurrentCell(ksiazka_.wybrany - 1, kolumna);
    } else {
        KsiazkaNadawcza_SG->clearSelection();
        KsiazkaNadawcza_SG->setCurrentCell(-1, -1);
    }
    wypelnianie_ = false;
}

void PanelKsiazki::poZmianie()
{
    kopie_.poZmianie(ksiazka_);
}

void PanelKsiazki::ulozNaglowek(bool dwaWiersze)
{
    for (QHBoxLayout* l : {gora_, przyciski_})
        while (QLayoutItem* e = l->takeAt(0))
            delete e; // the widgets stay; only their places go
    // One row: heading, radio buttons, speed buttons. Two: the radio buttons, then the heading
    // with the speed buttons.
    QHBoxLayout* naglowek = dwaWiersze ? przyciski_ : gora_;
    naglowek->addWidget(Label7);
    naglowek->addStretch();
    if (dwaWiersze)
        gora_->addStretch();
    gora_->addWidget(RadioButton1);
    gora_->addWidget(RadioButton2);
    for (QToolButton* b : SpeedButton)
        naglowek->addWidget(b);
}

void PanelKsiazki::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The width a one-row heading needs is the margins plus each widget's preferred width plus one
    // spacing per widget. For example, margins 2 and 2, widgets of 100, 120 and 130, and seven
    // 24-pixel buttons with spacing 6 need 4 + 350 + 18 + 168 + 42 = 582 pixels.
    int potrzeba = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, RadioButton1, RadioButton2})
        potrzeba += w->sizeHint().width() + gora_->spacing();
    for (QToolButton* b : SpeedButton)
        potrzeba += b->sizeHint().width() + gora_->spacing();
    // The heading stands on the second row exactly when there are two.
    const bool dwaWiersze = przyciski_->indexOf(Label7) >= 0;
    // The heading is laid out again only when the needed mode differs from the current one.
    if ((width() < potrzeba) != dwaWiersze)
        ulozNaglowek(!dwaWiersze);
    // The column widths of both grids follow the new width, the hidden grid included.
    ustawSzerokosci(KsiazkaNadawcza_SG);
    ustawSzerokosciZestawienia(ZestawieniePrzelewow_SG);
}

bool PanelKsiazki::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Delete in the book grid removes a row, and returning true keeps the grid from handling the
    // key as well.
    if (obiekt == KsiazkaNadawcza_SG && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Delete) {
        UsunZKsiazkiNadawczej();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

} // namespace velkora::ksiazka
