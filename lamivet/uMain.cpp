/*
 * Builds the main window's controls and menu, wires their signals to handlers defined elsewhere,
 * and runs the start and exit sequences. The constructor creates every control first and connects
 * signals afterwards, because each connect dereferences a pointer that the build steps set.
 * Nothing is read from the database or files until the first show: showEvent calls FormShow once,
 * and FormShow opens the connection, fills the lists, restores the saved state and the default
 * scheme, and applies any group and addressee given as arguments. Every way of closing goes
 * through closeEvent, which asks FormClose for confirmation, then saves the state, closes the
 * connection and releases the single-instance guard.
 */
#include "uMain.h"

#include "KontekstLamivet.h"
#include "LinieEtykiety.h"
#include "PodpowiedziLamiveta.h"
#include "SchematEtykiet.h"
#include "UkladOkna.h"
#include "Widoki.h"
#include "baza/KatalogEtykiet.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "core/PojedynczaInstancja.h"
#include "core/Wersja.h"
#include "ui/Kontrolki.h"
#include "ui/ListyWyboru.h"
#include "ui/Podpowiedzi.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"
#include "ui/uWitamy.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lamivet {
namespace {

// The question FormClose asks; only the answer Tak lets the window close.
const QString kPytanieOZakonczenie = QString::fromUtf8("Czy zakończyć pracę programu ?");

// Builds a tool button with a text and a tooltip; the default empty tooltip leaves the button
// without one.
QToolButton* przyciskNarzedzi(QWidget* rodzic, const char* nazwa, const QString& tekst,
                              const QString& podpowiedz = {})
{
    auto* b = ui::kontrolka<QToolButton>(rodzic, nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    return b;
}

// A caption label owned by its parent; it gets no object name and is kept in no member.
QLabel* podpis(QWidget* rodzic, const QString& tekst)
{
    return new QLabel(tekst, rodzic);
}

} // namespace

// kontekst_ is built from *this while the window is still being constructed; FormShow later passes
// it to TfDane. The order matters: utworzKontrolki and utworzMenu must run before polaczZdarzenia,
// whose connects use the pointers they set.
TfMain::TfMain(core::PojedynczaInstancja* instancja, const QStringList& argumenty, QWidget* parent)
    : QMainWindow(parent), instancja_(instancja), argumenty_(argumenty),
      kontekst_(std::make_unique<KontekstLamivet>(*this))
{
    setObjectName("TfMain");
    setMinimumSize(804, 584);
    utworzKontrolki();
    utworzMenu();
    polaczZdarzenia();
}

TfMain::~TfMain() = default;

void TfMain::utworzKontrolki()
{
    // The central widget stacks three parts: the addressee panel on top, a middle row, and the
    // bottom buttons. The middle row holds the sheet panel on the left and a right column with the
    // sheet-type row, the formatting block and the lines.
    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(6, 4, 6, 4);
    uklad->addWidget(utworzPanelAdresatow());
    auto* srodkowy = new QHBoxLayout;
    srodkowy->addWidget(utworzPanelArkusza(), 0, Qt::AlignTop);
    auto* prawy = new QVBoxLayout;
    auto* wiersz = new QHBoxLayout;
    Lista_etykiet = ui::kontrolka<QComboBox>(srodek, "Lista_etykiet");
    Lista_etykiet->setToolTip(QString::fromUtf8("Wybór arkusza etykiet"));
    // Wide enough for a whole entry, "A4 3x8  70,00 x 37,00 mm" with its unit.
    Lista_etykiet->setMinimumContentsLength(30);
    // Button4 is connected to the same handler as BitBtn7, so both open the label editor.
    Button4 = ui::przycisk(srodek, "Button4", QStringLiteral("..."));
    Button4->setFixedWidth(28);
    Button5 = ui::przycisk(srodek, "Button5", QStringLiteral("1...5"));
    Button5->setToolTip(
        QString::fromUtf8("Kolejne naciśnięcia przełączają 5 ostatnio używanych formatów"));
    Button5->setFixedWidth(48);
    wiersz->addWidget(podpis(
        srodek, QString::fromUtf8("Typ etykiety adresowej ....................................")));
    wiersz->addWidget(Button4);
    wiersz->addWidget(Button5);
    // Stretch 1 gives the sheet-type combo whatever width the caption and the two buttons leave.
    wiersz->addWidget(Lista_etykiet, 1);
    prawy->addLayout(wiersz);
    prawy->addWidget(utworzFormatowanie(), 0, Qt::AlignHCenter);
    prawy->addWidget(utworzLinie(), 1);
    srodkowy->addLayout(prawy, 1);
    // Stretch 1 gives the middle row all the extra height, so the top and bottom panels keep their
    // size.
    uklad->addLayout(srodkowy, 1);
    uklad->addWidget(utworzPrzyciski());
    setCentralWidget(srodek);
}

QWidget* TfMain::utworzPanelAdresatow()
{
    // The addressee panel is a one-column grid. Row 0 holds the add, edit and delete buttons,
    // sort, refresh, groups and the group combo; row 1 holds the heading and row 2 the addressee
    // list.
    auto* panel = ui::kontrolka<QFrame>(this, "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* siatka = new QGridLayout(panel);
    siatka->setContentsMargins(6, 4, 10, 4);
    b_NadawcaDodaj = przyciskNarzedzi(panel, "b_NadawcaDodaj", "+", "Dodanie ADRESATA");
    b_NadawcaEdytuj = przyciskNarzedzi(panel, "b_NadawcaEdytuj", QString::fromUtf8("✎"),
                                       "Edycja danych ADRESATA");
    b_NadawcaUsun = przyciskNarzedzi(panel, "b_NadawcaUsun", QString::fromUtf8("−"),
                                     QString::fromUtf8("Usunięcie ADRESATA"));
    BitBtn1 = ui::przycisk(panel, "BitBtn1", QStringLiteral("Sortuj wg: nazwy <> miasta"));
    bRefresh = ui::przycisk(panel, "bRefresh", QString::fromUtf8("↻"));
    bRefresh->setToolTip(
        QStringLiteral("Wczytaj adresata ostatnio edytowanego w programie VELKORA"));
    bRefresh->setFixedWidth(32);
    b_grupa = ui::przycisk(panel, "b_grupa", QStringLiteral("&Grupy"));
    GrupyAdresatow = ui::kontrolka<QComboBox>(panel, "GrupyAdresatow");
    GrupyAdresatow->setToolTip(QString::fromUtf8("Wybór grupy adresatów"));
    GrupyAdresatow->setFixedWidth(320);
    Label23 = ui::kontrolka<QLabel>(panel, "Label23");
    Label23->setText(QString::fromUtf8("LISTA  ADRESATÓW"));
    QFont pogrubiona = Label23->font();
    pogrubiona.setBold(true);
    Label23->setFont(pogrubiona);
    Lista_adresatow = ui::kontrolka<QComboBox>(panel, "Lista_adresatow");
    Lista_adresatow->setToolTip(QStringLiteral("Wybór ADRESATA"));
    Lista_adresatow->setFont(QFont(QStringLiteral("Monospace"), 9));
    // With this policy the combo's width follows the 40-character minimum length rather than its
    // longest entry, so long addressee entries do not widen the window. The popup shows at most 25
    // rows.
    Lista_adresatow->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Lista_adresatow->setMinimumContentsLength(40);
    Lista_adresatow->setMaxVisibleItems(25);
    auto* gora = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(b_NadawcaDodaj), static_cast<QWidget*>(b_NadawcaEdytuj),
          static_cast<QWidget*>(b_NadawcaUsun)})
        gora->addWidget(w);
    gora->addWidget(BitBtn1, 1);
    gora->addWidget(bRefresh);
    gora->addWidget(b_grupa);
    gora->addWidget(GrupyAdresatow);
    siatka->addLayout(gora, 0, 0);
    siatka->addWidget(Label23, 1, 0);
    siatka->addWidget(Lista_adresatow, 2, 0);
    return panel;
}

