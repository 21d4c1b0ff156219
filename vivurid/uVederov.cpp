/*
 * Runs the main register window: filter controls above a grid of entries, buttons for adding,
 * printing, CSV export and closing, and menus that start the sister programs. stan() gathers the
 * four filter switches, the chosen lines, the dates and the phrase with its scope into StanOkna,
 * which Wczytaj_przesylki turns into Filtry, opens in ModelPrzesylek and then counts. Editing,
 * adding and deleting go through the shared TfAdresat dialog or usunWpis, after which poZmianie
 * reopens the model with the filters it already holds. Printing and CSV export read the register
 * directly with the model's filters rather than the grid rows. FormShow must run once after
 * construction to fill the lists and apply the saved switches; closeEvent saves them again and
 * releases the instance lock.
 */
#include "uVederov.h"

#include "EksportPrzesylek.h"
#include "PostepWydruku.h"
#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "baza/Zapytania.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "core/PojedynczaInstancja.h"
#include "raport/UslugaWydruku.h"
#include "uAdresat.h"
#include "ui/Klepsydra.h"
#include "ui/Kontrolki.h"
#include "ui/ListaAdresow.h"
#include "ui/Podpowiedzi.h"
#include "ui/PoleDaty.h"
#include "ui/ProgramySiostrzane.h"
#include "ui/uWitamy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace vivurid {
namespace {

// Background and text of a filter's control, or grey while the filter is off.
void pokoloruj(QWidget* w, bool wlaczony, const QColor& tlo, const QColor& tekst)
{
    // The control is disabled; only the Disabled colour group is changed for the off state.
    w->setEnabled(wlaczony);
    QPalette p = QApplication::palette(w);
    if (wlaczony) {
        p.setColor(QPalette::Base, tlo);
        p.setColor(QPalette::Button, tlo);
        p.setColor(QPalette::Text, tekst);
        p.setColor(QPalette::ButtonText, tekst);
    } else {
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(Qt::lightGray));
        p.setColor(QPalette::Disabled, QPalette::Button, QColor(Qt::lightGray));
        // What the switched-off filter holds stays readable.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::darkGray));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(Qt::darkGray));
    }
    w->setPalette(p);
}

void wybierzPierwszy(QComboBox* c)
{
    // Turning a filter on with nothing chosen picks the first entry, so the filter always names
    // something when the list is not empty.
    if (c->currentIndex() < 0 && c->count() > 0)
        c->setCurrentIndex(0);
}

