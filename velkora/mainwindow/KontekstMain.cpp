/*
 * Gives other code access to TfMain's state and controls through okno_ and keeps no state of its
 * own. The getters read okno_.stan(), the group combo box and the line list. The actions call
 * TfMain's handlers in the order the window's own clicks use; for example, pokazAdresata selects
 * the group, reloads the list and only then loads the record.
 */
#include "KontekstMain.h"

#include "uMain.h"
#include "ui/ListyWyboru.h"

#include <QComboBox>
#include <QLabel>

namespace velkora {

QSqlDatabase KontekstMain::baza() const
{
    return okno_.polaczenie().db();
}

ui::RodzajRekordu KontekstMain::rodzajListy() const
{
    // Any list kind other than Adresaci is reported as Nadawca.
    return okno_.stan().rodzajListy == RodzajListy::Adresaci ? ui::RodzajRekordu::Adresat
                                                             : ui::RodzajRekordu::Nadawca;
}

qint64 KontekstMain::biezacyNadawca() const
{
    return okno_.stan().nadawca;
}

qint64 KontekstMain::biezacyAdresat() const
{
    return okno_.stan().adresat;
}

bool KontekstMain::trybEdycji() const
{
    return okno_.stan().trybEdycji;
}

void KontekstMain::ustawTrybEdycji(bool edycja)
{
    // This writes straight into the window's state and triggers no refresh.
    okno_.stan().trybEdycji = edycja;
}

QStringList KontekstMain::grupy() const
{
    return ui::elementyListy(okno_.GrupyAdresatow);
}

QString KontekstMain::wybranaGrupa() const
{
    return okno_.GrupyAdresatow->currentText();
}

QString KontekstMain::wybranaLinia() const
{
    return okno_.Lista_adresatow->currentText();
}

bool KontekstMain::listaPusta() const
{
    return okno_.Lista_adresatow->count() == 0;
}

bool KontekstMain::szukanieWgKodu() const
{
    return okno_.opcjeProgramu().autoKod;
}

void KontekstMain::pokazNadawce(qint64 id)
{
    // The sender list is always reloaded; with ID 0 no record is loaded into the card.
    okno_.WczytajNadawce();
    if (id != 0)
        okno_.WczytajDaneDoEdycji(baza::Tabela::Nadawca, id);
}

void KontekstMain::pokazAdresata(const QString& grupa, qint64 id)
{
    // findText returns -1 when there is no exact match, which leaves the combo box with nothing
    // selected.
    wybierzGrupe(grupa);
    okno_.b_ListaAdresatowClick();
    // b_ListaAdresatowClick keeps the card's addressee; the saved one replaces it.
    if (id != 0 && !listaPusta())
        okno_.WczytajDaneDoEdycji(baza::Tabela::Adresat, id);
}

void KontekstMain::odswiezListe()
{
    if (okno_.stan().rodzajListy == RodzajListy::Adresaci)
        okno_.b_ListaAdresatowClick();
    else
        okno_.b_ListaNadawcowClick();
}

void KontekstMain::wczytajDaneDoEdycji(qint64 id)
{
    // The table comes from the kind of list currently shown.
    okno_.WczytajDaneDoEdycji(rodzajListy() == ui::RodzajRekordu::Adresat ? baza::Tabela::Adresat
                                                                          : baza::Tabela::Nadawca,
                              id);
}

void KontekstMain::wybierzPierwszaLinie()
{
    // With an empty list nothing is selected and the change handler is not called.
    if (listaPusta())
        return;
    okno_.Lista_adresatow->setCurrentIndex(0);
    // The handler is called directly, so the line is loaded even when index 0 was already current.
    okno_.Lista_adresatowChange();
}

void KontekstMain::wczytajGrupy()
{
    okno_.WczytajGrupy(okno_.GrupyAdresatow);
}

void KontekstMain::wybierzGrupe(const QString& nazwa)
{
    // Matching is exact, and an unknown name gives index -1, clearing the selection.
    okno_.GrupyAdresatow->setCurrentIndex(okno_.GrupyAdresatow->findText(nazwa, Qt::MatchExactly));
}

void KontekstMain::ustawNaglowek(const QString& tekst)
{
    okno_.Label23->setText(tekst);
}

void KontekstMain::ustawBiezacaGrupe(qint64 id)
{
    okno_.stan().grupa = id;
}

void KontekstMain::zmienGrupe()
{
    okno_.GrupyAdresatowChange();
}

void KontekstMain::wczytajGrupe()
{
    // The list is about to hold addressees even if it showed senders: a line chosen in it must
    // be read from adresat.db.
    okno_.stan().rodzajListy = RodzajListy::Adresaci;
    // The state is switched before WczytajGrupe runs, so that any handler it triggers already sees
    // Adresaci.
    okno_.pokolorujPanel(RodzajListy::Adresaci);
    okno_.WczytajGrupe();
}

} // namespace velkora