QWidget* TfMain::utworzPanelArkusza()
{
    // The left panel shows the sheet miniature, with the label size and the per-sheet count
    // beneath it.
    auto* panel = ui::kontrolka<QFrame>(this, "Panel2");
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    Arkusz = new PanelArkusza(panel);
    // The miniature asks strona_ whether position n is marked each time it needs to know, so it
    // holds no copy of the page state. The lambda captures this; Arkusz is a child of the window
    // and does not outlive it.
    Arkusz->zaznaczona = [this](int n) { return strona_.zaznaczona(n); };
    uklad->addWidget(Arkusz);
    uklad->addWidget(podpis(panel, QStringLiteral("Format etykiet w mm")));
    LabelFormat = ui::kontrolka<QLabel>(panel, "LabelFormat");
    // These are placeholders until Lista_etykietChange writes the chosen sheet's size and count.
    LabelFormat->setText(QStringLiteral("0,00 x 0,00"));
    uklad->addWidget(LabelFormat);
    auto* ilosc = new QHBoxLayout;
    ilosc->addWidget(
        podpis(panel, QString::fromUtf8("Ilość etykiet z arkusza ...........................")));
    LabelIlosc = ui::kontrolka<QLabel>(panel, "LabelIlosc");
    LabelIlosc->setText(QStringLiteral("0"));
    ilosc->addWidget(LabelIlosc);
    uklad->addLayout(ilosc);
    uklad->addStretch();
    return panel;
}