QLabel* naglowek(QWidget* rodzic, const QString& t)
{
    auto* l = new QLabel(t, rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The model exists before utworzKontrolki because the grid is given model_.get(); the dialog is a
// child of the window and dies with it.
TfVederov::TfVederov(baza::Polaczenie& polaczenie, core::PojedynczaInstancja* instancja,
                     QWidget* parent)
    : QMainWindow(parent), polaczenie_(polaczenie), instancja_(instancja),
      model_(std::make_unique<ModelPrzesylek>(polaczenie.db()))
{
    setObjectName(QStringLiteral("fVederov"));
    setWindowTitle(tytulOkna());
    setMinimumSize(644, 484);
    utworzKontrolki();
    utworzMenu();
    fAdresat_ = new TfAdresat(polaczenie.db(), this);
}

TfVederov::~TfVederov() = default;

void TfVederov::utworzKontrolki()
{
    auto* srodek = new QWidget(this);
    setCentralWidget(srodek);
    auto* uklad = new QVBoxLayout(srodek);
    const QFont stala = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString szukajDla = QStringLiteral("Szukaj tylko dla:");

    // Senders.
    CheckBox3 = ui::kontrolka<QCheckBox>(srodek, "CheckBox3");
    CheckBox3->setText(szukajDla);
    Lista_nadawcow = ui::kontrolka<QComboBox>(srodek, "Lista_nadawcow");
    Lista_nadawcow->setFont(stala);
    auto* w1 = new QHBoxLayout;
    w1->addWidget(CheckBox3);
    w1->addWidget(naglowek(srodek, QString::fromUtf8("LISTA NADAWCÓW")), 1);
    uklad->addLayout(w1);
    uklad->addWidget(Lista_nadawcow);

    // Kind, dates, phrase.
    auto* siatka = new QGridLayout;
    CheckBox1 = ui::kontrolka<QCheckBox>(srodek, "CheckBox1");
    CheckBox1->setText(QString::fromUtf8("Uwzględnij typ przesyłki ................."));
    ComboBox1 = ui::kontrolka<QComboBox>(srodek, "ComboBox1");
    siatka->addWidget(CheckBox1, 0, 0);
    siatka->addWidget(ComboBox1, 0, 1, 1, 5);
    CheckBox2 = ui::kontrolka<QCheckBox>(srodek, "CheckBox2");
    CheckBox2->setText(QString::fromUtf8("Uwzględnij przedział czasowy"));
    DataOD = ui::kontrolka<ui::PoleDaty>(srodek, "DataOD");
    DataDO = ui::kontrolka<ui::PoleDaty>(srodek, "DataDO");
    auto* lOd = ui::kontrolka<QLabel>(srodek, "Label2");
    lOd->setText(QStringLiteral("od dnia ..........."));
    auto* lDo = ui::kontrolka<QLabel>(srodek, "Label3");
    lDo->setText(QStringLiteral("do dnia ..............."));
    for (QDateEdit* d : {DataOD, DataDO}) {
        d->setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
        d->setCalendarPopup(true);
    }
    siatka->addWidget(CheckBox2, 1, 0);
    siatka->addWidget(lOd, 1, 1);
    siatka->addWidget(DataOD, 1, 2);
    siatka->addWidget(lDo, 1, 3);
    siatka->addWidget(DataDO, 1, 4);
    Edit1 = ui::kontrolka<QLineEdit>(srodek, "Edit1");
    ui::wielkieLitery(Edit1);
    siatka->addWidget(new QLabel(QStringLiteral("Wzorzec ............"), srodek), 2, 0);
    siatka->addWidget(Edit1, 2, 1, 1, 2);
    auto* fraza = new QHBoxLayout;
    fraza->addWidget(new QLabel(QStringLiteral("Szukaj frazy"), srodek));
    RadioButton3 = ui::kontrolka<QRadioButton>(srodek, "RadioButton3");
    RadioButton3->setText(QString::fromUtf8(".. wszędzie"));
    RadioButton3->setChecked(true);
    RadioButton4 = ui::kontrolka<QRadioButton>(srodek, "RadioButton4");
    RadioButton4->setText(QStringLiteral(".. w nazwie lub nazwisku"));
    RadioButton5 = ui::kontrolka<QRadioButton>(srodek, "RadioButton5");
    RadioButton5->setText(QStringLiteral(".. w adresie"));
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5})
        fraza->addWidget(r);
    siatka->addLayout(fraza, 2, 3, 1, 2); // column 5 holds the search button
    BitBtn2 = ui::przycisk(srodek, "BitBtn2", QStringLiteral("SZUKAJ <F3>"));
    // The search button spans rows 1 and 2 of column 5.
    siatka->addWidget(BitBtn2, 1, 5, 2, 1);
    siatka->setColumnStretch(2, 1);
    siatka->setColumnStretch(4, 1);
    uklad->addLayout(siatka);

    // Addressees.
    CheckBox4 = ui::kontrolka<QCheckBox>(srodek, "CheckBox4");
    CheckBox4->setText(szukajDla);
    BitBtn5 = ui::przycisk(srodek, "BitBtn5", QStringLiteral("Sortuj wg: nazwy <> miasta"));
    Lista_adresatow = ui::kontrolka<QComboBox>(srodek, "Lista_adresatow");
    Lista_adresatow->setFont(stala);
    ui::bezMierzeniaPozycji(Lista_adresatow);
    auto* w2 = new QHBoxLayout;
    w2->addWidget(CheckBox4);
    w2->addWidget(naglowek(srodek, QString::fromUtf8("LISTA ADRESATÓW")), 1);
    w2->addWidget(BitBtn5);
    uklad->addLayout(w2);
    uklad->addWidget(Lista_adresatow);

    // The list.
    DBGrid2 = ui::kontrolka<QTableView>(srodek, "DBGrid2");
    DBGrid2->setModel(model_.get());
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setToolTip(QString::fromUtf8("Kliknij dwukrotnie, aby dokonać korekty lub usunąć"));
    DBGrid2->verticalHeader()->setVisible(false);
    DBGrid2->verticalHeader()->setDefaultSectionSize(DBGrid2->fontMetrics().height() + 4);
    DBGrid2->horizontalHeader()->setHighlightSections(false);
    // The widths are those of a 96-dpi screen with an 8-point font; a larger font still shows
    // whole numbers and dates.
    const QFontMetrics miara(DBGrid2->font());
    // Widths come from the grid's column table; the first two columns are then widened to the
    // current font.
    for (size_t i = 0; i < kolumnySiatki().size(); ++i)
        DBGrid2->setColumnWidth(int(i), kolumnySiatki()[i].szerokosc);
    // At least 52 px, or the width of seven zeros plus 12 px margin, whichever is larger; the date
    // column likewise fits "0000.00.00".
    DBGrid2->setColumnWidth(0, qMax(52, miara.horizontalAdvance(QStringLiteral("0000000")) + 12));
    DBGrid2->setColumnWidth(1,
                            qMax(72, miara.horizontalAdvance(QStringLiteral("0000.00.00")) + 12));
    // Lets Enter in the grid open the entry, in eventFilter.
    DBGrid2->installEventFilter(this);
    uklad->addWidget(DBGrid2, 1);

    auto* dol = new QHBoxLayout;
    BitBtn1 = ui::przycisk(srodek, "BitBtn1", QStringLiteral("&Dodaj do Vederovu"));
    Label1 = ui::kontrolka<QLabel>(srodek, "Label1");
    Label1->setText(kZnaleziono + '0');
    BitBtn3 = ui::przycisk(srodek, "BitBtn3", QStringLiteral("Druk zestawienia <Ctrl+P>"));
    BitBtn4 = ui::przycisk(srodek, "BitBtn4", QStringLiteral("Zamknij <Esc>"));
    BitBtnCsv = ui::przycisk(srodek, "BitBtnCsv", QStringLiteral("Do pliku CSV"));
    dol->addWidget(BitBtn1);
    dol->addWidget(Label1, 1, Qt::AlignCenter);
    dol->addWidget(BitBtnCsv);
    dol->addWidget(BitBtn3);
    dol->addWidget(BitBtn4);
    uklad->addLayout(dol);

    connect(CheckBox1, &QCheckBox::clicked, this, &TfVederov::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TfVederov::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TfVederov::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TfVederov::CheckBox4Click);
    // activated fires only on user choice, so refilling the lists by code does not reload the
    // grid.
    connect(Lista_nadawcow, &QComboBox::activated, this, &TfVederov::Wczytaj_przesylki);
    connect(Lista_adresatow, &QComboBox::activated, this, &TfVederov::Wczytaj_przesylki);
    connect(ComboBox1, &QComboBox::activated, this, &TfVederov::Wczytaj_przesylki);
    connect(Edit1, &QLineEdit::returnPressed, this, &TfVederov::Wczytaj_przesylki);
    connect(BitBtn2, &QPushButton::clicked, this, &TfVederov::Wczytaj_przesylki);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5})
        connect(r, &QRadioButton::clicked, this, &TfVederov::RadioButtonClick);
    connect(BitBtn5, &QPushButton::clicked, this, &TfVederov::BitBtn5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TfVederov::Dodaj);
    connect(BitBtn3, &QPushButton::clicked, this, &TfVederov::Drukuj);
    connect(BitBtnCsv, &QPushButton::clicked, this, &TfVederov::DoPlikuCsv);
    // Closing passes through closeEvent and its question.
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid2, &QTableView::doubleClicked, this, &TfVederov::Edytuj);
}

