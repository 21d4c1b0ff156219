/*
 * A list editor dialog for one text file of drop-down items. wczytaj loads the file into ListBox1
 * and keeps a snapshot; the buttons, context menu and keys then change the list only in memory.
 * Closing compares the list with the snapshot and asks whether to write the file. Adding and
 * renaming go through TfDodaj dialogs given the current items, while moving, sorting and reversing
 * rebuild the whole list through ustawElementy. EdytujListe is the entry point: title, load, then
 * a modal show.
 */
#include "uDialog.h"

#include "Dialogi.h"
#include "Kontrolki.h"
#include "ListyWyboru.h"
#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"
#include "uDodaj.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {
namespace {

// The panel is 40 high and the buttons 27, so each button sits (40 − 27) / 2 = 6 pixels from the
// top (integer division).
constexpr int kWysokoscPanelu = 40;
constexpr int kWysokoscPrzycisku = 27;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TfDialog::TfDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("fDialog");
    setMinimumSize(388, 336);

    auto* wskazowka1 = new QLabel(u("Kliknij dwukrotnie nazwę aby ją zmienić."), this);
    auto* wskazowka2 = new QLabel(u(" Dodatkowe opcje - pod prawym klawiszem myszki."), this);
    ListBox1 = kontrolka<QListWidget>(this, "ListBox1");
    // Several items can be selected, but the handlers act only on the first selected one.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setFont(font());

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton1->setToolTip(u("Przesuń wybraną pozycję wyżej"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setArrowType(Qt::DownArrow);
    SpeedButton2->setToolTip(u("Przesuń wybraną pozycję niżej"));

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(kWysokoscPanelu);
    const auto przycisk = [&](const char* nazwa, const QString& napis) {
        return ui::przycisk(Panel1, nazwa, napis);
    };
    BitBtn4 = przycisk("BitBtn4", "A-");
    BitBtn4->setToolTip(u("Mniejsza czcionka"));
    BitBtn5 = przycisk("BitBtn5", "A+");
    BitBtn5->setToolTip(u("Większa czcionka"));
    BitBtn1 = przycisk("BitBtn1", u("Dodaj <Ins>"));
    BitBtn2 = przycisk("BitBtn2", u("Usuń <Del>"));
    BitBtn3 = przycisk("BitBtn3", u("Powrót <ESC>"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(u("Usuń"), this, &TfDialog::BitBtn2Click);
    PopupMenu1->addAction(u("Uporządkuj alfabetycznie"), this, &TfDialog::Uporzadkuj1Click);
    PopupMenu1->addAction(u("Odwróć kolejność"), this, &TfDialog::Odwroc1Click);
    PopupMenu1->addAction(u("Usuń wszystko"), this, &TfDialog::UsunWszystko1Click);

    auto* strzalki = new QVBoxLayout;
    strzalki->addWidget(SpeedButton1);
    strzalki->addWidget(SpeedButton2);
    strzalki->addStretch(1);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(ListBox1, 1);
    srodek->addLayout(strzalki);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 6, 0, 0);
    uklad->addWidget(wskazowka1);
    uklad->addWidget(wskazowka2);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(Panel1);
    srodek->setContentsMargins(12, 0, 11, 0);
    wskazowka1->setContentsMargins(12, 0, 0, 0);
    wskazowka2->setContentsMargins(12, 0, 0, 0);

    connect(BitBtn1, &QPushButton::clicked, this, &TfDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfDialog::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfDialog::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfDialog::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TfDialog::BitBtn5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfDialog::SpeedButton2Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &TfDialog::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TfDialog::ListBox1DblClick);
    // The menu opens at the click point, mapped from the viewport, whose coordinates the signal's
    // point uses.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });
}

void TfDialog::wczytaj(const QString& plik)
{
    WczytajListBox(plik, ListBox1);
    // The snapshot is what BitBtn3Click compares with before asking to save; plik_ is where a Yes
    // answer writes.
    migawka_ = elementy();
    plik_ = plik;
}

QStringList TfDialog::elementy() const
{
    QStringList e;
    for (int i = 0; i < ListBox1->count(); ++i)
        e << ListBox1->item(i)->text();
    return e;
}

int TfDialog::pierwszyWybrany() const
{
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected())
            return i;
    // -1 means nothing is selected.
    return -1;
}

StanPrzyciskow TfDialog::stanPrzyciskow() const
{
    return {BitBtn2->isEnabled(), SpeedButton1->isEnabled(), SpeedButton2->isEnabled()};
}

void TfDialog::ustawPrzyciski(StanPrzyciskow s)
{
    BitBtn2->setEnabled(s.usun);
    SpeedButton1->setEnabled(s.wyzej);
    SpeedButton2->setEnabled(s.nizej);
}

void TfDialog::ustawElementy(const QStringList& e, int wybrany)
{
    ListBox1->clear();
    ListBox1->addItems(e);
    // An out-of-range index, such as the -1 passed after sorting, leaves nothing selected.
    if (wybrany >= 0 && wybrany < ListBox1->count())
        ListBox1->setCurrentRow(wybrany, QItemSelectionModel::ClearAndSelect);
}

void TfDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Delete starts disabled on each show until an item is clicked.
    BitBtn2->setEnabled(false);
    rozmiescPanel();
}

bool TfDialog::event(QEvent* e)
{
    // The arrows are disabled whenever the window becomes active, so a move after returning from
    // another window needs a fresh click.
    if (e->type() == QEvent::WindowActivate) {
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(false);
    }
    return QDialog::event(e);
}

void TfDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    rozmiescPanel();
}

