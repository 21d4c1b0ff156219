/*
 * Shows the addressee lines of a serial print for selection and provides the yes/no questions
 * asked around the run. The dialog's select-all button toggles through two file-level flags that
 * outlive each dialog, so its state and caption carry from one opening to the next until
 * zerujPrzelacznik resets them. A count label follows every change of selection. After acceptance,
 * wybrane returns the chosen lines.
 */
#include "uSeria.h"

#include "core/Komunikaty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::druk {
namespace {

// Whether the last press selected every line, and whether there was one yet in this run.
bool g_wszystkie = false;
// Both flags are shared by every TfSeria, not kept per dialog.
bool g_przelaczony = false;

// Before the first press the caption is neutral. Afterwards it names the action the next press
// will take.
QString podpisPrzelacznika()
{
    if (!g_przelaczony)
        return QStringLiteral("&Wszystkie");
    return g_wszystkie ? QStringLiteral("Odznacz &wszystkie")
                       : QStringLiteral("Wybierz &wszystkie");
}

bool tak(const QString& pytanie)
{
    return core::komunikaty().pytanie(pytanie, core::RodzajPytania::TakNie, core::Odpowiedz::Tak) ==
           core::Odpowiedz::Tak;
}

} // namespace

bool potwierdzSerie(const QString& blankiet, const QString& typ)
{
    // The second question is asked only after Yes to the first, because && stops at the first
    // false.
    return tak(QString::fromUtf8("Czy rozpocząć drukowanie seryjne na blankietach \"") + blankiet +
               QLatin1Char(' ') + typ + QStringLiteral("\"?")) &&
           tak(QStringLiteral("Czy na pewno?"));
}

bool dodacDoKsiazki()
{
    return tak(QString::fromUtf8("Czy dodać wszystkie przesyłki do Książki Nadawczej?"));
}

void TfSeria::zerujPrzelacznik()
{
    g_wszystkie = false;
    g_przelaczony = false;
}

TfSeria::TfSeria(const QStringList& linie, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fSeria"));
    setWindowTitle(QStringLiteral("Lista drukowania seryjnego"));
    setMinimumSize(604, 484);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The font hint asks for a fixed-pitch face when the named font is absent, so lines built in
    // columns keep their alignment.
    QFont staly(QStringLiteral("Fixedsys"));
    staly.setStyleHint(QFont::TypeWriter);
    ListBox1->setFont(staly);
    ListBox1->addItems(linie);
    Label1 = new QLabel(QString::fromUtf8("Wybieranie wielu adresatów - wybierać myszką "
                                          "podtrzymując wciśnięty lewy klawisz <CTRL>"),
                        this);
    Label2 = new QLabel(QStringLiteral("Wybrano adresatów :"), this);
    Label3 = new QLabel(QStringLiteral("0"), this);
    // The caption reflects the toggle state left by an earlier dialog in the same run.
    bWszystkie = new QPushButton(podpisPrzelacznika(), this);
    bAnuluj = new QPushButton(QStringLiteral("Anuluj <Esc>"), this);
    bDrukowanie = new QPushButton(QStringLiteral("&Drukowanie"), this);

    auto* licznik = new QHBoxLayout;
    licznik->addWidget(Label2);
    licznik->addWidget(Label3);
    licznik->addStretch(1);
    auto* przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(0, 0, 12 - 9, 0); // 12 from the edge with the dialog's margin
    przyciski->addStretch(1);
    for (QPushButton* b : {bWszystkie, bAnuluj, bDrukowanie})
        przyciski->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ListBox1, 1);
    uklad->addWidget(Label1);
    uklad->addLayout(licznik);
    uklad->addLayout(przyciski);

    // Every selection change, whether by mouse or by the toggle, recounts the selected items for
    // Label3.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TfSeria::policz);
    connect(bWszystkie, &QPushButton::clicked, this, &TfSeria::WszystkieClick);
    connect(bAnuluj, &QPushButton::clicked, this, &TfSeria::reject);
    connect(bDrukowanie, &QPushButton::clicked, this, &TfSeria::accept);
}

QStringList TfSeria::wybrane() const
{
    QStringList linie;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected())
            linie << ListBox1->item(i)->text();
    return linie;
}

void TfSeria::WszystkieClick()
{
    // Trace: the first press finds przelaczony false and so selects all. The second finds both
    // flags true and clears the selection. The third selects all again. A selection changed by
    // mouse does not alter the flags.
    g_wszystkie = !(g_przelaczony && g_wszystkie);
    g_przelaczony = true;
    if (g_wszystkie)
        ListBox1->selectAll();
    else
        ListBox1->clearSelection();
    bWszystkie->setText(podpisPrzelacznika());
}

void TfSeria::policz()
{
    Label3->setText(QString::number(ListBox1->selectedItems().size()));
}

} // namespace velkora::druk
