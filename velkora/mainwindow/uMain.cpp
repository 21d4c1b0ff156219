/*
 * The main window. It builds its controls; on the first show it runs the startup, which opens the
 * tables, creates the long-lived option and dialog windows and restores the last selection from
 * the configuration file. On close it saves the dispatch book and the configuration, and may save
 * a backup. ukladMain computes the layout and FormResize applies it when a resize of the central
 * widget reaches eventFilter. stan_ holds the current sender, group, addressee and form:
 * LoadConfig fills it and SaveConfig writes it back.
 */
#include "uMain.h"

#include "backup/Kopie.h"

#include "FormatyRegionalne.h"
#include "KartyAdresowe.h"
#include "KonfiguracjaVek.h"
#include "KontekstMain.h"
#include "PanelDaty.h"
#include "UkladMain.h"
#include "baza/Indeksy.h"
#include "baza/TabeleAdresowe.h"
#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/PojedynczaInstancja.h"
#include "core/Wersja.h"
#include "dispatch/PanelKsiazki.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "uOProgramie.h"
#include "uOpcje.h"
#include "uZaawansowane.h"
#include "ui/Dialogi.h"
#include "ui/Grupy.h"
#include "ui/ListyWyboru.h"
#include "ui/Podpowiedzi.h"
#include "ui/PolozenieFormy.h"
#include "ui/PomocQt.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"
#include "ui/uWitamy.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace velkora {
namespace {

// Asked on every close unless bazyOdtworzone_ is set.
const QString kPytanieOZakonczenie = QString::fromUtf8("Czy zakończyć pracę programu ?");

void ustaw(QWidget* w, const QRect& r)
{
    w->setGeometry(r);
}

// Places one half of Panel5. szukaj2 may be null, since the sender side has a single search
// button. The card's value column gets the width left after the label column.
void ustawPolowke(const UkladPolowki& u, QFrame* panel, QLabel* etykieta, QLineEdit* szukaj,
                  QToolButton* szukaj1, QToolButton* szukaj2, QToolButton* dodaj,
                  QToolButton* edytuj, QToolButton* usun, QTableWidget* karta)
{
    ustaw(panel, u.panel);
    ustaw(etykieta, u.etykieta);
    ustaw(szukaj, u.szukaj);
    ustaw(szukaj1, u.szukajPrzycisk1);
    if (szukaj2)
        ustaw(szukaj2, u.szukajPrzycisk2);
    ustaw(dodaj, u.dodaj);
    ustaw(edytuj, u.edytuj);
    ustaw(usun, u.usun);
    ustaw(karta, u.karta);
    karta->setColumnWidth(1, u.kolumnaWartosci);
}

} // namespace

TfMain::TfMain(core::PojedynczaInstancja* instancja, QWidget* parent)
    : QMainWindow(parent), instancja_(instancja), kontekst_(std::make_unique<KontekstMain>(*this))
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(core::tytulZWersja());
    setMinimumSize(804, 584);
    // Controls exist before FormCreate clears them; everything that needs the database waits for
    // the first show.
    utworzKontrolki();
    FormCreate();
}

TfMain::~TfMain() = default;

// The engine check, the single instance and the data directory come before the window exists.
void TfMain::FormCreate()
{
    // A fresh StanWyboru resets the selection to its defaults: the addressee list, sorting by
    // name, and no records chosen.
    stan_ = StanWyboru();
    Label23->clear();
    ClearData(1);
    ClearData(2);
    Edit2->clear();
    Edit3->clear();
    // Both dispatch-book amounts start as a formatted zero.
    PanelKsiazki->Edit4->setText(core::formatujKwote(0));
    PanelKsiazki->Edit5->setText(core::formatujKwote(0));
    PanelKsiazki->RadioButton1Click();
}

void TfMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // pokazane_ lets FormShow run only once; showing the window again after a hide does not repeat
    // the startup.
    if (!pokazane_) {
        pokazane_ = true;
        FormShow();
    }
}

