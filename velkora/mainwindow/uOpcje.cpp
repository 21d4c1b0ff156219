/*
 * Builds the program options dialog and moves option values between its controls and
 * core::OpcjeProgramu. Two tables of member pointers pair each check box and each dating radio
 * button with its bool option, so creating the controls, reading them in opcje and writing them in
 * ustawOpcje all loop over the same entries. migawka_ holds the values last stored: leaving
 * compares the controls with it to decide whether to ask about saving, and REStore copies it back.
 * LoadConfig and ClearData end with Store, and saving reloads the file, so the controls and the
 * snapshot match what was written.
 */
#include "uOpcje.h"

#include "printing/CzcionkaDruku.h"
#include "FormatyRegionalne.h"
#include "PanelDaty.h"
#include "PlikLogo.h"
#include "backup/Kopie.h"
#include "uZaawansowane.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"
#include "ui/ListyWyboru.h"
#include "ui/Podpowiedzi.h"
#include "ui/PolozenieFormy.h"
#include "ui/ZamykanieOkna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace velkora {
namespace {

using O = core::OpcjeProgramu;

// Asked on leaving when the controls differ from the snapshot.
const QString kPytanie = QStringLiteral("Czy zapisać wprowadzone zmiany ?");
// Gap between the window's right edge and the "Powrót" button, used by FormResize.
constexpr int kOdstepPrawy = 12;
// Size of the three bottom buttons; its height also sets the strip of margin kept free under the
// layout.
constexpr QSize kPrzycisk(110, 30);

// A two-state control of the window and the option it holds.
template <typename Kontrolka> struct Pole {
    Kontrolka* TfOpcje::*kontrolka;
    bool O::*opcja;
    const char* nazwa;
    const char* tekst;
};

// Only creation and the option mapping come from this table; where each box sits is set by hand in
// utworzDruk and utworzInne, so a new entry must also be placed in one of those layouts.
const Pole<QCheckBox> kZnaczniki[] = {
    {&TfOpcje::CheckBox1, &O::wyborDrukarki, "CheckBox1", "żądanie wyboru drukarki"},
    {&TfOpcje::CheckBox2, &O::potwierdzenieDruku, "CheckBox2", "żądanie potwierdzenia drukowania"},
    {&TfOpcje::CheckBox3, &O::podglad, "CheckBox3", "podgląd przed drukowaniem"},
    {&TfOpcje::CheckBox5, &O::logo, "CheckBox5",
     "logo jako nadawca na kopertach (*.bmp 250x100 pikseli)"},
    {&TfOpcje::CheckBox6, &O::opcjeKazdejKoperty, "CheckBox6",
     "włączaj okno opcji dla każdej koperty osobno"},
    {&TfOpcje::CheckBox7, &O::autoRejestr, "CheckBox7", "automatyczne dodawanie do Vederovu"},
    {&TfOpcje::CheckBox8, &O::potwierdzenieRejestru, "CheckBox8",
     "żądanie potwierdzenia dodawania do Vederovu"},
    {&TfOpcje::CheckBox9, &O::podpowiedzi, "CheckBox9", "podpowiedzi w \"dymkach\""},
    {&TfOpcje::CheckBox10, &O::testDaty, "CheckBox10", "test bieżącej daty na starcie programu"},
    {&TfOpcje::CheckBox11, &O::kopiaNaKoniec, "CheckBox11",
     "tworzenie kopii podczas zakończenia pracy"},
    {&TfOpcje::CheckBox12, &O::zamianaUwag, "CheckBox12", "zamień kolumny <Nr nadawczy> - <Uwagi>"},
    {&TfOpcje::CheckBox4, &O::autoKod, "CheckBox4",
     "automatyczne szukanie adresu wg kodu pocztowego"},
};

// Each dating choice has its own bool, and ustawWybor lets all three be false.
const Pole<QRadioButton> kDatowanie[] = {
    {&TfOpcje::RadioButton4, &O::autoDatowanie, "RadioButton4",
     "automatyczne datowanie przelewów i wpłat bankowych"},
    {&TfOpcje::RadioButton5, &O::potwierdzanieDaty, "RadioButton5",
     "zatwierdzanie daty przelewu/wpłaty"},
    {&TfOpcje::RadioButton6, &O::bezDaty, "RadioButton6", "bez datowania"},
};

using ui::kontrolka;
using ui::przycisk;

QFrame* panel(QWidget* rodzic, const char* nazwa)
{
    auto* p = kontrolka<QFrame>(rodzic, nazwa);
    p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return p;
}

QLabel* etykieta(QWidget* rodzic, const QString& tekst)
{
    return new QLabel(tekst, rodzic);
}

// The option keeps the index, not the text: index 0 is one copy, index 1 two.
QComboBox* ileKopii(QWidget* rodzic, const char* nazwa)
{
    auto* c = kontrolka<QComboBox>(rodzic, nazwa);
    c->addItems({QStringLiteral("1"), QStringLiteral("2")});
    return c;
}

// Radio buttons cannot be switched off one by one while they are exclusive, and the file may
// leave all three off.
void ustawWybor(QRadioButton* r, bool wartosc)
{
    r->setAutoExclusive(false);
    r->setChecked(wartosc);
    r->setAutoExclusive(true);
}

} // namespace

