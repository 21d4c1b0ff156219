// TfMain's side of the transfer summary's print and of the sent-mail reports (menu "Raport").
#include "printing/OpcjeZaawansowane.h"
#include "core/Komunikaty.h"
#include "dispatch/DrukKsiazki.h"
#include "dispatch/DrukZestawienia.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/uRaport.h"
#include "dispatch/uTemp.h"
#include "printing/okna/uDrukarka.h"
#include "uMain.h"
#include "uZaawansowane.h"
#include "ui/Dialogi.h"

#include <QMenuBar>

namespace velkora {
namespace {

// Position of the sender's account number within the card data read in DrukujZestawieniePrzelewow.
constexpr int kRachunekKarty = 6;

} // namespace

// Builds the Raport menu with its two reports; utworzMenu places it on the bar.
void TfMain::utworzMenuRaportu()
{
    mRaport = new QMenu(QStringLiteral("Raport"), this);
    mRaport->setObjectName(QStringLiteral("Raport1"));
    mAdresat = mRaport->addAction(
        QString::fromUtf8("Pokaż korespondencję wysłaną do aktualnego adresata"));
    mAdresat->setObjectName(QStringLiteral("mAdresat"));
    mNadawca = mRaport->addAction(
        QString::fromUtf8("Pokaż korespondencję wysłaną przez aktualnego nadawcę"));
    mNadawca->setObjectName(QStringLiteral("mNadawca"));
    connect(mAdresat, &QAction::triggered, this, &TfMain::mAdresatClick);
    connect(mNadawca, &QAction::triggered, this, &TfMain::mNadawcaClick);
}

// Shows the report for stan_.adresat; does nothing while the database is closed.
void TfMain::mAdresatClick()
{
    if (polaczenie_.otwarte())
        ksiazka::pokazRaport(polaczenie_.db(), rejestr::RodzajRaportu::Adresat, stan_.adresat,
                             this);
}

// The same as mAdresatClick, but for stan_.nadawca.
void TfMain::mNadawcaClick()
{
    if (polaczenie_.otwarte())
        ksiazka::pokazRaport(polaczenie_.db(), rejestr::RodzajRaportu::Nadawca, stan_.nadawca,
                             this);
}

// Does nothing without a printer dialog. Otherwise it fills the settings from the options, today's
// date, the sender's account, the colour from the advanced options when that window exists, and
// callbacks that reach the dialogs.
void TfMain::DrukujZestawieniePrzelewow(const ksiazka::Zestawienie& z)
{
    if (!fDrukarka)
        return;
    KopiujKarty();
    const core::OpcjeProgramu opcje = opcjeProgramu();
    ksiazka::DrukowanieZestawienia d;
    d.wyborDrukarki = opcje.wyborDrukarki;
    d.podglad = opcje.podglad;
    d.potwierdzenie = opcje.potwierdzenieDruku;
    d.dane.data = QDate::currentDate();
    d.dane.rachunekNadawcy = stan_.kartaNadawcy.value(kRachunekKarty);
    if (fZaawansowane)
        d.dane.kolor = kolorZLiczby(fZaawansowane->opcje().kolor);
    d.tytul = core::tytulAplikacji();
    // Reads the dialog's printer, PDF file and copy count at each call, so a choice made in a
    // later dialog is seen.
    const auto cel = [this] {
        return ksiazka::CelWydruku{fDrukarka->drukarka(), fDrukarka->plikPdf(), fDrukarka->kopie()};
    };
    d.biezacaDrukarka = cel;
    // Cancelling gives nullopt; accepting gives the target read after the dialog closes.
    d.zapytajODrukarke = [this, cel]() -> std::optional<ksiazka::CelWydruku> {
        if (ui::pokazModalnie(*fDrukarka) != QDialog::Accepted)
            return std::nullopt;
        return cel();
    };
    // The printed book's date question: "&Z datą" prints the chosen date, "Bez daty <Esc>"
    // today's.
    d.zapytajODate = [this] { return ksiazka::zapytajODateTfTemp(ksiazka::kTytulDaty, this); };
    ksiazka::drukujZestawienie(z, d);
}

} // namespace velkora