void TfDialog::rozmiescPanel()
{
    // Five rectangles across the panel's current width, recomputed on show and resize because the
    // buttons are placed by geometry rather than by a layout.
    const std::array<QRect, 5> r = ukladDolnegoPanelu(Panel1->width(), kWysokoscPrzycisku,
                                                      (kWysokoscPanelu - kWysokoscPrzycisku) / 2);
    const std::array<QPushButton*, 5> b = {BitBtn4, BitBtn5, BitBtn1, BitBtn2, BitBtn3};
    for (size_t i = 0; i < b.size(); ++i)
        b[i]->setGeometry(r[i]);
}

void TfDialog::keyPressEvent(QKeyEvent* e)
{
    // Insert and Delete act as the Add and Delete buttons; other keys, including Esc, go on to
    // QDialog.
    if (e->key() == Qt::Key_Insert)
        BitBtn1Click();
    else if (e->key() == Qt::Key_Delete)
        BitBtn2Click();
    else
        QDialog::keyPressEvent(e);
}

void TfDialog::ListBox1Click()
{
    const int k = pierwszyWybrany();
    if (k >= 0)
        ustawPrzyciski(poKliknieciu(k, ListBox1->count()));
}

void TfDialog::BitBtn1Click()
{
    // The current items are passed to TfDodaj; an accepted text is appended at the end of the
    // list.
    TfDodaj d(TfDodaj::Tryb::Zapisz, QString(), elementy(), this);
    d.setWindowTitle(u("Dodaj nową pozycję"));
    if (pokazModalnie(d) == QDialog::Accepted)
        ListBox1->addItem(d.tekst());
}

void TfDialog::ListBox1DblClick()
{
    const int k = pierwszyWybrany();
    if (k < 0)
        return;
    TfDodaj d(TfDodaj::Tryb::Korekta, ListBox1->item(k)->text(), elementy(), this);
    d.setWindowTitle(windowTitle());
    if (pokazModalnie(d) != QDialog::Accepted)
        return;
    QStringList e = elementy();
    // The edited item is found again by its original text rather than by row; with duplicate
    // texts, the first match changes.
    const qsizetype i = e.indexOf(d.poczatkowy());
    if (i >= 0)
        ListBox1->item(int(i))->setText(d.tekst());
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
}

void TfDialog::BitBtn2Click()
{
    if (ListBox1->count() == 0)
        return;
    // With nothing selected, the first item is offered for deletion.
    const int k = std::max(pierwszyWybrany(), 0);
    if (core::komunikaty().pytanie(u("Czy napewno usunąć : \"") + ListBox1->item(k)->text() +
                                   "\" ?") != core::Odpowiedz::Tak)
        return;
    delete ListBox1->takeItem(k);
    // After a deletion the first row is selected, and the button states come from the previous
    // state and the new count.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    ustawPrzyciski(poUsunieciu(stanPrzyciskow(), ListBox1->count()));
}

void TfDialog::przesunWybrany(int krok)
{
    QStringList e = elementy();
    // A negative result from przesun leaves the list untouched. Otherwise the list is rebuilt with
    // the moved item selected, and ListBox1Click recomputes the buttons for its new place.
    const int k = przesun(e, pierwszyWybrany(), krok);
    if (k < 0)
        return;
    ustawElementy(e, k);
    ListBox1Click();
}

void TfDialog::SpeedButton1Click()
{
    przesunWybrany(-1);
}

void TfDialog::SpeedButton2Click()
{
    przesunWybrany(+1);
}

void TfDialog::Uporzadkuj1Click()
{
    QStringList e = elementy();
    sortujAlfabetycznie(e);
    ustawElementy(e, -1);
}

void TfDialog::Odwroc1Click()
{
    QStringList e = elementy();
    std::reverse(e.begin(), e.end());
    ustawElementy(e, -1);
}

void TfDialog::UsunWszystko1Click()
{
    // Clears without asking; closing still asks before the empty list is written.
    ListBox1->clear();
}

void TfDialog::BitBtn4Click()
{
    QFont f = ListBox1->font();
    // rozmiarCzcionki turns the current point size and a step of −2 or +2 into the new size.
    f.setPointSize(rozmiarCzcionki(f.pointSize(), -2));
    ListBox1->setFont(f);
}

void TfDialog::BitBtn5Click()
{
    QFont f = ListBox1->font();
    f.setPointSize(rozmiarCzcionki(f.pointSize(), +2));
    ListBox1->setFont(f);
}

void TfDialog::BitBtn3Click()
{
    const QStringList e = elementy();
    // Content and order are both compared, so a move or a sort counts as a change, while adding
    // and then deleting the same item does not.
    if (e != migawka_) {
        switch (core::komunikaty().pytanie(u("Czy zapisać zmiany w zestawieniu : ") +
                                               windowTitle() + " ?",
                                           core::RodzajPytania::TakNieAnuluj)) {
        case core::Odpowiedz::Tak:
            // A failed write keeps the dialog open with the edits.
            if (!core::ZapiszZmianyDoPliku(plik_, e))
                return; // the write error was shown; the editor stays open
            break;
        case core::Odpowiedz::Nie:
            break;
        default:
            return;
        }
    }
    // The base reject closes directly, bypassing the override that leads back here.
    QDialog::reject();
}

void TfDialog::reject()
{
    // Esc and the title-bar close button go through the same save question.
    BitBtn3Click();
}

void EdytujListe(TfDialog& dialog, const QString& tytul, const QString& plik)
{
    dialog.setWindowTitle(tytul);
    dialog.wczytaj(plik);
    // The modal result is not used: changes were already written or dropped inside BitBtn3Click.
    pokazModalnie(dialog);
}

} // namespace ui