QWidget* TfMain::utworzFormatowanie()
{
    auto* blok = ui::kontrolka<QFrame>(this, "PanelFormatu");
    blok->setFrameShape(QFrame::StyledPanel);
    auto* siatka = new QGridLayout(blok);
    siatka->setContentsMargins(6, 4, 6, 4);
    FontList = ui::kontrolka<QFontComboBox>(blok, "FontList");
    // A fixed list, as the installed fonts are: nothing is typed into it.
    FontList->setEditable(false);
    FontList->setMaxVisibleItems(16);
    FontList->setMinimumWidth(200);
    FontSize = ui::kontrolka<QComboBox>(blok, "FontSize");
    // The size list holds the values of rozmiaryCzcionek() in their order.
    for (int r : rozmiaryCzcionek())
        FontSize->addItem(QString::number(r));
    kolor = przyciskNarzedzi(blok, "kolor", QString(), "kolor czcionki");
    kolor->setFixedSize(28, 22);
    SpeedButton21 = przyciskNarzedzi(blok, "SpeedButton21", "B", "pogrubiona");
    SpeedButton22 = przyciskNarzedzi(blok, "SpeedButton22", "I", "kursywa");
    SpeedButton23 = przyciskNarzedzi(blok, "SpeedButton23", "U", QString::fromUtf8("podkreślenie"));
    SpeedButton24 =
        przyciskNarzedzi(blok, "SpeedButton24", "S", QString::fromUtf8("przekreślenie"));
    // The four style buttons are independent toggles. Each one shows its own effect in its font,
    // and f is reset between steps so each button carries one attribute only; for example,
    // SpeedButton22 is italic and not bold.
    for (QToolButton* b : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24})
        b->setCheckable(true);
    QFont f = SpeedButton21->font();
    f.setBold(true);
    SpeedButton21->setFont(f);
    f.setBold(false);
    f.setItalic(true);
    SpeedButton22->setFont(f);
    f.setItalic(false);
    f.setUnderline(true);
    SpeedButton23->setFont(f);
    f.setUnderline(false);
    f.setStrikeOut(true);
    SpeedButton24->setFont(f);
    SpeedButton6 = przyciskNarzedzi(blok, "SpeedButton6", QString::fromUtf8("⇤"), "do lewej");
    SpeedButton7 = przyciskNarzedzi(blok, "SpeedButton7", QString::fromUtf8("↔"),
                                    QString::fromUtf8("do środka"));
    SpeedButton8 = przyciskNarzedzi(blok, "SpeedButton8", QString::fromUtf8("⇥"), "do prawej");
    // The alignment buttons are auto-exclusive within blok, so checking one unchecks the others.
    // The style buttons share that parent but are not auto-exclusive, so they stay out of this
    // group. Centre is checked at start.
    for (QToolButton* b : {SpeedButton6, SpeedButton7, SpeedButton8}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    SpeedButton7->setChecked(true);
    Panel5 = ui::kontrolka<QLabel>(blok, "Panel5");
    Panel5->setAutoFillBackground(true);
    Panel5->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    // The sample text in any chosen size never resizes the block, which would move it.
    Panel5->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Panel5->setFixedHeight(84);
    Panel5->setMinimumWidth(420);
    Panel5->setText(QString::fromUtf8("Tę czcionkę, styl i barwę wybrałeś"));

    siatka->addWidget(podpis(blok, QStringLiteral("Czcionka")), 0, 0);
    siatka->addWidget(podpis(blok, QString::fromUtf8("Wielkość")), 0, 1);
    siatka->addWidget(podpis(blok, QStringLiteral("Kolor")), 0, 2);
    siatka->addWidget(podpis(blok, QStringLiteral("Styl czcionki")), 0, 3);
    siatka->addWidget(podpis(blok, QString::fromUtf8("Wyrównanie")), 0, 4);
    siatka->addWidget(FontList, 1, 0);
    siatka->addWidget(FontSize, 1, 1);
    siatka->addWidget(kolor, 1, 2);
    auto* style = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24})
        style->addWidget(b);
    siatka->addLayout(style, 1, 3);
    auto* wyrownanie = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton6, SpeedButton7, SpeedButton8})
        wyrownanie->addWidget(b);
    siatka->addLayout(wyrownanie, 1, 4);
    // The sample panel spans row 2 across all five columns.
    siatka->addWidget(Panel5, 2, 0, 1, 5);
    return blok;
}