// The start, in order; each module that joins the start adds its step at its place here.
void TfMain::FormShow()
{
    witamy().pokaz();
    // The wait cursor stays until restoreOverrideCursor at the very end of the startup.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ui::PolozenieFormy(QStringLiteral("open"), this);
    // Laid out now so the window looks right while loading, and once more after the option windows
    // are created.
    FormResize();
    setWindowTitle(core::tytulZWersja());
    // Tables open before any window that reads them is created. Tables that had to be recreated
    // are collected here and reported right after.
    otworzTabele();
    if (!utraconeTabele_.isEmpty())
        core::komunikaty().ostrzezenie(kopia::tekstUtraconychTabel(utraconeTabele_));
    // Windows that live until the exit are created here: the options with the installed fonts,
    // printer choice, record editor, form and envelope options.
    fOpcje = new TfOpcje(this);
    fOpcje->odtworzBazy = [this](int nr) { return OdtworzBazy(nr); };
    fDane = new ui::TfDane(*kontekst_, this);
    fOpcje->wypelnijCzcionki(QFontDatabase::families());
    utworzOknaDruku();
    // Startup indexes are rebuilt only when the connection is open.
    if (polaczenie_.otwarte())
        baza::OdtworzIndeksyStartowe(polaczenie_.db());
    FormResize();
    // Groups are listed before LoadConfig, because przywrocGrupe looks for the saved group's name
    // in this box.
    WczytajGrupy(GrupyAdresatow);
    // Printer profiles: the first one and its list of forms.
    WczytajProfile();
    // Profile 0 is made current and its list of forms loaded before przywrocDruk tries to select
    // the saved form.
    ComboBox1->setCurrentIndex(0);
    WczytajProfil();
    LoadConfig();
    // Runs after LoadConfig, which only records stan_.druk.
    przywrocDruk();
    ui::WczytajComboBox(QStringLiteral("wplata.vek"), ComboBox3);
    fOpcje->ClearData();
    fOpcje->LoadConfig();
    fOpcje->FONTComboChange();
    // Created after the options have loaded, then handed to fOpcje. umowa_z_poczta is passed by
    // pointer, so this window and the options share one contract.
    fZaawansowane = new TfZaawansowane(&umowa_z_poczta, this);
    fZaawansowane->LoadConfig();
    fOpcje->zaawansowane = fZaawansowane;
    fZaawansowane->otworzSerwer = [this] { OknoSerwera(); };
    // Not every system has a date panel to open; a failure is ignored.
    if (fOpcje->CheckBox10->isChecked())
        otworzPanelDaty();
    // The record editor's town, province and country lists, then the title box once more.
    const std::pair<const char*, QComboBox*> listy[] = {{"p_miasta.vek", fDane->ComboBox1},
                                                        {"p_wojewodztwa.vek", fDane->ComboBox2},
                                                        {"p_panstwa.vek", fDane->ComboBox3},
                                                        {"wplata.vek", ComboBox3}};
    // ComboBox3 was filled from wplata.vek earlier and is filled again here, last of all.
    for (const auto& [plik, box] : listy)
        ui::WczytajComboBox(QLatin1String(plik), box);
    wymusFormaty();
    fOpcjeBlankietu->LoadConfig();
    Ilosc_egz->setCurrentIndex(0);
    // Set back to addressees after LoadConfig, whose sender section switches the list kind to
    // senders.
    stan_.rodzajListy = RodzajListy::Adresaci;
    // Serial printing's select-all off (utworzOknaDruku); the dispatch book from working copy 1.
    PanelKsiazki->start();
    // Set only after the dispatch book has started.
    ksiazkaWczytana_ = true;
    ui::ustawPodpowiedzi(fOpcje->CheckBox9->isChecked(), fOpcje->TrackBar1->value());
    // The list editor, ZUS and tax-office dialogs and the list-of-forms editor.
    fDialog = new ui::TfDialog(this);
    PanelKsiazki->ustawEdytorList(fDialog);
    utworzOknaZusUs();
    // The cursor and the splash are released only after every window exists.
    QGuiApplication::restoreOverrideCursor();
    witamy().hide();
}