void TfVederov::utworzMenu()
{
    const auto akcja = [this](QMenu* m, const QString& t, const QKeySequence& k, auto slot) {
        QAction* a = m->addAction(t);
        a->setShortcut(k);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* szukaj = menuBar()->addMenu(QStringLiteral("Szukaj"));
    akcja(szukaj, QStringLiteral("Szukaj"), QKeySequence(Qt::Key_F3),
          &TfVederov::Wczytaj_przesylki);
    QMenu* druk = menuBar()->addMenu(QStringLiteral("Drukowanie"));
    akcja(druk, QStringLiteral("Drukowanie"), QKeySequence(Qt::CTRL | Qt::Key_P),
          &TfVederov::Drukuj);
    QMenu* wlacz = menuBar()->addMenu(QString::fromUtf8("Włącz"));
    mVelkora = akcja(wlacz, QStringLiteral("Velkora"), QKeySequence(Qt::ALT | Qt::Key_1),
                     [this] { uruchom(int(ui::Siostra::Velkora)); });
    mLamivet = akcja(wlacz, QStringLiteral("Lamivet"), QKeySequence(Qt::ALT | Qt::Key_2),
                     [this] { uruchom(int(ui::Siostra::Lamivet)); });
    mKody = akcja(wlacz, QString::fromUtf8("Książka kodowa"), QKeySequence(Qt::ALT | Qt::Key_4),
                  [this] { uruchom(int(ui::Siostra::Kody)); });
    // Checked each time the menu opens, so a sister program installed while this one runs becomes
    // available.
    connect(wlacz, &QMenu::aboutToShow, this, [this] {
        const QString k = core::katalogDanych();
        mVelkora->setEnabled(ui::siostraZainstalowana(ui::Siostra::Velkora, k));
        mLamivet->setEnabled(ui::siostraZainstalowana(ui::Siostra::Lamivet, k));
        mKody->setEnabled(ui::siostraZainstalowana(ui::Siostra::Kody, k));
    });
    QMenu* koniec = menuBar()->addMenu(QString::fromUtf8("Zakończ"));
    akcja(koniec, QString::fromUtf8("Zakończ"), QKeySequence(Qt::Key_Escape), &QWidget::close);

    // The grid's pop-up menu.
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Widget-scoped shortcuts act only while the grid has focus, so Delete in a text field deletes
    // no entry.
    const auto wPopupie = [this](const QString& t, const QKeySequence& k, auto slot) {
        auto* a = new QAction(t, DBGrid2);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, slot);
        DBGrid2->addAction(a);
    };
    wPopupie(QStringLiteral("&Edytuj"), {}, &TfVederov::Edytuj);
    wPopupie(QStringLiteral("&Dodaj"), {}, &TfVederov::Dodaj);
    wPopupie(QString::fromUtf8("Usuń"), QKeySequence(Qt::Key_Delete), &TfVederov::Usun);
}

