// TfMain's commands of the record editor, the group editor and the payment-title list: what
// they prepare on the main window before the editor opens and what they take from it afterwards.
#include "KontekstMain.h"
#include "Rewers.h"
#include "uMain.h"
#include "ui/Dialogi.h"
#include "ui/ListyWyboru.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"
#include "ui/uGrupa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

namespace velkora {

void TfMain::b_NadawcaDodajClick()
{
    WczytajNadawce();
    otworzEdytor(Edycja::Dodanie);
}

void TfMain::b_NadawcaEdytujClick()
{
    if (modelListy_->rowCount() == 0)
        return;
    WczytajNadawce();
    WczytajDaneDoEdycji(baza::Tabela::Nadawca, stan_.nadawca);
    otworzEdytor(Edycja::Poprawa);
}

void TfMain::b_NadawcaUsunClick()
{
    if (modelListy_->rowCount() == 0)
        return;
    WczytajNadawce();
    otworzEdytor(Edycja::Usuniecie);
}

void TfMain::b_AdresatDodajClick()
{
    b_ListaAdresatowClick();
    stan_.rodzajListy = RodzajListy::Adresaci;
    const QString inne = otworzEdytor(Edycja::Dodanie);
    if (!inne.isEmpty())
        ComboBox3->setEditText(REWERS->isChecked() ? tytulPoRewersie(inne, true) : inne);
}

void TfMain::b_AdresatEdytujClick()
{
    if (modelListy_->rowCount() == 0)
        return;
    b_ListaAdresatowClick();
    stan_.rodzajListy = RodzajListy::Adresaci;
    WczytajDaneDoEdycji(baza::Tabela::Adresat, stan_.adresat);
    otworzEdytor(Edycja::Poprawa);
}

void TfMain::b_AdresatUsunClick()
{
    if (modelListy_->rowCount() == 0)
        return;
    b_ListaAdresatowClick();
    stan_.rodzajListy = RodzajListy::Adresaci;
    otworzEdytor(Edycja::Usuniecie);
}

// The record for a correction and for a deletion is already in the editor's fields: making it
// current filled them. Returns the editor's Inne.
QString TfMain::otworzEdytor(Edycja e)
{
    if (!fDane)
        return {};
    switch (e) {
    case Edycja::Dodanie:
        fDane->ClearData();
        // The label follows the kind added even when no record of that kind was made current.
        fDane->ustawOpisInne(kontekst_->rodzajListy());
        ui::pokazModalnie(*fDane);
        break;
    case Edycja::Poprawa:
        // The editor works in edit mode only while the correction is open.
        stan_.trybEdycji = true;
        ui::pokazModalnie(*fDane);
        stan_.trybEdycji = false;
        break;
    case Edycja::Usuniecie:
        fDane->Usuwanie();
        break;
    }
    return fDane->Edit13->text();
}

void TfMain::b_GrupyAdresatowClick()
{
    otworzEdytorGrup();
}

void TfMain::otworzEdytorGrup()
{
    ui::EdycjaGrup(*kontekst_, GrupyAdresatow->currentText(), this);
}

void TfMain::b_TytulWplatyClick()
{
    if (!fDialog)
        return;
    const QString plik = QStringLiteral("wplata.vek");
    ui::EdytujListe(*fDialog, QString::fromUtf8("Tytuł wpłaty"), plik);
    ui::WczytajComboBox(plik, ComboBox3);
}

} // namespace velkora