void TfMain::FormResize()
{
    // The whole frame's height, not the client area's, sets the height of the upper panel.
    const UkladMain u =
        ukladMain(centralWidget()->size(), frameGeometry().height(), szerokoscListyDrukow());
    ustaw(Panel1, u.Panel1);
    ustaw(PanelDolny, u.PanelDolny);
    ustaw(PanelPrzyciskow, u.PanelPrzyciskow);
    ustaw(Panel14, u.Panel14);
    ustaw(Panel4, u.Panel4);
    ustaw(Panel5, u.Panel5);
    ustaw(b_ListaNadawcow, u.b_ListaNadawcow);
    ustaw(b_Sortowanie, u.b_Sortowanie);
    ustaw(b_ListaAdresatow, u.b_ListaAdresatow);
    ustaw(b_GrupyAdresatow, u.b_GrupyAdresatow);
    ustaw(GrupyAdresatow, u.GrupyAdresatow);
    ustaw(Label23, u.Label23);
    ustaw(Lista_adresatow, u.Lista_adresatow);
    ustawPolowke(u.nadawca, Panel6, Label5, Edit2, b_find1, nullptr, b_NadawcaDodaj,
                 b_NadawcaEdytuj, b_NadawcaUsun, SG_NADAWCA);
    ustawPolowke(u.adresat, Panel7, Label6, Edit3, b_find2, b_find3, b_AdresatDodaj,
                 b_AdresatEdytuj, b_AdresatUsun, SG_ADRESAT);
    ustaw(PanelDrukow, u.PanelDrukow);
    ustaw(ListaDrukow, u.ListaDrukow);
    ustaw(PanelTytulu, u.PanelTytulu);
    ustaw(PanelKsiazki, u.PanelKsiazki);
    ustaw(Label10, u.Label10);
    ustaw(b_TytulWplaty, u.b_TytulWplaty);
    ustaw(ComboBox3, u.ComboBox3);
    ustaw(BitBtn1, u.BitBtn1);
    ustaw(Ilosc_egz, u.Ilosc_egz);
    ustaw(Panel10, u.Panel10);
    ustaw(REWERS, u.REWERS);
    ustaw(BitBtn2, u.BitBtn2);
    ustaw(BitBtn3, u.BitBtn3);
    ustaw(BitBtn4, u.BitBtn4);
    ustaw(BitBtn5, u.BitBtn5);
    ustaw(BitBtn6, u.BitBtn6);
}

