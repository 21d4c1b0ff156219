/*
 * Runs serial printing. The lines of the window's address list are shown sorted for selection, and
 * the selected lines' ids go to drukujSeryjnie with the number of positions per sheet. Every
 * effect on the main window comes through the kroki callbacks and powrot, which the owner sets
 * before exec, as przygotujSerie does. The selection count drives the two labels and the buttons,
 * and the bottom panel is placed again from panelSerii on each resize. PolozenieFormy is called
 * with "open" when the dialog is built and with "close" when it closes or is rejected.
 */
#include "uSeria.h"

#include "UkladOkna.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "ui/Klepsydra.h"
#include "ui/Kontrolki.h"
#include "ui/PolozenieFormy.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivet {

TfSeria::TfSeria(const QStringList& linie, int naArkusz, QWidget* parent)
    : QDialog(parent), naArkusz_(naArkusz)
{
    setObjectName("TfSeria");
    setWindowTitle(QStringLiteral("Drukowanie seryjne"));
    setMinimumSize(600, 400);
    auto* uklad = new QVBoxLayout(this);
    Label1 = ui::kontrolka<QLabel>(this, "Label1");
    Label1->setText(kPomocSerii);
    uklad->addWidget(Label1);
    ListBox1 = ui::kontrolka<QListWidget>(this, "ListBox1");
    // The Polish order of the main list and of --print-labels, not the order of character codes.
    QStringList posortowane = linie;
    core::posortujLinie(posortowane);
    ListBox1->addItems(posortowane);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A fixed-width font keeps the columns of the list lines aligned.
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    uklad->addWidget(ListBox1, 1);
    // The bottom panel places its controls itself, by the width rules of panelSerii.
    Panel1 = ui::kontrolka<QWidget>(this, "Panel1");
    Panel1->setFixedHeight(kWysokoscPaneluSerii);
    Panel1->installEventFilter(this);
    uklad->addWidget(Panel1);
    LabelWybrani = ui::kontrolka<QLabel>(Panel1, "LabelWybrani");
    LabelArkusze = ui::kontrolka<QLabel>(Panel1, "LabelArkusze");
    for (QLabel* l : {LabelWybrani, LabelArkusze})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar1 = ui::kontrolka<QProgressBar>(Panel1, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    BitBtn1 = ui::przycisk(Panel1, "BitBtn1", QStringLiteral("&Odznacz wszystkie"));
    BitBtn4 = ui::przycisk(Panel1, "BitBtn4", QStringLiteral("&Wszystkie"));
    BitBtn2 = ui::przycisk(Panel1, "BitBtn2", QStringLiteral("&Drukowanie seryjne"));
    BitBtn3 = ui::przycisk(Panel1, "BitBtn3", QStringLiteral("Powrót <Esc>"));
    // No button is auto-default, so Enter in the list does not press the print button.
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn2, BitBtn3})
        b->setAutoDefault(false);
    LabelWybrani->setText(QString::fromUtf8("Ilość wybranych adresatów : 0"));
    LabelArkusze->setText(QString::fromUtf8("Ilość arkuszy : 0"));

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    ui::PolozenieFormy(QStringLiteral("open"), this);
}

bool TfSeria::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel1 && e->type() == QEvent::Resize) {
        const PanelSerii p = panelSerii(Panel1->width());
        // The order of the buttons matches the order of the rectangles in p.przyciski.
        QPushButton* przyciski[] = {BitBtn1, BitBtn4, BitBtn2, BitBtn3};
        for (int i = 0; i < 4; ++i)
            przyciski[i]->setGeometry(p.przyciski[i]);
        LabelWybrani->setGeometry(p.wybrani);
        LabelArkusze->setGeometry(p.arkusze);
        ProgressBar1->setGeometry(p.postep);
    }
    return QDialog::eventFilter(o, e);
}

void TfSeria::closeEvent(QCloseEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::closeEvent(e);
}

QList<qint64> TfSeria::wybrani() const
{
    // The ids come in list order, which is the sorted order; a line's id is read from its text.
    QList<qint64> ids;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected())
            ids << core::numerZLinii(ListBox1->item(i)->text());
    return ids;
}

void TfSeria::ListBox1Click()
{
    const int n = int(ListBox1->selectedItems().size());
    LabelWybrani->setText(QString::fromUtf8("Ilość wybranych adresatów : %1").arg(n));
    // Deselecting and printing are possible only with at least one line selected.
    BitBtn1->setEnabled(n > 0);
    BitBtn2->setEnabled(n > 0);
    ObliczIloscArkuszy();
}

void TfSeria::ObliczIloscArkuszy()
{
    LabelArkusze->setText(QString::fromUtf8("Ilość arkuszy : %1")
                              .arg(iloscArkuszy(int(ListBox1->selectedItems().size()),
                                                naArkusz_)));
}

void TfSeria::BitBtn4Click()
{
    if (ListBox1->count() == 0)
        return;
    // Extended selection is restored in case BitBtn1Click switched the list to MultiSelection.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->selectAll();
    ListBox1Click();
}

void TfSeria::BitBtn1Click()
{
    ListBox1->clearSelection();
    // A plain click now adds or removes one line.
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBox1Click();
}

void TfSeria::BitBtn2Click()
{
    const QList<qint64> ids = wybrani();
    if (ids.isEmpty()) {
        if (kroki.wyczysc)
            kroki.wyczysc();
        core::komunikaty().informacja(kNikogoNieWybrano);
        return;
    }
    // Without an applied sheet type nothing fits a sheet: there is nothing to print on.
    if (naArkusz_ < 1)
        return;
    const ui::Klepsydra klepsydra;
    // A copy adds the progress callback, so kroki keeps its own callbacks for the next run.
    KrokiSeryjne k = kroki;
    k.postep = [this](int p) { ProgressBar1->setValue(p); };
    drukujSeryjnie(ids, naArkusz_, k);
}

void TfSeria::BitBtn3Click()
{
    reject();
}

void TfSeria::reject()
{
    // Both Esc and the Powrót button end here, so the page is emptied whichever way the dialog is
    // left.
    if (powrot)
        powrot();
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::reject();
}

} // namespace lamivet