// The order matters: the controls must exist before ustawOpcje, the snapshot is taken from the
// defaults so that closing untouched asks nothing, and signals are connected last so that setting
// the defaults runs no handler.
TfOpcje::TfOpcje(QWidget* parent) : QDialog(parent), wybierzLogo(&wybierzPlikLogo)
{
    setObjectName(QStringLiteral("fOpcje"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    setMinimumSize(644, 460);
    // The captions were laid out for a small narrow face; the platform's wider default would
    // clip them at the minimum size.
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPointSize(8);
    setFont(czcionka);
    utworzKontrolki();
    ustawOpcje(O{});
    migawka_ = opcje();
    polaczKontrolki();
}

TfOpcje::~TfOpcje() = default;

void TfOpcje::utworzKontrolki()
{
    for (const auto& p : kZnaczniki) {
        this->*p.kontrolka = kontrolka<QCheckBox>(this, p.nazwa);
        (this->*p.kontrolka)->setText(QString::fromUtf8(p.tekst));
    }
    for (const auto& p : kDatowanie) {
        this->*p.kontrolka = kontrolka<QRadioButton>(this, p.nazwa);
        (this->*p.kontrolka)->setText(QString::fromUtf8(p.tekst));
    }
    auto* uklad = new QVBoxLayout(this);
    // The bottom strip belongs to the three buttons that FormResize places.
    uklad->setContentsMargins(8, 8, 8, kPrzycisk.height() + 16);
    auto* kolumny = new QHBoxLayout;
    kolumny->setSpacing(4);
    // The printing panel and the right-hand column each get stretch 1, so they share the width
    // equally.
    kolumny->addWidget(utworzDruk(), 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(utworzDatowanie());
    prawa->addWidget(utworzInne(), 1);
    kolumny->addLayout(prawa, 1);
    uklad->addLayout(kolumny);
    uklad->addWidget(utworzKopie());

    b_Zaawansowane = przycisk(this, "b_Zaawansowane", QStringLiteral("Zaa&wansowane"));
    b_Zapisz = przycisk(this, "b_Zapisz", QStringLiteral("&Zapisz"));
    b_Powrot = przycisk(this, "b_Powrot", QString::fromUtf8("Powrót <Esc>"));
    // These buttons are in no layout; FormResize moves them whenever the window changes size.
    for (QPushButton* b : {b_Zaawansowane, b_Zapisz, b_Powrot})
        b->resize(kPrzycisk);
}

// Printing, envelopes, the register and the dispatch book.
QFrame* TfOpcje::utworzDruk()
{
    Panel1 = panel(this, "Panel1");
    auto* u = new QVBoxLayout(Panel1);
    u->setContentsMargins(6, 6, 4, 6);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox5})
        u->addWidget(c);
    auto* logo = new QHBoxLayout;
    logo->setContentsMargins(20, 0, 0, 0);
    Edit1 = kontrolka<QLineEdit>(Panel1, "Edit1");
    b_Logo = przycisk(Panel1, "b_Logo", QStringLiteral("..."));
    b_Logo->setFixedWidth(32);
    logo->addWidget(Edit1);
    logo->addWidget(b_Logo);
    u->addLayout(logo);
    for (QCheckBox* c : {CheckBox6, CheckBox7, CheckBox8, CheckBox12})
        u->addWidget(c);
    auto* uwaga =
        etykieta(Panel1, QString::fromUtf8("zaznaczenie = szersza kolumna <Nr nadawczy>"));
    uwaga->setContentsMargins(20, 0, 0, 0);
    // Greyed as a note that belongs to the box above it.
    uwaga->setEnabled(false);
    u->addWidget(uwaga);
    u->addWidget(etykieta(Panel1, QString::fromUtf8("ilość egzemplarzy Książki Nadawczej:")));
    auto* kopie = new QGridLayout;
    kopie->setContentsMargins(20, 0, 0, 0);
    ile_standard = ileKopii(Panel1, "ile_standard");
    ile_pobranie = ileKopii(Panel1, "ile_pobranie");
    kopie->addWidget(etykieta(Panel1, QStringLiteral("standard :")), 0, 0);
    kopie->addWidget(ile_standard, 0, 1);
    kopie->addWidget(etykieta(Panel1, QStringLiteral("pobrania :")), 1, 0);
    kopie->addWidget(ile_pobranie, 1, 1);
    kopie->setColumnStretch(2, 1);
    u->addLayout(kopie);
    u->addWidget(CheckBox4);
    u->addStretch();
    return Panel1;
}

QFrame* TfOpcje::utworzDatowanie()
{
    Panel2 = panel(this, "Panel2");
    auto* u = new QVBoxLayout(Panel2);
    for (const auto& p : kDatowanie)
        u->addWidget(this->*p.kontrolka);
    return Panel2;
}

// Hints, the printer font, the date and the backup.
QFrame* TfOpcje::utworzInne()
{
    Panel3 = panel(this, "Panel3");
    auto* u = new QVBoxLayout(Panel3);
    u->addWidget(CheckBox9);
    auto* czas = new QHBoxLayout;
    czas->setContentsMargins(20, 0, 0, 0);
    TrackBar1 = kontrolka<QSlider>(Panel3, "TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    // Whole steps from 0 to kMaksCzasPodpowiedzi, one per tick.
    TrackBar1->setRange(0, core::kMaksCzasPodpowiedzi);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    czas->addWidget(etykieta(Panel3, QString::fromUtf8("czas wyświetlania (s) :")), 0,
                    Qt::AlignTop);
    auto* suwak = new QVBoxLayout;
    suwak->addWidget(TrackBar1);
    auto* znaczniki = new QHBoxLayout;
    // A stretch goes only between captions, so the first and last sit at the row's ends and the
    // middle one halfway; they are placed by layout, not tied to slider values.
    for (const char* tekst : {"0,5", "5", "10"}) {
        if (znaczniki->count() > 0)
            znaczniki->addStretch();
        znaczniki->addWidget(etykieta(Panel3, QLatin1String(tekst)));
    }
    suwak->addLayout(znaczniki);
    czas->addLayout(suwak, 1);
    u->addLayout(czas);

    FONTCombo = kontrolka<QComboBox>(Panel3, "FONTCombo");
    u->addWidget(FONTCombo);
    FONTPanel = kontrolka<QLabel>(Panel3, "FONTPanel");
    FONTPanel->setText(QString::fromUtf8("ABC abc ąćęłńóśżź"));
    FONTPanel->setAlignment(Qt::AlignCenter);
    FONTPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FONTPanel->setMinimumHeight(40);
    u->addWidget(FONTPanel);

    u->addWidget(CheckBox10);
    auto* data = new QHBoxLayout;
    data->addWidget(etykieta(Panel3, QStringLiteral("... ustawienie daty >>>")));
    b_ZmienDate = przycisk(Panel3, "b_ZmienDate", QString::fromUtf8("Zmień datę"));
    data->addWidget(b_ZmienDate);
    data->addStretch();
    u->addLayout(data);
    u->addStretch();
    return Panel3;
}

// The backup at exit and the restore of a generation.
QFrame* TfOpcje::utworzKopie()
{
    Panel4 = panel(this, "Panel4");
    auto* u = new QGridLayout(Panel4);
    u->setContentsMargins(6, 4, 6, 4);
    u->setVerticalSpacing(2);
    const auto naglowek = [this](const QString& tekst) {
        auto* l = etykieta(Panel4, tekst);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    // Three rows, so that the window's minimum size still leaves room for the sections above.
    u->addWidget(naglowek(QString::fromUtf8("KOPIE BEZPIECZEŃSTWA")), 0, 0);
    u->addWidget(CheckBox11, 1, 0);
    u->addWidget(naglowek(QStringLiteral("ODTWORZENIE BAZ")), 0, 1, 1, 4);
    // Pointers to the members let the loop create and store all three buttons.
    QRadioButton** zapasy[] = {&RadioButton1, &RadioButton2, &RadioButton3};
    for (int i = 0; i < 3; ++i) {
        const QByteArray nazwa = "RadioButton" + QByteArray::number(i + 1);
        *zapasy[i] = kontrolka<QRadioButton>(Panel4, nazwa.constData());
        (*zapasy[i])->setText(QStringLiteral("zapas nr %1").arg(i + 1));
        // Auto-exclusivity works among buttons with the same parent, so these three in Panel4 do
        // not affect the dating buttons, which Panel2's layout takes as its children.
        u->addWidget(*zapasy[i], 1, i + 1);
    }
    // Generation 1 is chosen until the user picks another.
    RadioButton1->setChecked(true);
    b_Start = przycisk(Panel4, "b_Start", QStringLiteral("&START"));
    u->addWidget(b_Start, 1, 4);
    auto* objasnienie = etykieta(
        Panel4, QString::fromUtf8("Odtworzenie kopii może nastąpić z kilku miejsc (pod warunkiem "
                                  "że są one dostępne). W celu odtworzenia baz, należy wybrać "
                                  "numer kopii i nacisnąć klawisz START. Wyższy numer kopii "
                                  "oznacza starszą jej wersję."));
    // Read before the restore: in the window's own text colour, not greyed.
    objasnienie->setWordWrap(true);
    // Spans all five columns under the headers.
    u->addWidget(objasnienie, 2, 0, 1, 5);
    u->setColumnStretch(0, 1);
    return Panel4;
}

void TfOpcje::polaczKontrolki()
{
    // Hints are applied at once, both when the box is toggled and when the slider moves.
    connect(CheckBox9, &QCheckBox::toggled, this, &TfOpcje::CheckBox9Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TfOpcje::CheckBox9Click);
    // The pair answers the user's clicks; what loading sets is already consistent.
    connect(CheckBox7, &QCheckBox::clicked, CheckBox8,
            [this](bool on) { CheckBox8->setChecked(!on); });
    connect(CheckBox8, &QCheckBox::clicked, CheckBox7,
            [this](bool on) { CheckBox7->setChecked(!on); });
    connect(FONTCombo, &QComboBox::currentIndexChanged, this, &TfOpcje::FONTComboChange);
    connect(b_Logo, &QPushButton::clicked, this, &TfOpcje::b_LogoClick);
    connect(b_ZmienDate, &QPushButton::clicked, this, &TfOpcje::b_ZmienDateClick);
    connect(b_Zaawansowane, &QPushButton::clicked, this, &TfOpcje::b_ZaawansowaneClick);
    connect(b_Zapisz, &QPushButton::clicked, this, &TfOpcje::b_ZapiszClick);
    connect(b_Powrot, &QPushButton::clicked, this, &TfOpcje::b_PowrotClick);
    connect(b_Start, &QPushButton::clicked, this, &TfOpcje::b_StartClick);
}

// For a width of 644: Powrót at x 644-12-110 = 522, Zapisz at 522-110+1 = 413 so the two touch,
// and Zaawansowane at 8, all at height minus 38.
void TfOpcje::FormResize()
{
    const int y = height() - kPrzycisk.height() - 8;
    b_Powrot->move(width() - kOdstepPrawy - b_Powrot->width(), y);
    b_Zapisz->move(b_Powrot->x() - b_Zapisz->width() + 1, y);
    b_Zaawansowane->move(8, y);
}

void TfOpcje::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TfOpcje::showEvent(QShowEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("open"), this);
    QDialog::showEvent(e);
}

void TfOpcje::done(int wynik)
{
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::done(wynik);
}

// An empty font list gives index -1 for czcionka.
core::OpcjeProgramu TfOpcje::opcje() const
{
    O o;
    for (const auto& p : kZnaczniki)
        o.*p.opcja = (this->*p.kontrolka)->isChecked();
    for (const auto& p : kDatowanie)
        o.*p.opcja = (this->*p.kontrolka)->isChecked();
    o.sciezkaLogo = Edit1->text();
    o.czasPodpowiedzi = TrackBar1->value();
    o.czcionka = FONTCombo->currentIndex();
    o.ileStandard = ile_standard->currentIndex();
    o.ilePobranie = ile_pobranie->currentIndex();
    return o;
}

void TfOpcje::ustawOpcje(const core::OpcjeProgramu& o)
{
    for (const auto& p : kZnaczniki)
        (this->*p.kontrolka)->setChecked(o.*p.opcja);
    for (const auto& p : kDatowanie)
        ustawWybor(this->*p.kontrolka, o.*p.opcja);
    Edit1->setText(o.sciezkaLogo);
    TrackBar1->setValue(o.czasPodpowiedzi);
    // With no saved font index, the default is picked from the families now in the combo.
    ui::wybierzLubNic(FONTCombo, o.czcionka ? *o.czcionka : domyslnaCzcionka(rodzinyCzcionek()));
    ui::wybierzLubNic(ile_standard, o.ileStandard);
    ui::wybierzLubNic(ile_pobranie, o.ilePobranie);
}

QStringList TfOpcje::rodzinyCzcionek() const
{
    return ui::elementyListy(FONTCombo);
}

// Clearing and refilling change the current index, so the preview font is updated through
// FONTComboChange.
void TfOpcje::wypelnijCzcionki(const QStringList& rodziny)
{
    FONTCombo->clear();
    FONTCombo->addItems(rodziny);
}

QString TfOpcje::czcionkaDruku() const
{
    return velkora::czcionkaDruku(FONTCombo->currentText());
}

void TfOpcje::ClearData()
{
    ustawOpcje(O{});
    Store();
}

// The font is resolved against the families in the combo, so wypelnijCzcionki should have run
// before this.
void TfOpcje::LoadConfig()
{
    O o = core::wczytajOpcjeProgramu();
    o.czcionka = wybierzCzcionke(rodzinyCzcionek(), o.czcionka, wczytajZapisanaCzcionke());
    ustawOpcje(o);
    Store();
}

void TfOpcje::SaveConfig()
{
    // The font is remembered only when the options file was written.
    if (core::zapiszOpcjeProgramu(opcje()))
        zapamietajCzcionke(FONTCombo->currentIndex(), FONTCombo->currentText());
}

void TfOpcje::Store()
{
    migawka_ = opcje();
}

void TfOpcje::REStore()
{
    ustawOpcje(migawka_);
}

void TfOpcje::CheckBox9Click()
{
    ui::ustawPodpowiedzi(CheckBox9->isChecked(), TrackBar1->value());
}

void TfOpcje::FONTComboChange()
{
    // The preview always uses 14 points, whatever size is printed.
    QFont f(czcionkaDruku());
    f.setPointSize(14);
    FONTPanel->setFont(f);
}

void TfOpcje::b_LogoClick()
{
    const QString plik = wybierzLogo(this);
    // An empty answer means the choice was cancelled; the old path stays.
    if (!plik.isEmpty())
        Edit1->setText(plik);
}

void TfOpcje::b_ZmienDateClick()
{
    // The panel may change the system's formats; the program keeps its own.
    if (otworzPanelDaty())
        wymusFormaty();
}

void TfOpcje::b_ZaawansowaneClick()
{
    if (zaawansowane)
        ui::pokazModalnie(*zaawansowane);
}

void TfOpcje::b_ZapiszClick()
{
    // Reloading after saving makes the controls and the snapshot match the file; accept bypasses
    // the overridden reject.
    SaveConfig();
    LoadConfig();
    QDialog::accept();
}

void TfOpcje::b_PowrotClick()
{
    // zamknijOkno gets whether anything changed, the question, a save action and a discard action
    // that restores the snapshot; the window closes only when it returns true.
    const bool zamknij = ui::zamknijOkno(
        opcje() != migawka_, kPytanie,
        [this] {
            SaveConfig();
            LoadConfig();
            return true;
        },
        [this] { REStore(); });
    if (zamknij)
        QDialog::reject();
}

int TfOpcje::wybranyZapas() const
{
    // When none is checked the answer is 1.
    return RadioButton3->isChecked() ? 3 : RadioButton2->isChecked() ? 2 : 1;
}

void TfOpcje::b_StartClick()
{
    // Nothing happens without a restore handler or when the confirmation is declined.
    if (!odtworzBazy || !kopia::potwierdzOdtworzenie())
        return;
    // The program ends next; what the window holds unsaved is of no use to it.
    if (odtworzBazy(wybranyZapas()))
        QDialog::reject();
}

void TfOpcje::reject()
{
    b_PowrotClick();
}

} // namespace velkora