bool TfMain::eventFilter(QObject* obiekt, QEvent* e)
{
    // The list-choice filter sees the event first; when it takes the event, no resize handling
    // happens for it.
    if (filtrWyboru(obiekt, e))
        return true;
    if (obiekt == centralWidget() && e->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(obiekt, e);
}

void TfMain::closeEvent(QCloseEvent* e)
{
    // When FormClose returns false, the event is ignored and the window stays open.
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

bool TfMain::FormClose()
{
    // After a restore the program ends without asking and without a new backup.
    if (!bazyOdtworzone_ &&
        core::komunikaty().pytanie(kPytanieOZakonczenie, core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return false;
    // The dispatch book is saved even after a restore; only the question and the backup are
    // skipped then.
    zapiszKsiazkeNadawcza();
    if (instancja_)
        instancja_->zwolnij();
    SaveConfig();
    // A backup needs all three: no restore, the backup-at-exit option, and data that changed.
    if (!bazyOdtworzone_ && opcjeProgramu().kopiaNaKoniec && daneZmienione()) {
        // A table this run had to start empty must not push out the generation that holds it.
        if (utraconeTabele_.isEmpty())
            ZapiszKopie();
        else
            core::komunikaty().ostrzezenie(kopia::tekstBezKopiiPoUtracie(utraconeTabele_));
    }
    witamy().pokaz();
    witamy().sciemnij();
    witamy().hide();
    // The connection closes only after the book, the configuration and the backup are saved.
    polaczenie_.zamknij();
    ui::PolozenieFormy(QStringLiteral("close"), this);
    hide();
    setWindowState(Qt::WindowNoState);
    return true;
}

void TfMain::LoadConfig()
{
    // Steps run in the order the file gives them. The sender and addressee sections each set
    // rodzajListy before loading their record.
    const auto kroki =
        wczytajKonfiguracje(core::sciezkaDanych(QStringLiteral("Config/config.vek")));
    for (const KrokKonfiguracji& k : kroki) {
        switch (k.sekcja) {
        case SekcjaKonfiguracji::Nadawca:
            stan_.rodzajListy = RodzajListy::Nadawcy;
            WczytajDaneDoEdycji(baza::Tabela::Nadawca, k.id);
            WczytajNadawce();
            break;
        case SekcjaKonfiguracji::Grupa:
            przywrocGrupe(k.id);
            break;
        case SekcjaKonfiguracji::Adresat:
            stan_.rodzajListy = RodzajListy::Adresaci;
            WczytajDaneDoEdycji(baza::Tabela::Adresat, k.id);
            WczytajAdresata();
            break;
        case SekcjaKonfiguracji::Druk:
            // The value stays current even when the list of forms no longer has it.
            stan_.druk = k.id;
            break;
        }
    }
}

void TfMain::SaveConfig()
{
    // The ids go in the order sender, group, addressee, form: the same four sections LoadConfig
    // reads.
    zapiszKonfiguracje({stan_.nadawca, stan_.grupa, stan_.adresat, stan_.druk});
}

void TfMain::przywrocGrupe(qint64 id)
{
    if (!polaczenie_.otwarte())
        return;
    // The box holds only names, so the group is found by ID to get its name. An unknown ID changes
    // nothing. If the name is missing from the box, the group still loads with the box unchanged.
    for (const core::RekordGrupy& g : baza::wczytajGrupy(polaczenie_.db(), false)) {
        if (g.ID == id) {
            const int i = GrupyAdresatow->findText(g.Nazwa_grupy, Qt::MatchExactly);
            if (i >= 0)
                GrupyAdresatow->setCurrentIndex(i);
            WczytajGrupe();
            return;
        }
    }
}

void TfMain::WczytajGrupy(QComboBox* lista)
{
    // Without a connection the box stays empty.
    lista->clear();
    if (!polaczenie_.otwarte())
        return;
    // The group editor's drop-down sorts the same way: both must list the groups alike.
    lista->addItems(ui::nazwyGrup(polaczenie_.db()));
    // No group is selected after a reload.
    lista->setCurrentIndex(-1);
}

void TfMain::otworzTabele()
{
    using baza::Tabela;
    polaczenie_.otworz({Tabela::Nadawca, Tabela::Adresat, Tabela::Vederov, Tabela::Druki,
                        Tabela::Grupy, Tabela::Parametr, Tabela::Profil});
    // Names from repeated calls are merged without duplicates.
    for (const QString& t : kopia::utraconeTabele(polaczenie_.utworzone()))
        if (!utraconeTabele_.contains(t))
            utraconeTabele_ << t;
}

void TfMain::mWlaczClick()
{
    const std::pair<QAction*, ui::Siostra> pozycje[] = {{mVederov, ui::Siostra::Vederov},
                                                        {mLamivet, ui::Siostra::Lamivet},
                                                        {mKody, ui::Siostra::Kody},
                                                        {mPrzeglad, ui::Siostra::Przeglad}};
    // Each menu entry is enabled only when its program is found, checked against the data
    // directory.
    for (const auto& [akcja, siostra] : pozycje)
        akcja->setEnabled(ui::siostraZainstalowana(siostra, core::katalogDanych()));
}

void TfMain::uruchomSiostre(ui::Siostra s)
{
    // By default an empty but engaged list. Only Lamivet gets arguments, built from the group
    // index and the list line, and these may come back as std::nullopt.
    std::optional<QStringList> argumenty = QStringList();
    if (s == ui::Siostra::Lamivet)
        argumenty =
            ui::argumentyLamivet(GrupyAdresatow->currentIndex(), Lista_adresatow->currentText());
    const bool uruchomiony =
        core::PojedynczaInstancja::czyUruchomiony(opisSiostry(s).nazwaInstancji);
    // Whether the program is already running goes into the plan, and wykonaj carries the plan out.
    wykonaj(zaplanujUruchomienie(s, uruchomiony, core::katalogDanych(), argumenty));
}

void TfMain::mPomocClick()
{
    ui::OtworzPomoc(this);
}

void TfMain::BitBtn4Click()
{
    if (!fOpcje)
        return;
    ui::pokazModalnie(*fOpcje);
    // When bazyOdtworzone_ is set after the options window, the main window closes and FormClose
    // skips both the question and the backup.
    if (bazyOdtworzone_)
        close();
}

core::OpcjeProgramu TfMain::opcjeProgramu() const
{
    // Default options until FormShow creates fOpcje.
    return fOpcje ? fOpcje->opcje() : core::OpcjeProgramu{};
}

void TfMain::Oprogramie1Click()
{
    TfOProgramie okno(this);
    okno.exec();
}

ui::TfWitamy& TfMain::witamy()
{
    // Created on first use, so both the start and the close can show it.
    if (!witamy_)
        witamy_ = std::make_unique<ui::TfWitamy>();
    return *witamy_;
}

} // namespace velkora
