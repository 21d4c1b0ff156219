/*
 * Shows the progress of a backup or restore that runs on the GUI thread. postep() gives a Postep
 * that forwards each file to Kopiuj. The expected order is pokaz before the first file, then
 * Kopiuj for each file, then zakoncz at the end. Every change goes through odswiez, which paints
 * at once and lets only non-input events run.
 */
#include "uKopia.h"

#include "ui/Kontrolki.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace velkora::kopia {
namespace {

const QString kTrwa = QString::fromUtf8("Trwa kopiowanie plików :");
const QString kZakonczono = QString::fromUtf8("Zakończono kopiowanie plików.");

} // namespace

TfKopia::TfKopia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fKopia"));
    setWindowTitle(QString::fromUtf8("Tworzenie kopii bezpieczeństwa"));
    setMinimumWidth(560);
    using ui::kontrolka;
    Label1 = kontrolka<QLabel>(this, "Label1");
    Label1->setText(kTrwa);
    Label2 = kontrolka<QLabel>(this, "Label2");
    Label3 = kontrolka<QLabel>(this, "Label3");
    Label4 = kontrolka<QLabel>(this, "Label4");
    Label5 = kontrolka<QLabel>(this, "Label5");
    for (QLabel* sciezka : {Label3, Label5})
        sciezka->setTextFormat(Qt::PlainText);
    ProgressBar1 = kontrolka<QProgressBar>(this, "ProgressBar1");
    // A range of 0 to 1 at value 0 shows an empty bar until the first Kopiuj sets the real range.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    auto* u = new QGridLayout(this);
    u->addWidget(Label1, 0, 0, 1, 2);
    u->addWidget(Label2, 1, 0);
    u->addWidget(Label3, 1, 1);
    u->addWidget(Label4, 2, 0);
    u->addWidget(Label5, 2, 1);
    u->addWidget(ProgressBar1, 3, 0, 1, 2);
    u->setColumnStretch(1, 1);
}

void TfKopia::pokaz()
{
    show();
    raise();
    odswiez();
}

void TfKopia::Kopiuj(const QString& z, const QString& do_, int i, int n)
{
    Label1->setText(kTrwa);
    Label2->setText(QStringLiteral("z :"));
    Label3->setText(z);
    Label4->setText(QStringLiteral("do :"));
    Label5->setText(do_);
    // The range is reset on every call: file i=2 of n=7 shows 2/7, and the last file shows 6/7
    // until zakoncz fills the bar.
    ProgressBar1->setRange(0, n);
    ProgressBar1->setValue(i);
    odswiez();
}

void TfKopia::zakoncz()
{
    for (QLabel* l : {Label2, Label3, Label4, Label5})
        l->clear();
    Label1->setText(kZakonczono);
    // The bar is filled to whatever range the last Kopiuj set.
    ProgressBar1->setValue(ProgressBar1->maximum());
    odswiez();
}

Postep TfKopia::postep()
{
    // Captures this, so the Postep must not be called after the dialog is gone.
    return [this](const QString& z, const QString& do_, int i, int n) { Kopiuj(z, do_, i, n); };
}

void TfKopia::odswiez()
{
    // repaint draws at once rather than scheduling a paint the busy thread would not reach.
    repaint();
    // Nothing but painting: the clerk's input waits until the copy is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velkora::kopia
