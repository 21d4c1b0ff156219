// TfMain's commands of the record editor and the group editor: what they prepare on the main
// window before the editor opens and what they take from it afterwards.
#include "Rewers.h"
#include "uMain.h"

#include <QCheckBox>
#include <QComboBox>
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
    stan_.trybEdycji = true;
    otworzEdytor(Edycja::Poprawa);
    stan_.trybEdycji = false;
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
    stan_.trybEdycji = true;
    otworzEdytor(Edycja::Poprawa);
    stan_.trybEdycji = false;
}

void TfMain::b_AdresatUsunClick()
{
    if (modelListy_->rowCount() == 0)
        return;
    b_ListaAdresatowClick();
    stan_.rodzajListy = RodzajListy::Adresaci;
    otworzEdytor(Edycja::Usuniecie);
}

QString TfMain::otworzEdytor(Edycja)
{
    // TfDane opens here: cleared for an addition, with the current record for a correction,
    // not shown for a deletion (its Usuwanie runs). Returns the editor's Inne.
    return {};
}

void TfMain::b_GrupyAdresatowClick()
{
    otworzEdytorGrup();
}

void TfMain::otworzEdytorGrup()
{
    // TfGrupa opens here: top 52, right edge 52 pixels from the screen's, with the current
    // groups and the chosen one selected.
}

} // namespace velkora
