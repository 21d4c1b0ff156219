/*
 * A group editor that works on a KontekstGrup shared with its caller. The drop-down lists the
 * group names from the context's base, and the name field mirrors the group chosen. Withdrawing
 * and renaming go straight through UsunGrupe and PoprawGrupe and close the window by rejecting
 * when the answer is Gotowe. Only "&Dodaj" accepts, which leaves the adding to EdycjaGrup: it
 * calls DodajGrupe with the typed name and reopens the editor while the answer is Ponow. Enter in
 * either field moves the focus forward instead of closing the dialog.
 */
#include "uGrupa.h"

#include "Dialogi.h"
#include "Kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace ui {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TfGrupa::TfGrupa(KontekstGrup& kontekst, QWidget* parent) : QDialog(parent), kontekst_(kontekst)
{
    setObjectName("fGrupa");
    setWindowTitle("Edycja grupy");
    ComboBox1 = kontrolka<QComboBox>(this, "ComboBox1");
    ComboBox1->setToolTip(u("Wybierz grupę do usunięcia lub zmiany nazwy"));
    ComboBox1->setMinimumWidth(260);
    Edit1 = kontrolka<QLineEdit>(this, "Edit1");
    Edit1->setMaxLength(25);
    Edit1->setToolTip(u("Aby dodać grupę - wpisz nową nazwę i naciśnij \"Zapisz\""));
    const auto przycisk = [this](const char* nazwa, const QString& napis) {
        return ui::przycisk(this, nazwa, napis);
    };
    BitBtn1 = przycisk("BitBtn1", u("&Usuń"));
    BitBtn2 = przycisk("BitBtn2", u("&Popraw"));
    BitBtn3 = przycisk("BitBtn3", u("&Dodaj"));
    BitBtn4 = przycisk("BitBtn4", u("Powrót <Esc>"));

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(u("Grupa:"), this), 0, 0);
    siatka->addWidget(ComboBox1, 0, 1);
    siatka->addWidget(new QLabel(u("Nazwa:"), this), 1, 0);
    siatka->addWidget(Edit1, 1, 1);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        przyciski->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski);

    // Group names are upper case as they are typed.
    ui::wielkieLitery(Edit1);
    // activated is emitted only for a choice the user makes, not for setCurrentIndex in wczytaj,
    // so reloading the list never calls WybierzGrupe.
    connect(ComboBox1, &QComboBox::activated, this, &TfGrupa::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TfGrupa::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfGrupa::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfGrupa::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    // Both fields are filtered so that eventFilter catches Enter before the dialog can act on it.
    ComboBox1->installEventFilter(this);
    Edit1->installEventFilter(this);
}

void TfGrupa::wczytaj(const QString& wybrana)
{
    ComboBox1->clear();
    ComboBox1->addItems(nazwyGrup(kontekst_.baza()));
    // findText gives -1 for a name that is not among the groups, which leaves the drop-down with
    // no selection while the name field still shows that name.
    ComboBox1->setCurrentIndex(ComboBox1->findText(wybrana));
    Edit1->setText(wybrana);
}

void TfGrupa::ustawPolozenie()
{
    adjustSize();
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect r = ekran->geometry();
    // r.right() is the last pixel column, so r.right() + 1 is the screen's right edge. For
    // example, a 1920-wide screen at x 0 with a 400-wide frame gives x = 1920 - 52 - 400 = 1468.
    move(r.right() + 1 - 52 - frameGeometry().width(), r.top() + 52);
}

void TfGrupa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->setFocus();
}

void TfGrupa::ComboBox1Change()
{
    Edit1->setText(ComboBox1->currentText());
    WybierzGrupe(kontekst_, ComboBox1->currentText());
}

void TfGrupa::BitBtn1Click()
{
    if (UsunGrupe(kontekst_, ComboBox1->currentText()) != WynikGrupy::Gotowe)
        return;
    wczytaj(QString());
    // After the reload nothing is selected, so this selects the last remaining group; with no
    // groups left the index is -1.
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    reject(); // only "&Dodaj" closes with OK, on which the caller adds a group
}

void TfGrupa::BitBtn2Click()
{
    const QString nowa = Edit1->text();
    if (PoprawGrupe(kontekst_, ComboBox1->currentText(), nowa) != WynikGrupy::Gotowe)
        return;
    // Reloads with the new name selected and shown in the name field.
    wczytaj(nowa);
    reject();
}

void TfGrupa::BitBtn3Click()
{
    accept();
}

bool TfGrupa::eventFilter(QObject* obiekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        // From the drop-down, Enter moves to the name field; from the name field, it moves to
        // "&Dodaj", where a further Enter reaches the button itself. Returning true keeps the key
        // from the dialog.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            if (obiekt == ComboBox1)
                Edit1->setFocus();
            else
                BitBtn3->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

void EdycjaGrup(KontekstGrup& kontekst, const QString& wybrana, QWidget* parent)
{
    TfGrupa okno(kontekst, parent);
    okno.wczytaj(wybrana);
    okno.ustawPolozenie();
    // Each round shows the same window again, in the state the last round left it. The loop ends
    // on any close but OK, or when DodajGrupe answers anything but Ponow.
    while (pokazModalnie(okno) == QDialog::Accepted &&
           DodajGrupe(kontekst, okno.Edit1->text()) == WynikGrupy::Ponow) {
    }
}

} // namespace ui