QWidget* TfMain::utworzLinie()
{
    // The lines panel has a left part and a right part. The left part holds the help text and one
    // grid row per line: the include checkbox, the edited-line radio button and the text field.
    // The right part holds the shift arrows and the scrolled sample.
    auto* panel = ui::kontrolka<QFrame>(this, "PanelLinii");
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* lewy = new QVBoxLayout;
    LabelPomoc = ui::kontrolka<QLabel>(panel, "LabelPomoc");
    LabelPomoc->setWordWrap(true);
    LabelPomoc->setText(kPomocStart);
    lewy->addWidget(LabelPomoc);
    auto* siatka = new QGridLayout;
    ComboBox1 = ui::kontrolka<QComboBox>(panel, "ComboBox1");
    ComboBox1->setEditable(true);
    // The courtesy phrase is limited to 30 characters. Its default text is set before
    // polaczZdarzenia connects editTextChanged, so setting it triggers no LiniaChange.
    ComboBox1->lineEdit()->setMaxLength(30);
    ComboBox1->setEditText(QStringLiteral("Sz. P."));
    ComboBox1->setFixedWidth(140);
    b_Tytul = przyciskNarzedzi(panel, "b_Tytul", "...",
                               QString::fromUtf8("Edycja zwrotów grzecznościowych"));
    for (int j = 0; j < kLinii; ++j) {
        // Object names are 1-based while the arrays are 0-based: j = 0 gives "Linia_1",
        // "RadioButton1" and "Edit1".
        const QByteArray n = QByteArray::number(j + 1);
        Linia[j] = ui::kontrolka<QCheckBox>(panel, ("Linia_" + n).constData());
        // Each checkbox starts from probka_.wlaczone, which must already hold kLinii entries.
        Linia[j]->setChecked(probka_.wlaczone[j]);
        RadioButton[j] = ui::kontrolka<QRadioButton>(panel, ("RadioButton" + n).constData());
        RadioButton[j]->setText(QStringLiteral("Tekst %1 linii").arg(j + 1));
        Edit[j] = ui::kontrolka<QLineEdit>(panel, ("Edit" + n).constData());
        Edit[j]->setMaxLength(80);
        // Every event of each line field passes through TfMain::eventFilter first.
        Edit[j]->installEventFilter(this);
        siatka->addWidget(Linia[j], j, 0);
        siatka->addWidget(RadioButton[j], j, 1);
        if (j == 0) {
            auto* naglowek = new QHBoxLayout;
            naglowek->addWidget(ComboBox1);
            naglowek->addWidget(b_Tytul);
            naglowek->addWidget(Edit[j], 1);
            siatka->addLayout(naglowek, j, 2);
        } else {
            siatka->addWidget(Edit[j], j, 2);
        }
    }
    // The radio buttons share a parent and are auto-exclusive by default. Checking index 1 matches
    // edytowana_, which also starts at 1.
    RadioButton[1]->setChecked(true);
    siatka->setColumnStretch(2, 1);
    lewy->addLayout(siatka);
    lewy->addStretch();
    uklad->addLayout(lewy, 1);

    auto* prawy = new QVBoxLayout;
    auto* przesuniecie = new QHBoxLayout;
    przesuniecie->addWidget(podpis(panel, QString::fromUtf8("Przesunięcie góra-dół")));
    auto* strzalki = new QVBoxLayout;
    Button11 = przyciskNarzedzi(panel, "Button11", QString::fromUtf8("▲"));
    Edit6 = ui::kontrolka<QLineEdit>(panel, "Edit6");
    // The shift is read-only and changes only through the arrows. It starts from
    // probka_.przesuniecie.
    Edit6->setReadOnly(true);
    Edit6->setFixedWidth(44);
    Edit6->setAlignment(Qt::AlignCenter);
    Edit6->setText(QString::number(probka_.przesuniecie));
    Button12 = przyciskNarzedzi(panel, "Button12", QString::fromUtf8("▼"));
    for (QToolButton* b : {Button11, Button12}) {
        b->setFixedWidth(44);
        // The arrows' events also pass through eventFilter. Timer1 fires every 100 ms and each
        // tick makes one PrzesunClick step in kierunek_; nothing in this file starts or stops it.
        b->installEventFilter(this);
    }
    strzalki->addWidget(Button11);
    strzalki->addWidget(Edit6);
    strzalki->addWidget(Button12);
    przesuniecie->addLayout(strzalki);
    przesuniecie->addStretch();
    prawy->addLayout(przesuniecie);
    // The sample widget is built on probka_ and placed in a scroll area. Its size is set in
    // resizeEvent, not by a layout.
    wzor = new PanelWzoru(probka_, panel);
    auto* przewijanie = new QScrollArea(panel);
    przewijanie->setObjectName("ScrollBox1");
    przewijanie->setWidget(wzor);
    // Room for the widest label of the catalogue (105 mm: 399 pixels).
    przewijanie->setMinimumWidth(430);
    przewijanie->setFrameShape(QFrame::NoFrame);
    prawy->addWidget(przewijanie, 1);
    uklad->addLayout(prawy);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    return panel;
}