void TfVederov::FormShow()
{
    // Offscreen runs skip the welcome screen.
    ui::TfWitamy witamy(nullptr, kWersjaVivurid);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        witamy.pokaz();
    ui::Klepsydra klepsydra;
    setWindowTitle(tytulOkna());
    // The period defaults to the last seven days up to today.
    DataOD->setDate(QDate::currentDate().addDays(-7));
    DataDO->setDate(QDate::currentDate());

    const QSqlDatabase db = polaczenie_.db();
    const QStringList nadawcy = ui::listaNadawcow(db).linie;
    Lista_nadawcow->clear();
    Lista_nadawcow->addItems(nadawcy);
    Lista_nadawcow->setCurrentIndex(-1);
    Edit1->clear();
    sortowanie_ = QStringLiteral("nazwa");
    QStringList blankiety;
    QSqlQuery q(db);
    // If the query cannot be opened, the kinds come from listaRodzajow with no forms.
    if (baza::OtworzZapytanie(q, rodzajePrzesylek()))
        while (baza::nastepny(q))
            blankiety << q.value(0).toString();
    rodzaje_ = listaRodzajow(blankiety);
    ComboBox1->clear();
    ComboBox1->addItems(rodzaje_);
    ComboBox1->setCurrentIndex(-1);
    // The dialog gets the same sender lines and kinds; its addressees come from Wczytaj_adresatow.
    fAdresat_->ustawListy(nadawcy, {}, rodzaje_,
                          core::wczytajListe(QStringLiteral("p_wojewodztwa.vek")));
    Wczytaj_adresatow();
    Label1->setText(kZnaleziono + '0');
    // LoadConfig only checks the boxes; the click handlers below apply their colours and choices.
    LoadConfig();
    // Each switch as when clicked; the list is loaded once, at the end.
    start_ = true;
    CheckBox1Click();
    CheckBox2Click();
    CheckBox3Click();
    CheckBox4Click();
    start_ = false;
    Wczytaj_przesylki();
}

