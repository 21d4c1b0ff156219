/*
 * Moves the database tables from local files to a database server and back. pokazStan reads the
 * current setting, shows it and enables only the direction that applies: the connection box and
 * the move to the server while tables are in files, the move back otherwise. Each move is a
 * callable held by the dialog (naSerwer, zSerwera), and nothing happens while it is empty. A move
 * asks a confirmation, sets a wait cursor and passes a progress callback; zakoncz then restores
 * the cursor, reports the result and refreshes the state.
 */
#include "uSerwer.h"

#include "baza/UstawienieSerwera.h"
#include "core/Komunikaty.h"
#include "ui/Kontrolki.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace velkora {
namespace {

const char* kPytanieNaSerwer =
    "Przenieść tabele z plików katalogu Bazy na serwer bazy danych? Pliki zostaną odłożone "
    "w folderze z datą pod katalogiem Bazy. Pozostałe programy pakietu na tym stanowisku muszą "
    "być zamknięte.";
const char* kPytanieZSerwera =
    "Zapisać tabele serwera bazy danych w nowych plikach katalogu Bazy i pracować dalej na "
    "plikach? Tabele na serwerze pozostaną bez zmian. Pozostałe programy pakietu na tym "
    "stanowisku muszą być zamknięte.";

using ui::kontrolka;
using ui::przycisk;

} // namespace

TfSerwer::TfSerwer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fSerwer"));
    setWindowTitle(QStringLiteral("Serwer bazy danych"));
    auto* u = new QGridLayout(this);
    Label1 = kontrolka<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    u->addWidget(Label1, 0, 0, 1, 3);
    auto* opis = new QLabel(
        QString::fromUtf8("Połączenie (np. service=biuro albo host=serwer dbname=biuro user=jan):"),
        this);
    u->addWidget(opis, 1, 0, 1, 3);
    Edit1 = kontrolka<QLineEdit>(this, "Edit1");
    opis->setBuddy(Edit1);
    u->addWidget(Edit1, 2, 0, 1, 3);
    ProgressBar1 = kontrolka<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    u->addWidget(ProgressBar1, 3, 0, 1, 3);
    b_NaSerwer = przycisk(this, "b_NaSerwer", QString::fromUtf8("&Przenieś na serwer"));
    b_ZSerwera = przycisk(this, "b_ZSerwera", QString::fromUtf8("Z serwera do p&lików"));
    b_Zamknij = przycisk(this, "b_Zamknij", QString::fromUtf8("Zamknij <Esc>"));
    u->addWidget(b_NaSerwer, 4, 0);
    u->addWidget(b_ZSerwera, 4, 1);
    u->addWidget(b_Zamknij, 4, 2);
    u->setColumnStretch(0, 1);
    resize(520, 180);
    connect(b_NaSerwer, &QPushButton::clicked, this, &TfSerwer::b_NaSerwerClick);
    connect(b_ZSerwera, &QPushButton::clicked, this, &TfSerwer::b_ZSerweraClick);
    connect(b_Zamknij, &QPushButton::clicked, this, &QDialog::reject);
    pokazStan();
}

void TfSerwer::pokazStan()
{
    const auto u = baza::ustawienieSerwera();
    // Only the empty alternative counts as tables in files; an error read from the setting
    // disables the move to the server like a server does.
    const bool naSerwerze = !std::holds_alternative<std::monostate>(u);
    if (const auto* s = std::get_if<baza::Serwer>(&u))
        Label1->setText(QString::fromUtf8("Tabele są na serwerze: %1").arg(s->polaczenie));
    else if (const auto* blad = std::get_if<QString>(&u))
        Label1->setText(*blad);
    else
        Label1->setText(QString::fromUtf8("Tabele są w plikach katalogu Bazy tego stanowiska."));
    Edit1->setEnabled(!naSerwerze);
    b_NaSerwer->setEnabled(!naSerwerze);
    b_ZSerwera->setEnabled(naSerwerze);
}

baza::PostepPrzeniesienia TfSerwer::postep()
{
    // Each report moves the bar and lets queued paint and other non-input events run, so the
    // window repaints during a long move while clicks and keys wait until it ends.
    return [this](int procent) {
        ProgressBar1->setValue(procent);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void TfSerwer::zakoncz(const baza::WynikPrzeniesienia& w, const QString& udane)
{
    // Undoes the wait cursor set before each move.
    QApplication::restoreOverrideCursor();
    // A non-zero kod is a failure: the bar drops to 0 and the error text is shown.
    if (w.kod != 0) {
        ProgressBar1->setValue(0);
        core::komunikaty().blad(w.blad);
    } else {
        ProgressBar1->setValue(100);
        core::komunikaty().informacja(udane);
    }
    pokazStan();
}

void TfSerwer::b_NaSerwerClick()
{
    const QString polaczenie = Edit1->text().trimmed();
    // A blank or all-space connection string, or no move handler, does nothing.
    if (!naSerwer || polaczenie.isEmpty())
        return;
    // A string the move would refuse is said before the question, not after it.
    const auto sprawdzenie = baza::sprawdzSerwer(polaczenie, baza::nazwaAplikacji());
    if (const QString* blad = std::get_if<QString>(&sprawdzenie)) {
        core::komunikaty().blad(*blad);
        return;
    }
    if (core::komunikaty().pytanie(QString::fromUtf8(kPytanieNaSerwer)) != core::Odpowiedz::Tak)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const baza::WynikPrzeniesienia w = naSerwer(polaczenie, postep());
    // The folder in the message comes from the move's result.
    zakoncz(w, QString::fromUtf8("Tabele przeniesiono na serwer. Pliki odłożono w folderze %1.")
                   .arg(w.folder));
}

void TfSerwer::b_ZSerweraClick()
{
    // The move back needs no connection string; only the handler and a "Tak" answer.
    if (!zSerwera ||
        core::komunikaty().pytanie(QString::fromUtf8(kPytanieZSerwera)) != core::Odpowiedz::Tak)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zakoncz(zSerwera(postep()),
            QString::fromUtf8("Tabele zapisano w plikach katalogu Bazy; program pracuje na "
                              "plikach."));
}

} // namespace velkora