QWidget* TfMain::utworzPrzyciski()
{
    // The bottom panel has a fixed height of 32 and no layout. Its six buttons are placed by
    // rozmiescPrzyciski from przyciskiDolne whenever the panel is resized, through the event
    // filter installed below.
    auto* panel = ui::kontrolka<QFrame>(this, "PanelPrzyciskow");
    panel->setFixedHeight(32);
    PanelPrzyciskow = panel;
    BitBtn2 = ui::przycisk(panel, "BitBtn2", QString::fromUtf8("&Podgląd"));
    BitBtn3 = ui::przycisk(panel, "BitBtn3", QStringLiteral("Druk &seryjny"));
    BitBtn4 = ui::przycisk(panel, "BitBtn4", QStringLiteral("&Druk"));
    BitBtn6 = ui::przycisk(panel, "BitBtn6", QString::fromUtf8("&Wyczyść"));
    BitBtn7 = ui::przycisk(panel, "BitBtn7", QStringLiteral("&Edytor etykiet"));
    BitBtn5 = ui::przycisk(panel, "BitBtn5", QStringLiteral("Koniec <Esc>"));
    // Placed whenever the panel changes its size.
    panel->installEventFilter(this);
    return panel;
}

void TfMain::utworzMenu()
{
    // aboutToShow runs mWlaczClick every time before the Włącz menu opens. The three sister
    // programs get Alt+1, Alt+3 and Alt+4.
    mWlacz = menuBar()->addMenu(QString::fromUtf8("Włącz"));
    mWlacz->setObjectName("mWlacz");
    mVelkora = mWlacz->addAction(QStringLiteral("Velkora"));
    mVelkora->setShortcut(QKeySequence(Qt::ALT | Qt::Key_1));
    mVederov = mWlacz->addAction(QStringLiteral("Vivurid korespondencji"));
    mVederov->setShortcut(QKeySequence(Qt::ALT | Qt::Key_3));
    mKody = mWlacz->addAction(QString::fromUtf8("Książka kodowa"));
    mKody->setShortcut(QKeySequence(Qt::ALT | Qt::Key_4));
    // The book import and Zakończ are actions placed directly on the menu bar, without a submenu.
    mKsiazkaNadawcza = menuBar()->addAction(QString::fromUtf8("Wczytaj Książkę Nadawczą"));
    mKsiazkaNadawcza->setToolTip(QString::fromUtf8("Wczytuje ostatnio zapisaną Książkę Nadawczą"));
    QMenu* druk = menuBar()->addMenu(QStringLiteral("Drukowanie"));
    mDruk = druk->addAction(QStringLiteral("Druk"));
    mDrukSeryjny = druk->addAction(QStringLiteral("Druk seryjny"));
    mDrukWielokrotny = druk->addAction(QStringLiteral("Druk wielokrotny"));
    QMenu* ustawienia = menuBar()->addMenu(QStringLiteral("Ustawienia"));
    mZapiszDomyslne =
        ustawienia->addAction(QString::fromUtf8("Zapisz bieżące ustawienia jako domyślne"));
    mZapiszSchemat = ustawienia->addAction(QStringLiteral("Zapisz schemat jako ..."));
    mWczytajDomyslne = ustawienia->addAction(QString::fromUtf8("Wczytaj ustawienia domyślne"));
    mWczytajSchemat = ustawienia->addAction(QStringLiteral("Wczytaj schemat z ..."));
    mExit = menuBar()->addAction(QString::fromUtf8("Zakończ"));
}

