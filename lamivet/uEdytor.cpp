/*
 * Builds the sheet-type editor by hand and connects its eight fields to the sheet helpers. The
 * list holds entries read from the database, and picking one copies its eight texts into Edit1 to
 * Edit8. The buttons pass those texts to Dodaj, Korekta or Usun, then reload the list and reselect
 * the entry they report. Leaving a numeric field reformats it, and Enter moves down the form.
 * Every list change made in code runs under a QSignalBlocker, so the fields are overwritten only
 * by user selection or explicit calls.
 */
#include "uEdytor.h"

#include "Arkusze.h"
#include "EdytorArkuszy.h"
#include "core/Komunikaty.h"
#include "ui/Dialogi.h"
#include "ui/Kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lamivet {

TfEdytor::TfEdytor(QSqlDatabase db, const QString& wpis, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), db_(db),
      poczatkowy_(wpis)
{
    setObjectName("TfEdytor");
    setWindowTitle(QStringLiteral(" Edytor etykiet"));
    setFixedSize(507, 360);

    auto* siatka = new QGridLayout;
    Lista_etykiet = ui::kontrolka<QComboBox>(this, "Lista_etykiet");
    // The four arrays run in parallel by index: pointer slot, object name, maximum length and
    // caption.
    QLineEdit** pola[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    const char* nazwy[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"};
    // The name takes 100 characters, the two counts 3 and 2, and each millimetre field 6, enough
    // for "210,00".
    const int dlugosci[] = {100, 6, 6, 3, 2, 6, 6, 6};
    const char* podpisy[] = {"Nazwa etykiety",
                             "Szerokość w mm",
                             "Wysokość w mm",
                             "Ilość etykiet na arkuszu A4",
                             "Ilość kolumn z etykietami na arkuszu A4",
                             "Górny margines w mm",
                             "Odległość pierwszej kolumny od lewej w mm",
                             "Odległość drugiej kolumny od lewej w mm"};
    int wiersz = 0;
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa etykiety"), this), wiersz, 0);
    siatka->addWidget(Lista_etykiet, wiersz++, 1);
    Label10 = ui::kontrolka<QLabel>(this, "Label10");
    Label10->setWordWrap(true);
    for (int i = 0; i < 8; ++i) {
        *pola[i] = ui::kontrolka<QLineEdit>(this, nazwy[i]);
        (*pola[i])->setMaxLength(dlugosci[i]);
        (*pola[i])->installEventFilter(this);
        // Only the name field stretches; the numeric fields are capped at 80 pixels.
        if (i > 0)
            (*pola[i])->setMaximumWidth(80);
        siatka->addWidget(new QLabel(QString::fromUtf8(podpisy[i]), this), wiersz, 0);
        siatka->addWidget(*pola[i], wiersz++, 1, Qt::AlignLeft);
        // The column note and the margin note go right after the column count, so the margin
        // fields sit below them.
        if (i == 4) {
            siatka->addWidget(Label10, wiersz++, 0, 1, 2);
            auto* nota = new QLabel(QString::fromUtf8("Określenie wielkości marginesów jest "
                                                      "konieczne dla poprawnego drukowania."),
                                    this);
            nota->setWordWrap(true);
            siatka->addWidget(nota, wiersz++, 0, 1, 2);
        }
    }
    // The list also gets the filter, so Enter on it moves on to Edit1.
    Lista_etykiet->installEventFilter(this);

    auto* przyciski = new QHBoxLayout;
    BitBtn1 = ui::przycisk(this, "BitBtn1", QString::fromUtf8("Usuń"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QStringLiteral("Korekta"));
    BitBtn3 = ui::przycisk(this, "BitBtn3", QStringLiteral("Nowa"));
    BitBtn4 = ui::przycisk(this, "BitBtn4", QStringLiteral("Dodaj"));
    BitBtn5 = ui::przycisk(this, "BitBtn5", QStringLiteral("Powrót <Esc>"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        przyciski->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addStretch();
    uklad->addLayout(przyciski);

    // Because code-made list changes are blocked, this fires only when the user picks an entry.
    connect(Lista_etykiet, &QComboBox::currentIndexChanged, this,
            [this] { Lista_etykietChange(); });
    // textEdited ignores setText, so filling Edit7 from code never rewrites Edit8.
    connect(Edit7, &QLineEdit::textEdited, this, [this] { Edit7Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::reject);

    // Creation empties the first five fields and fills the list.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    WczytajEtykiety();
    // An entry that is not found selects the first item, or none in an empty list. The fields are
    // filled in showEvent, since this change is blocked.
    const int i = Lista_etykiet->findText(wpis, Qt::MatchExactly);
    {
        const QSignalBlocker b(Lista_etykiet);
        Lista_etykiet->setCurrentIndex(i >= 0 ? i : (Lista_etykiet->count() ? 0 : -1));
    }
}

void TfEdytor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The offsets are reset to 0,00 first; Lista_etykietChange overwrites them when the current
    // entry is found.
    for (QLineEdit* d : {Edit6, Edit7, Edit8})
        d->setText(QStringLiteral("0,00"));
    Lista_etykietChange();
    Label10->setText(notaKolumn(Edit5->text()));
}

void TfEdytor::WczytajEtykiety()
{
    const QSignalBlocker b(Lista_etykiet);
    Lista_etykiet->clear();
    Lista_etykiet->addItems(wpisyArkuszy(wczytajArkusze(db_)));
    // addItems on an empty list selects its first item; this undoes that and leaves the choice to
    // the caller.
    Lista_etykiet->setCurrentIndex(-1);
}

void TfEdytor::Lista_etykietChange()
{
    // The sheets are reread on each change; an entry that no longer matches leaves the fields
    // untouched.
    const auto a = arkuszWgWpisu(wczytajArkusze(db_), Lista_etykiet->currentText());
    if (!a)
        return;
    // Assumes pola() yields at least eight texts in field order, since p[i] is not checked.
    const QStringList p = a->pola();
    QLineEdit* pola[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 8; ++i)
        pola[i]->setText(p[i]);
}

void TfEdytor::dwaMiejscaPola(QLineEdit* pole)
{
    if (const auto t = dwaMiejsca(pole->text()))
        pole->setText(*t);
}

void TfEdytor::Edit2Exit()
{
    // Leaving the width also recomputes both column offsets, overwriting Edit7 and Edit8.
    if (const auto s = wyjscieSzerokosci(Edit2->text())) {
        Edit2->setText(s->szerokosc);
        Edit7->setText(s->pierwszy);
        Edit8->setText(s->drugi);
    }
}

bool TfEdytor::Edit4Exit()
{
    const auto n = wyjscieIlosci(Edit4->text());
    // With no result the field stays as typed and the exit counts as accepted.
    if (!n)
        return true;
    Edit4->setText(n->tekst);
    if (!n->zaDuzo)
        return true;
    core::komunikaty().informacja(kMaksimumEtykiet);
    // The refocus waits for the event loop so that it lands after the focus change already in
    // progress.
    QTimer::singleShot(0, Edit4, [e = Edit4] { e->setFocus(); });
    return false;
}

void TfEdytor::Edit7Change()
{
    // Edit8 is derived from the first offset and the width, and is kept as it is when there is no
    // result.
    if (const auto d = drugiOdstep(Edit7->text(), Edit2->text()))
        Edit8->setText(*d);
}

QStringList TfEdytor::pola() const
{
    QStringList p;
    // Same order as the captions and as a->pola(): name, width, height, count, columns, top
    // margin, first and second offsets.
    for (const QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        p << e->text();
    return p;
}

void TfEdytor::wybierz(const QString& wpis)
{
    WczytajEtykiety();
    const QSignalBlocker b(Lista_etykiet);
    // findText gives −1 for an entry that has gone, leaving no selection.
    Lista_etykiet->setCurrentIndex(Lista_etykiet->findText(wpis, Qt::MatchExactly));
}

void TfEdytor::BitBtn3Click()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        e->clear();
    Edit1->setFocus();
}

void TfEdytor::BitBtn4Click()
{
    const PoZapisie w = Dodaj(db_, pola());
    if (!w.zapisane)
        return;
    // A successful save must report an entry, because *w.wybierz is read without a check.
    wybierz(*w.wybierz);
    // The reselection was blocked, so the fields are refilled from the saved entry here.
    Lista_etykietChange();
    Edit1->setFocus();
}

void TfEdytor::BitBtn2Click()
{
    const PoZapisie w = Korekta(db_, pola(), Lista_etykiet->currentText());
    if (w.zapisane) {
        wybierz(*w.wybierz);
        Lista_etykietChange();
    }
    // Focus returns to the list whether or not the correction was saved.
    Lista_etykiet->setFocus();
}

void TfEdytor::BitBtn1Click()
{
    // The list is reloaded with nothing selected, while the fields keep the deleted entry's texts.
    if (Usun(db_, Lista_etykiet->currentText()).zapisane)
        WczytajEtykiety();
}

QString TfEdytor::wybranyWpis() const
{
    return Lista_etykiet->currentText();
}

bool TfEdytor::eventFilter(QObject* obiekt, QEvent* e)
{
    // Edit4Exit's result is ignored here, because its own timer restores focus.
    if (e->type() == QEvent::FocusOut) {
        if (obiekt == Edit2)
            Edit2Exit();
        else if (obiekt == Edit3)
            Edit3Exit();
        else if (obiekt == Edit4)
            Edit4Exit();
        else if (obiekt == Edit6)
            Edit6Exit();
        else if (obiekt == Edit7)
            Edit7Exit();
        else if (obiekt == Edit8)
            Edit8Exit();
    } else if (e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        // Enter walks the fixed order, ending at Dodaj, which is only a target. Moving focus fires
        // the FocusOut branch above for the field being left, so its exit runs too.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            QWidget* kolejnosc[] = {Lista_etykiet, Edit1, Edit2, Edit3, Edit4,
                                    Edit5,         Edit6, Edit7, Edit8, BitBtn4};
            for (int i = 0; i < 9; ++i)
                if (obiekt == kolejnosc[i]) {
                    kolejnosc[i + 1]->setFocus();
                    // Returning true swallows the key, so QDialog does not also act on Enter.
                    return true;
                }
        }
    }
    return QDialog::eventFilter(obiekt, e);
}

QString OtworzEdytorEtykiet(QSqlDatabase db, const QString& wpis, QWidget* parent)
{
    // The dialog lives on the stack; its selection is read after the modal run and before it is
    // destroyed.
    TfEdytor edytor(db, wpis, parent);
    ui::pokazModalnie(edytor);
    return edytor.wybranyWpis();
}

} // namespace lamivet