void TfVederov::LoadConfig()
{
    const Przelaczniki p = wczytajPrzelaczniki();
    CheckBox1->setChecked(p.rodzaj);
    CheckBox2->setChecked(p.okres);
    CheckBox3->setChecked(p.nadawca);
    CheckBox4->setChecked(p.adresat);
    const UstawieniaPodpowiedzi h = wczytajPodpowiedzi();
    ui::ustawPodpowiedzi(h.wlaczone, h.sekundy);
}

void TfVederov::SaveConfig()
{
    zapiszPrzelaczniki(stan().przelaczniki);
}

StanOkna TfVederov::stan() const
{
    StanOkna s;
    s.przelaczniki = {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                      CheckBox4->isChecked()};
    // Each list with no choice yields an empty string, which stands for no choice.
    s.liniaNadawcy = Lista_nadawcow->currentIndex() < 0 ? QString() : Lista_nadawcow->currentText();
    s.liniaAdresata =
        Lista_adresatow->currentIndex() < 0 ? QString() : Lista_adresatow->currentText();
    s.rodzaj = ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText();
    s.okres = {DataOD->date(), DataDO->date()};
    s.fraza = Edit1->text();
    s.zakres = RadioButton4->isChecked()   ? ZakresFrazy::Nazwa
               : RadioButton5->isChecked() ? ZakresFrazy::Adres
                                           : ZakresFrazy::Wszedzie;
    return s;
}

void TfVederov::Wczytaj_adresatow()
{
    const QStringList linie =
        ui::listaAdresatow(polaczenie_.db(), ui::trybSortowania(sortowanie_)).linie;
    Lista_adresatow->clear();
    Lista_adresatow->addItems(linie);
    Lista_adresatow->setCurrentIndex(-1);
    // The dialog's addressee list is refilled with the same lines, keeping both lists in step.
    fAdresat_->ustawAdresatow(linie);
}

void TfVederov::Wczytaj_przesylki()
{
    // A start date after the end date pulls the end date up to it, giving a one-day period.
    if (DataOD->date() > DataDO->date())
        DataDO->setDate(DataOD->date());
    ui::Klepsydra k;
    Label1->setText(kZnaleziono + '0');
    // A failed open leaves no row chosen, but the count still runs and shows its result.
    if (model_->otworz(filtryOkna(stan())))
        wybierzWiersz(0);
    policz();
}

// The first screen is painted before the count, which may read the whole register; the
// count at start waits until the window is on screen, so it opens at once on a large register.
void TfVederov::policz()
{
    Label1->setText(kLiczenie);
    // Only the first call made before the window is shown is deferred, once, to after the first
    // paint; policzonoPoStarcie_ stops it being deferred again.
    if (!isVisible() && !policzonoPoStarcie_) {
        policzonoPoStarcie_ = true;
        QTimer::singleShot(0, this, &TfVederov::policz);
        return;
    }
    if (isVisible()) {
        // Repainting now shows the grid and the counting text before the count blocks the event
        // loop.
        DBGrid2->viewport()->repaint();
        Label1->repaint();
    }
    const auto n = model_->policz();
    // A failed count shows 0.
    Label1->setText(kZnaleziono + QString::number(n.value_or(0)));
}

void TfVederov::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    if (on)
        wybierzPierwszy(ComboBox1);
    pokoloruj(ComboBox1, on, Qt::white, Qt::black);
    if (!start_)
        Wczytaj_przesylki();
}

void TfVederov::CheckBox2Click()
{
    const bool on = CheckBox2->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(DataOD), static_cast<QWidget*>(DataDO)})
        pokoloruj(w, on, Qt::white, Qt::black);
    // The date labels are found by their object names.
    for (const char* n : {"Label2", "Label3"})
        findChild<QLabel*>(QLatin1String(n))->setEnabled(on);
    if (!start_)
        Wczytaj_przesylki();
}