void TfMain::polaczZdarzenia()
{
    // Several controls share one handler: BitBtn4 and mDruk, BitBtn3 and mDrukSeryjny, and Button4
    // and BitBtn7. Zakończ, BitBtn5 and Escape all call close(), so every exit passes through
    // closeEvent and its confirmation.
    connect(mWlacz, &QMenu::aboutToShow, this, [this] { mWlaczClick(); });
    connect(mVelkora, &QAction::triggered, this, [this] { uruchomSiostre(ui::Siostra::Velkora); });
    connect(mVederov, &QAction::triggered, this, [this] { uruchomSiostre(ui::Siostra::Vederov); });
    connect(mKody, &QAction::triggered, this, [this] { uruchomSiostre(ui::Siostra::Kody); });
    connect(mKsiazkaNadawcza, &QAction::triggered, this, [this] { mKsiazkaNadawczaClick(); });
    connect(mExit, &QAction::triggered, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(mDruk, &QAction::triggered, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(mDrukSeryjny, &QAction::triggered, this, [this] { BitBtn3Click(); });
    connect(mDrukWielokrotny, &QAction::triggered, this, [this] { mDrukWielokrotnyClick(); });
    connect(mZapiszDomyslne, &QAction::triggered, this,
            [this] { Zapiszustawieniajakodomylne1Click(); });
    connect(mZapiszSchemat, &QAction::triggered, this,
            [this] { Zapiszbieceustawieniajako1Click(); });
    connect(mWczytajDomyslne, &QAction::triggered, this,
            [this] { Wczytajustawieniadomylne1Click(); });
    connect(mWczytajSchemat, &QAction::triggered, this, [this] { Wczytajschemat1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    connect(esc, &QAction::triggered, this, &QWidget::close);
    // The Escape action is added to the window itself so its shortcut works wherever focus is
    // inside the window.
    addAction(esc);

    connect(b_NadawcaDodaj, &QToolButton::clicked, this, [this] { b_NadawcaDodajClick(); });
    connect(b_NadawcaEdytuj, &QToolButton::clicked, this, [this] { b_NadawcaEdytujClick(); });
    connect(b_NadawcaUsun, &QToolButton::clicked, this, [this] { b_NadawcaUsunClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(bRefresh, &QPushButton::clicked, this, [this] { bRefreshClick(); });
    connect(b_grupa, &QPushButton::clicked, this, [this] { b_grupaClick(); });
    // activated fires only on a user's choice, not on setCurrentIndex. That is why FormShow calls
    // the Change handlers itself after selecting items in code.
    connect(GrupyAdresatow, &QComboBox::activated, this, [this] { GrupyAdresatowChange(); });
    connect(Lista_adresatow, &QComboBox::activated, this, [this] { Lista_adresatowChange(); });

    // A choice in the sheet list runs Lista_etykietClick first and Lista_etykietChange second.
    connect(Lista_etykiet, &QComboBox::activated, this, [this] {
        Lista_etykietClick();
        Lista_etykietChange();
    });
    connect(Button4, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(Arkusz, &PanelArkusza::klik, this, [this](int n) { ShapeMouseDown(n); });
    connect(Arkusz, &PanelArkusza::dwuklik, this, [this] { ArkuszDblClick(); });

    // j is captured by value, so each lambda passes its own line's index.
    for (int j = 0; j < kLinii; ++j) {
        connect(Edit[j], &QLineEdit::textChanged, this, [this, j] { LiniaChange(j); });
        connect(Linia[j], &QCheckBox::clicked, this, [this, j] { Linia_Click(j); });
        connect(RadioButton[j], &QRadioButton::clicked, this, [this, j] { RadioButtonClick(j); });
    }
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { LiniaChange(0); });
    connect(b_Tytul, &QToolButton::clicked, this, [this] { b_TytulClick(); });
    connect(FontList, &QComboBox::activated, this, [this] { FontListChange(); });
    connect(FontSize, &QComboBox::activated, this, [this] { FontSizeChange(); });
    connect(kolor, &QToolButton::clicked, this, [this] { kolorMouseDown(); });
    for (QToolButton* b : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24})
        connect(b, &QToolButton::clicked, this, [this] { FormatCzcionki(); });
    connect(SpeedButton6, &QToolButton::clicked, this,
            [this] { WyrownanieClick(Wyrownanie::Lewo); });
    connect(SpeedButton7, &QToolButton::clicked, this,
            [this] { WyrownanieClick(Wyrownanie::Srodek); });
    connect(SpeedButton8, &QToolButton::clicked, this,
            [this] { WyrownanieClick(Wyrownanie::Prawo); });
    connect(wzor, &PanelWzoru::klikLinii, this, [this](int j) { LabelClick(j); });
    // Button11 steps up by -1 and Button12 steps down by +1.
    connect(Button11, &QToolButton::clicked, this, [this] { PrzesunClick(-1); });
    connect(Button12, &QToolButton::clicked, this, [this] { PrzesunClick(+1); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TfMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // pokazane_ makes FormShow run only on the first show; later shows, such as restoring a
    // minimised window, skip it.
    if (!pokazane_) {
        pokazane_ = true;
        FormShow();
    }
}

// The start, in order.
void TfMain::FormShow()
{
    if (!witamy_)
        witamy_ = new ui::TfWitamy(this);
    witamy_->pokaz();
    // The wait cursor is paired with restoreOverrideCursor at the end of FormShow.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(core::tytulZWersja(core::kWersjaLamivet));
    ClearData();
    // The book import is enabled only when Velkora is installed in the data directory.
    mKsiazkaNadawcza->setEnabled(siostraZainstalowana(ui::Siostra::Velkora, core::katalogDanych()));
    stan_ = StanMain{};
    // The four tables are opened together. The label catalogue is renewed only when the connection
    // opened; the later steps run either way.
    polaczenie_.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy, baza::Tabela::Nadawca,
                        baza::Tabela::Etykiety});
    if (polaczenie_.otwarte())
        baza::odnowPustyKatalogEtykiet(polaczenie_.db());
    fDane = new ui::TfDane(*kontekst_, this);
    fDialog = new ui::TfDialog(this);
    // The sheet state is cleared first, then the catalogue list is loaded, and then the saved file
    // state, which can pick the sheet type that is current afterwards.
    ClearDataArkusz();
    WczytajListeEtykiet();
    WczytajZPliku();
    // A first start has no recent sheet type yet: the first one of the catalogue lets the
    // clerk mark positions at once.
    if (Lista_etykiet->currentIndex() < 0 && Lista_etykiet->count() > 0) {
        // Signals are blocked while the first entry is chosen. Lista_etykietChange is called
        // explicitly a few steps later instead.
        const QSignalBlocker b(Lista_etykiet);
        Lista_etykiet->setCurrentIndex(0);
    }
    WczytajGrupy(GrupyAdresatow);
    poczatkoweFormatowanie();
    // Three hint lists are read from their files into the TfDane combos.
    const std::pair<const char*, QComboBox*> listy[] = {{"p_miasta.vek", fDane->ComboBox1},
                                                        {"p_wojewodztwa.vek", fDane->ComboBox2},
                                                        {"p_panstwa.vek", fDane->ComboBox3}};
    for (const auto& [plik, box] : listy)
        ui::WczytajComboBox(QLatin1String(plik), box);
    wczytajZwroty();
    // These explicit calls stand in for the activated signal, which programmatic selection does
    // not emit.
    Lista_adresatowChange();
    Lista_etykietChange();
    // The chosen font and size onto the sample panel, so line 2 takes them.
    FontListChange();
    FontSizeChange();
    // The default scheme is loaded with zAdresatem set to true, after the lists and font controls
    // are already filled.
    LoadConfig(kDomyslnySchemat, true);
    // The arguments are the group index and then the addressee ID. For example, "2" and "157"
    // select group 2, reload its list, and then select the addressee with ID 157 if indeksLinii
    // finds it. If the ID is not found (i < 0), the current addressee stays. A non-numeric group
    // gives toInt 0, the first group.
    if (argumenty_.size() >= 2) {
        GrupyAdresatow->setCurrentIndex(argumenty_[0].toInt());
        GrupyAdresatowChange();
        const int i =
            core::indeksLinii(ui::elementyListy(Lista_adresatow), argumenty_[1].toLongLong());
        if (i >= 0) {
            Lista_adresatow->setCurrentIndex(i);
            Lista_adresatowChange();
        }
    }
    Kerning();
    // The edited line, 1 at start, loads its format into the controls.
    LabelClick(edytowana_);
    QGuiApplication::restoreOverrideCursor();
    witamy_->hide();
}

void TfMain::rozmiescPrzyciski()
{
    // przyciskiDolne must return at least six rectangles. They are used in the order BitBtn2,
    // BitBtn3, BitBtn4, BitBtn6, BitBtn7, BitBtn5.
    const QList<QRect> r = przyciskiDolne(PanelPrzyciskow->width(), PanelPrzyciskow->height());
    QPushButton* przyciski[] = {BitBtn2, BitBtn3, BitBtn4, BitBtn6, BitBtn7, BitBtn5};
    for (int i = 0; i < 6; ++i)
        przyciski[i]->setGeometry(r[i]);
}

bool TfMain::FormClose()
{
    // Any answer other than Tak returns false before anything is saved.
    if (core::komunikaty().pytanie(kPytanieOZakonczenie) != core::Odpowiedz::Tak)
        return false;
    if (witamy_) {
        witamy_->pokaz();
        witamy_->sciemnij();
        witamy_->hide();
    }
    // The edited line is set back to index 1, its start value, before the state is saved.
    RadioButtonClick(1);
    ZapiszDoPliku();
    polaczenie_.zamknij();
    // instancja_ may be null, because the constructor's default argument is nullptr.
    if (instancja_)
        instancja_->zwolnij();
    return true;
}

void TfMain::closeEvent(QCloseEvent* e)
{
    // zamykanie_ records the first agreement, so a repeated close event is accepted without asking
    // again or saving a second time.
    if (zamykanie_ || FormClose()) {
        zamykanie_ = true;
        e->accept();
    } else {
        e->ignore();
    }
}

void TfMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The area of the sample scrolls over the sample's height plus 24.
    wzor->setFixedSize(std::max(probka_.wzor.right() + 2, 280), probka_.wzor.height() + 24);
}

} // namespace lamivet
