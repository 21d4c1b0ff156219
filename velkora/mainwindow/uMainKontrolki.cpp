// The controls and the main menu of TfMain; where they go is FormResize's business.
#include "KartyAdresowe.h"
#include "dispatch/PanelKsiazki.h"
#include "uMain.h"

#include "ui/Kontrolki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

namespace velkora {
namespace {

using ui::kontrolka;
using ui::przycisk;

// A raised panel frame, the container under every group of controls built here.
QFrame* panel(QWidget* rodzic, const char* nazwa)
{
    auto* p = kontrolka<QFrame>(rodzic, nazwa);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return p;
}


// A small tool button showing a text glyph, used for add, edit and delete beside the cards and for
// the "..." list editor.
QToolButton* przyciskKarty(QWidget* rodzic, const char* nazwa, const QString& znak,
                           const QString& podpowiedz)
{
    auto* b = kontrolka<QToolButton>(rodzic, nazwa);
    b->setText(znak);
    b->setToolTip(podpowiedz);
    return b;
}

// The icon comes from the parent's style, so it follows the platform's look.
QToolButton* przyciskSzukania(QWidget* rodzic, const char* nazwa, const QString& podpowiedz)
{
    auto* b = kontrolka<QToolButton>(rodzic, nazwa);
    b->setIcon(rodzic->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setToolTip(podpowiedz);
    return b;
}

// Bold starts from a copy of the label's current font, so family and size stay the same.
QLabel* etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, bool pogrubiona = false)
{
    auto* l = kontrolka<QLabel>(rodzic, nazwa);
    l->setText(tekst);
    if (pogrubiona) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

// Order matters: utworzDolnaPolowe creates PanelKsiazki through utworzKsiazke, and utworzMenu then
// adds that panel's menu to the bar and builds mRaport before placing it.
void TfMain::utworzKontrolki()
{
    auto* obszar = new QWidget(this);
    obszar->setObjectName(QStringLiteral("obszar"));
    // The window gets the central area's events through its own event filter.
    obszar->installEventFilter(this);
    setCentralWidget(obszar);
    utworzGornaPolowe();
    utworzDolnaPolowe();
    utworzPasekPrzyciskow();
    utworzMenu();
    utworzListeDrukow();
    polaczWybor();
}

// Panel1 holds the list buttons and group combo (Panel14), the list combo (Panel4) and the sender
// and addressee cards (Panel5 with Panel6 and Panel7).
void TfMain::utworzGornaPolowe()
{
    Panel1 = panel(centralWidget(), "Panel1");
    Panel14 = panel(Panel1, "Panel14");
    b_ListaNadawcow = przycisk(Panel14, "b_ListaNadawcow", QStringLiteral("&Nadawcy"));
    b_Sortowanie = przycisk(Panel14, "b_Sortowanie", QStringLiteral("Sortuj wg: nazwy<>miasta"));
    b_ListaAdresatow = przycisk(Panel14, "b_ListaAdresatow", QStringLiteral("&Adresaci"));
    b_GrupyAdresatow = przycisk(Panel14, "b_GrupyAdresatow", QStringLiteral("&Grupy"));
    GrupyAdresatow = kontrolka<QComboBox>(Panel14, "GrupyAdresatow");
    // Light yellow and bold, drop-down included; the item under the mouse keeps the usual
    // highlight with its white text.
    QFont pogrubiona = GrupyAdresatow->font();
    pogrubiona.setBold(true);
    GrupyAdresatow->setFont(pogrubiona);
    QPalette zolta = GrupyAdresatow->palette();
    for (QPalette::ColorRole r : {QPalette::Button, QPalette::Base, QPalette::Window})
        zolta.setColor(r, QColor(255, 255, 192));
    for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        zolta.setColor(r, Qt::black);
    GrupyAdresatow->setPalette(zolta);

    Panel4 = panel(Panel1, "Panel4");
    // Without auto-fill the frame would not paint the Window colour set below and would show its
    // parent's background.
    Panel4->setAutoFillBackground(true);
    QPalette kolory = Panel4->palette();
    // The background takes the active highlight colour, and the text is white on it.
    kolory.setColor(QPalette::Window, kolory.color(QPalette::Active, QPalette::Highlight));
    kolory.setColor(QPalette::WindowText, Qt::white);
    Panel4->setPalette(kolory);
    Label23 = etykieta(Panel4, "Label23", QString(), true);
    Lista_adresatow = kontrolka<QComboBox>(Panel4, "Lista_adresatow");
    // The TypeWriter hint makes Qt fall back to a fixed-pitch font when Fixedsys is missing.
    QFont staly(QStringLiteral("Fixedsys"));
    staly.setStyleHint(QFont::TypeWriter);
    // A pixel size keeps the list text the same height whatever the screen's DPI.
    staly.setPixelSize(16);
    Lista_adresatow->setFont(staly);

    Panel5 = panel(Panel1, "Panel5");
    Panel6 = panel(Panel5, "Panel6");
    Label5 = etykieta(Panel6, "Label5", QStringLiteral("NADAWCA:"), true);
    Edit2 = kontrolka<QLineEdit>(Panel6, "Edit2");
    // Unlike b_find2 and b_find3, this button gets no tooltip.
    b_find1 = przyciskSzukania(Panel6, "b_find1", QString());
    b_NadawcaDodaj = przyciskKarty(Panel6, "b_NadawcaDodaj", QStringLiteral("+"),
                                   QStringLiteral("Dodanie NADAWCY"));
    b_NadawcaEdytuj = przyciskKarty(Panel6, "b_NadawcaEdytuj", QString::fromUtf8("✎"),
                                    QStringLiteral("Edycja danych NADAWCY"));
    b_NadawcaUsun = przyciskKarty(Panel6, "b_NadawcaUsun", QString::fromUtf8("✕"),
                                  QString::fromUtf8("Usunięcie NADAWCY"));
    SG_NADAWCA = kontrolka<QTableWidget>(Panel6, "SG_NADAWCA");
    przygotujKarte(SG_NADAWCA, RodzajListy::Nadawcy);

    Panel7 = panel(Panel5, "Panel7");
    Label6 = etykieta(Panel7, "Label6", QStringLiteral("ADRESAT:"), true);
    Edit3 = kontrolka<QLineEdit>(Panel7, "Edit3");
    // The two addressee search buttons differ only in their tooltips here: one searches the
    // selected group, the other all groups.
    b_find2 = przyciskSzukania(Panel7, "b_find2",
                               QStringLiteral("Szukaj ADRESATA tylko w WYBRANEJ grupie"));
    b_find3 = przyciskSzukania(Panel7, "b_find3",
                               QStringLiteral("Szukaj ADRESATA we WSZYSTKICH grupach"));
    b_AdresatDodaj = przyciskKarty(Panel7, "b_AdresatDodaj", QStringLiteral("+"),
                                   QStringLiteral("Dodanie ADRESATA"));
    b_AdresatEdytuj = przyciskKarty(Panel7, "b_AdresatEdytuj", QString::fromUtf8("✎"),
                                    QStringLiteral("Edycja danych ADRESATA"));
    b_AdresatUsun = przyciskKarty(Panel7, "b_AdresatUsun", QString::fromUtf8("✕"),
                                  QString::fromUtf8("Usunięcie ADRESATA"));
    SG_ADRESAT = kontrolka<QTableWidget>(Panel7, "SG_ADRESAT");
    przygotujKarte(SG_ADRESAT, RodzajListy::Adresaci);
}

void TfMain::utworzDolnaPolowe()
{
    PanelDolny = panel(centralWidget(), "PanelDolny");
    PanelDrukow = panel(PanelDolny, "PanelDrukow");
    PanelTytulu = panel(PanelDolny, "PanelTytulu");
    Label10 = etykieta(PanelTytulu, "Label10", QString::fromUtf8("wpłata za :"));
    ComboBox3 = kontrolka<QComboBox>(PanelTytulu, "ComboBox3");
    // Editable, so a title can be typed in or an entry from the list can be completed.
    ComboBox3->setEditable(true);
    ComboBox3->setToolTip(
        QString::fromUtf8("Wybierz, wpisz lub uzupełnij\nistniejący tytuł wpłaty"));
    b_TytulWplaty = przyciskKarty(PanelTytulu, "b_TytulWplaty", QStringLiteral("..."),
                                  QStringLiteral("Edycja rozwijalnej listy ..."));
    // b_TytulWplatyClick edits the wplata.vek list and then reloads ComboBox3 from it.
    connect(b_TytulWplaty, &QToolButton::clicked, this, &TfMain::b_TytulWplatyClick);
    // The book panel is created inside PanelDolny, which must already exist.
    utworzKsiazke();
}

void TfMain::utworzPasekPrzyciskow()
{
    PanelPrzyciskow = panel(centralWidget(), "PanelPrzyciskow");
    BitBtn1 = przycisk(PanelPrzyciskow, "BitBtn1", QStringLiteral("&Blankiet"));
    Ilosc_egz = kontrolka<QComboBox>(PanelPrzyciskow, "Ilosc_egz");
    // Adds the items "1 egz." to "8 egz.", so the index equals copies minus one; for example,
    // index 2 is "3 egz.".
    for (int n = 1; n <= 8; ++n)
        Ilosc_egz->addItem(QString::number(n) + QLatin1String(" egz."));
    Panel10 = panel(PanelPrzyciskow, "Panel10");
    REWERS = kontrolka<QCheckBox>(Panel10, "REWERS");
    REWERS->setText(QStringLiteral("&REWERS"));
    REWERS->setToolTip(QString::fromUtf8(
        "Zamień miejscami dane adresata i nadawcy\n(tzw. korespondencja \"zwrotna\")"));
    BitBtn2 = przycisk(PanelPrzyciskow, "BitBtn2", QStringLiteral("&Druk"));
    BitBtn3 = przycisk(PanelPrzyciskow, "BitBtn3", QStringLiteral("Druk &seryjny"));
    BitBtn4 = przycisk(PanelPrzyciskow, "BitBtn4", QStringLiteral("&Opcje"));
    BitBtn5 = przycisk(PanelPrzyciskow, "BitBtn5", QStringLiteral("&Pomoc"));
    BitBtn6 = przycisk(PanelPrzyciskow, "BitBtn6", QStringLiteral("Koniec <Esc>"));
    connect(BitBtn4, &QPushButton::clicked, this, &TfMain::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TfMain::mPomocClick);
    // Esc clicks BitBtn6 rather than calling close directly, so it takes the same path as a mouse
    // click on Koniec.
    connect(BitBtn6, &QPushButton::clicked, this, &TfMain::close);
    // BitBtn6 is the window's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, BitBtn6,
            &QPushButton::click);
}

// Builds the "Włącz" menu, extends the book panel's menu with a CSV save item, adds Pomoc, O
// programie and Zakończ as actions straight on the bar, and puts Raport before Pomoc.
void TfMain::utworzMenu()
{
    mWlacz = menuBar()->addMenu(QString::fromUtf8("Włącz"));
    mWlacz->setObjectName(QStringLiteral("mWlacz"));
    // mWlaczClick runs each time the menu is about to open.
    connect(mWlacz, &QMenu::aboutToShow, this, &TfMain::mWlaczClick);
    // Adds the action to the given menu, or to the bar itself when menu is null; an empty key
    // sequence leaves it without a shortcut.
    const auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& tekst,
                                const QKeySequence& skrot, void (TfMain::*akcja)()) {
        QAction* a = menu ? menu->addAction(tekst) : menuBar()->addAction(tekst);
        a->setObjectName(QLatin1String(nazwa));
        a->setShortcut(skrot);
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    mLamivet = pozycja(mWlacz, "mLamivet", QStringLiteral("Lamivet"), Qt::ALT | Qt::Key_2,
                       &TfMain::mLamivetClick);
    mVederov = pozycja(mWlacz, "mVederov", QStringLiteral("Vivurid korespondencji"),
                       Qt::ALT | Qt::Key_3, &TfMain::mVederovClick);
    mKody = pozycja(mWlacz, "mKody", QString::fromUtf8("Książka kodowa"), Qt::ALT | Qt::Key_4,
                    &TfMain::mKodyClick);
    mPrzeglad = pozycja(mWlacz, "mPrzeglad", QString::fromUtf8("Przegląd grup"),
                        Qt::ALT | Qt::Key_5, &TfMain::mPrzegladClick);
    // The menu bar keeps its items; addressees in and out of spreadsheets close "Włącz".
    mWlacz->addSeparator();
    mImportCsv = pozycja(mWlacz, "mImportCsv", QString::fromUtf8("Import adresatów z pliku CSV..."),
                         {}, &TfMain::mImportCsvClick);
    mEksportGrupyCsv =
        pozycja(mWlacz, "mEksportGrupyCsv",
                QString::fromUtf8("Eksport grupy adresatów do pliku CSV..."), {},
                &TfMain::mEksportGrupyCsvClick);
    // PanelKsiazki must exist by now; utworzKontrolki creates it earlier through
    // utworzDolnaPolowe.
    menuBar()->addMenu(PanelKsiazki->mKsiazkaNadawcza);
    PanelKsiazki->mKsiazkaNadawcza->addSeparator();
    mEksportKsiazkiCsv = pozycja(PanelKsiazki->mKsiazkaNadawcza, "mEksportKsiazkiCsv",
                                 QString::fromUtf8("Zapisz książkę jako plik CSV..."), {},
                                 &TfMain::mEksportKsiazkiCsvClick);
    mPomoc = pozycja(nullptr, "mPomoc", QStringLiteral("Pomoc"), Qt::Key_F1, &TfMain::mPomocClick);
    Oprogramie1 = pozycja(nullptr, "Oprogramie1", QStringLiteral("O programie"), {},
                          &TfMain::Oprogramie1Click);
    mExit = pozycja(nullptr, "mExit", QString::fromUtf8("&Zakończ"), {}, &TfMain::mExitClick);
    utworzMenuRaportu();
    // Needs mPomoc already on the bar, so this comes last; Raport then sits just before Pomoc.
    menuBar()->insertMenu(mPomoc, mRaport);
}

} // namespace velkora