void TfVederov::CheckBox3Click()
{
    const bool on = CheckBox3->isChecked();
    if (on)
        wybierzPierwszy(Lista_nadawcow);
    pokoloruj(Lista_nadawcow, on, QColor(0, 128, 128), Qt::white);
    if (!start_)
        Wczytaj_przesylki();
}

void TfVederov::CheckBox4Click()
{
    const bool on = CheckBox4->isChecked();
    if (on)
        wybierzPierwszy(Lista_adresatow);
    pokoloruj(Lista_adresatow, on, palette().color(QPalette::Active, QPalette::Highlight),
              Qt::white);
    // Sorting addressees is offered only while the addressee filter is on.
    BitBtn5->setEnabled(on);
    if (!start_)
        Wczytaj_przesylki();
}

void TfVederov::RadioButtonClick()
{
    // A scope chosen with no phrase only points the user to the phrase field; the list is not
    // reloaded.
    if (Edit1->text().isEmpty()) {
        core::komunikaty().informacja(kPodpowiedzWzorca);
        Edit1->setFocus();
        return;
    }
    Wczytaj_przesylki();
}

void TfVederov::BitBtn5Click()
{
    ui::Klepsydra k;
    // Toggles between "nazwa" and an empty mode.
    sortowanie_ = sortowanie_ == QLatin1String("nazwa") ? QString() : QStringLiteral("nazwa");
    odswiezAdresatow();
    Lista_adresatow->setFocus();
}

// The lists refilled, the chosen addressee chosen again: the filter goes on naming it.
void TfVederov::odswiezAdresatow()
{
    // The chosen addressee is remembered by ID, since its line index changes with sorting.
    const qint64 id =
        Lista_adresatow->currentIndex() < 0 ? 0 : core::numerZLinii(Lista_adresatow->currentText());
    Wczytaj_adresatow();
    if (id == 0)
        return;
    for (int i = 0; i < Lista_adresatow->count(); ++i)
        if (core::numerZLinii(Lista_adresatow->itemText(i)) == id) {
            Lista_adresatow->setCurrentIndex(i);
            break;
        }
}

int TfVederov::biezacyWiersz() const
{
    const QModelIndex i = DBGrid2->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfVederov::wybierzWiersz(int wiersz)
{
    const int n = model_->rowCount();
    if (n == 0)
        return;
    // The row is kept in range, e.g. with 5 rows left, row 7 becomes 4, so deleting the last row
    // leaves the cursor on the new last one.
    wiersz = std::clamp(wiersz, 0, n - 1);
    DBGrid2->setCurrentIndex(model_->index(wiersz, 0));
    DBGrid2->scrollTo(model_->index(wiersz, 0));
}

// The list read again with the same filters, the cursor at the same row position.
void TfVederov::poZmianie(int wiersz)
{
    Label1->setText(kZnaleziono + '0');
    // The model's own filters are reused, not stan(), so control changes not yet searched are not
    // applied.
    model_->otworz(model_->filtry());
    policz();
    wybierzWiersz(wiersz);
}

void TfVederov::Edytuj()
{
    const int w = biezacyWiersz();
    const Przesylka* p = model_->przesylka(w);
    if (!p)
        return;
    // Any result but Nic means the register changed, so the list is reloaded at the same row.
    if (fAdresat_->edytuj(*p) != TfAdresat::Wynik::Nic)
        poZmianie(w);
}

void TfVederov::Dodaj()
{
    // Only Dodano refreshes: a new addressee may have been written, so the addressee lists are
    // rebuilt first.
    if (fAdresat_->dodaj() == TfAdresat::Wynik::Dodano) {
        // The new addressee joins the lists.
        odswiezAdresatow();
        poZmianie(0);
    }
}

void TfVederov::Usun()
{
    const int w = biezacyWiersz();
    const Przesylka* p = model_->przesylka(w);
    if (!p)
        return;
    const qint64 id = p->ID_1;
    if (!potwierdzUsuniecie())
        return;
    // Deletion uses the ID taken from the model before the question.
    baza::usunWpis(polaczenie_.db(), id);
    poZmianie(w);
}

// The listing of any length: a first pass finds where each page starts (the bar can be
// cancelled), the preview makes only the pages it shows, the print goes out page by page.
void TfVederov::Drukuj()
{
    // Filters of the list on screen; the header is built from the controls' current state.
    const Filtry f = model_->filtry();
    const NaglowekZestawienia n = naglowekOkna(stan());
    const QSqlDatabase db = polaczenie_.db();
    // The row count sets the progress bar's range; a failed count gives 0.
    const qint64 wierszy = model_->policz().value_or(0);
    IndeksZestawienia indeks;
    raport::Wynik w;
    {
        PostepWydruku postep(this, QStringLiteral("Przygotowanie zestawienia..."), wierszy);
        w = indeksujZestawienie(db, f, n, indeks, postep.funkcja());
    }
    if (!w.udany) {
        // A cancelled pass ends silently; any other failure is shown.
        if (w.blad != kPrzerwane)
            core::komunikaty().blad(w.blad);
        return;
    }
    raport::UslugaWydruku usluga;
    // The preview asks for pages by number, each laid out alone from the index.
    const bool zPodgladu = usluga.pokazPodgladStron(
        kZestawienie, indeks.stron(),
        [&](int i) { return stronaZestawienia(db, f, n, indeks, i); });
    // When the preview returns false, printing goes ahead only if the user answers Tak to the
    // print question.
    if (!zPodgladu && core::komunikaty().pytanie(kPytanieDruk) != core::Odpowiedz::Tak)
        return;
    // Printing lays out the whole listing again in a second pass over the register, with its own
    // bar.
    PostepWydruku postep(this, QStringLiteral("Drukowanie zestawienia..."), wierszy);
    usluga.drukujStronami(kZestawienie, raport::Strona::a4(QPageLayout::Landscape),
                          stronyZestawienia(db, f, n, postep.funkcja()));
}

void TfVederov::DoPlikuCsv()
{
    const QString plik =
        QFileDialog::getSaveFileName(this, QString::fromUtf8("Lista przesyłek do pliku CSV"),
                                     QStringLiteral("przesylki.csv"),
                                     QString::fromUtf8("Pliki CSV (*.csv)"));
    // An empty name means the save dialog was cancelled.
    if (plik.isEmpty())
        return;
    QString blad;
    {
        PostepWydruku postep(this, QString::fromUtf8("Zapis pliku CSV..."),
                             model_->policz().value_or(0));
        // Export reads the register with the model's filters, not the grid rows.
        blad = eksportujPrzesylki(polaczenie_.db(), model_->filtry(), plik, postep.funkcja());
    }
    if (blad.isEmpty())
        core::komunikaty().informacja(
            QString::fromUtf8("Zapisano plik %1.").arg(QDir::toNativeSeparators(plik)));
    else if (blad != kPrzerwanyEksport)
        core::komunikaty().blad(blad);
}

void TfVederov::uruchom(int s)
{
    const auto siostra = static_cast<ui::Siostra>(s);
    // The data directory is set to the current directory before the launch is planned from it.
    core::ustawKatalogDanych(QDir::currentPath());
    ui::wykonaj(ui::zaplanujUruchomienie(
        siostra, core::PojedynczaInstancja::czyUruchomiony(ui::opisSiostry(siostra).nazwaInstancji),
        core::katalogDanych()));
}

void TfVederov::closeEvent(QCloseEvent* e)
{
    // Any answer but Tak keeps the window open.
    if (core::komunikaty().pytanie(kPytanieZakonczenie) != core::Odpowiedz::Tak) {
        e->ignore();
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        ui::TfWitamy witamy(nullptr, kWersjaVivurid);
        witamy.pokaz();
        witamy.sciemnij();
    }
    // Switches are saved and the lock released only once closing is confirmed.
    SaveConfig();
    if (instancja_)
        instancja_->zwolnij();
    e->accept();
}

bool TfVederov::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid2 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Enter or Return in the grid opens the current entry; returning true keeps the grid from
        // handling the key.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Edytuj();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

} // namespace vivurid
