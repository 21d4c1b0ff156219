// TfMain's addressees: groups, the addressee list, the five lines of a record, the record and
// group editors, the refresh from Velkora, cash on delivery, the dispatch-book import, siblings.
#include "ImportKsiazki.h"
#include "KontekstLamivet.h"
#include "LinieEtykiety.h"
#include "Widoki.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/IndexAdresata.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "core/PojedynczaInstancja.h"
#include "uMain.h"
#include "uTemp.h"
#include "ui/Dialogi.h"
#include "ui/Klepsydra.h"
#include "ui/ListaAdresow.h"
#include "ui/ListyWyboru.h"
#include "ui/uDane.h"
#include "ui/uGrupa.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

namespace lamivet {

// Fills the group list with the group names from the database. Signals are blocked while the list
// is cleared and refilled, so GrupyAdresatowChange does not fire for each step. With a closed
// connection the list stays empty, and index -1 leaves no group chosen.
void TfMain::WczytajGrupy(QComboBox* lista)
{
    const QSignalBlocker b(lista);
    lista->clear();
    if (polaczenie_.otwarte())
        lista->addItems(ui::nazwyGrup(polaczenie_.db()));
    lista->setCurrentIndex(-1);
}

void TfMain::WczytajGrupe()
{
    const QString nazwa = GrupyAdresatow->currentText();
    // The id is stored even when the name is empty or the connection is closed (0 then), so later
    // lookups by stan_.grupa see that no group is chosen.
    stan_.grupa = polaczenie_.otwarte() ? baza::idGrupy(polaczenie_.db(), nazwa) : 0;
    // With no group name the addressee list and its header keep their previous contents.
    if (nazwa.isEmpty())
        return;
    ui::ZawartoscListy lista =
        ui::listaGrupy(polaczenie_.db(), stan_.grupa, ui::trybSortowania(stan_.sortowanie));
    // The flag keeps the addressee chosen before the reload, as BitBtn1Click and bRefreshClick set
    // it; otherwise the list's ostatnieId becomes the addressee.
    if (!stan_.zachowajAdresata)
        stan_.adresat = lista.ostatnieId;
    // The flag is reset on every call, so it protects only the one reload that follows it.
    stan_.zachowajAdresata = false;
    // Blocked so that clearing and refilling do not fire Lista_adresatowChange, which would load
    // an addressee for each change.
    const QSignalBlocker b(Lista_adresatow);
    Lista_adresatow->clear();
    Lista_adresatow->addItems(lista.linie);
    Lista_adresatow->setCurrentIndex(-1);
    Label23->setText(ui::naglowekAdresatow(nazwa, int(lista.linie.size())));
}

// A new group empties the five fields, the sample and the editor form. It then forces the list's
// ostatnieId to become the addressee, selects that line when it is present, and loads its record.
void TfMain::GrupyAdresatowChange()
{
    ClearData();
    if (fDane)
        fDane->ClearData();
    stan_.zachowajAdresata = false;
    WczytajGrupe();
    const int i = core::indeksLinii(ui::elementyListy(Lista_adresatow), stan_.adresat);
    if (i >= 0)
        Lista_adresatow->setCurrentIndex(i);
    WczytajDaneAdresata(stan_.adresat);
    Lista_adresatow->setFocus();
}

void TfMain::Lista_adresatowChange()
{
    const QString linia = Lista_adresatow->currentText();
    // An empty text, as after the list is cleared, loads nothing.
    if (linia.isEmpty())
        return;
    const ui::Klepsydra klepsydra;
    WczytajDaneAdresata(core::numerZLinii(linia));
}

// Returns false, and leaves stan_.adresat unchanged, when the connection is closed or the record
// is missing; ImportKsiazki counts such a false as an addressee that is gone. The fields are
// filled with their signals blocked so LiniaChange does not run once per field; the sample texts
// are then rebuilt in one pass from the fields.
bool TfMain::WczytajDaneAdresata(qint64 id)
{
    if (!polaczenie_.otwarte())
        return false;
    const auto r = baza::wczytajRekord(polaczenie_.db(), baza::Tabela::Adresat, id);
    if (!r)
        return false;
    stan_.adresat = id;
    if (fDane)
        fDane->ustawPola(*r);
    const PolaLinii pola = linieAdresata(*r);
    for (int j = 0; j < kLinii; ++j) {
        const QSignalBlocker b(Edit[j]);
        Edit[j]->setText(pola[j]);
    }
    wczytajTekstyPodgladu();
    // The fields were set with their signals blocked: the sample is laid out here, once per
    // addressee, so each label of a serial run takes its own line heights.
    Kerning();
    // Line 2 becomes the line being edited with its own format in the controls, so that the
    // next formatting step does not carry another line's format over to it.
    LabelClick(1);
    return true;
}

// Fills only the editor form and selects the line. It leaves stan_.adresat, the five fields and
// the sample untouched, and a missing record skips the form without a message.
void TfMain::WczytajDaneDoEdycji(qint64 id)
{
    if (const auto r = baza::wczytajRekord(polaczenie_.db(), baza::Tabela::Adresat, id))
        if (fDane)
            fDane->ustawPola(*r);
    const int i = core::indeksLinii(ui::elementyListy(Lista_adresatow), id);
    if (i >= 0)
        Lista_adresatow->setCurrentIndex(i);
}

// Only the sample's texts are emptied; each line keeps its format, so the next addressee appears
// in the same fonts.
void TfMain::ClearData()
{
    for (QLineEdit* e : Edit) {
        const QSignalBlocker b(e);
        e->clear();
    }
    for (LiniaPodgladu& l : probka_.linie)
        l.tekst.clear();
    wzor->update();
}

// The sample's five texts from the fields, the switches and the courtesy phrase.
void TfMain::wczytajTekstyPodgladu()
{
    PolaLinii pola;
    for (int j = 0; j < kLinii; ++j)
        pola[j] = Edit[j]->text();
    // Switched-off lines and the courtesy phrase are applied in tekstyPodgladu, not in the fields,
    // so the fields keep what the record holds.
    const PolaLinii t = tekstyPodgladu(pola, probka_.wlaczone, ComboBox1->currentText());
    for (int j = 0; j < kLinii; ++j)
        probka_.linie[j].tekst = t[j];
}

void TfMain::b_NadawcaDodajClick()
{
    // With no group chosen, the group list is opened instead, so an addressee is never added
    // outside a group.
    if (GrupyAdresatow->currentIndex() < 0) {
        GrupyAdresatow->setFocus();
        GrupyAdresatow->showPopup();
        return;
    }
    // The form is emptied before it is shown, so it opens as a new record and not as the last one
    // loaded.
    fDane->ClearData();
    fDane->ustawOpisInne(ui::RodzajRekordu::Adresat);
    ui::pokazModalnie(*fDane);
}

void TfMain::b_NadawcaEdytujClick()
{
    if (GrupyAdresatow->currentIndex() < 0) {
        GrupyAdresatow->setFocus();
        GrupyAdresatow->showPopup();
        return;
    }
    // The selected line's addressee is loaded first, so the form opens on that record.
    WczytajDaneAdresata(core::numerZLinii(Lista_adresatow->currentText()));
    // The flag is true only while the modal editor is open, and it is reset as soon as the editor
    // returns.
    stan_.trybEdycji = true;
    ui::pokazModalnie(*fDane);
    stan_.trybEdycji = false;
}

void TfMain::b_NadawcaUsunClick()
{
    if (GrupyAdresatow->currentIndex() < 0) {
        GrupyAdresatow->setFocus();
        GrupyAdresatow->showPopup();
        return;
    }
    // Deleting is left to the form's Usuwanie.
    fDane->Usuwanie();
}

void TfMain::BitBtn1Click()
{
    // Toggles between "nazwa" and an empty value, which trigger two sort orders in
    // ui::trybSortowania.
    stan_.sortowanie =
        stan_.sortowanie == QLatin1String("nazwa") ? QString() : QStringLiteral("nazwa");
    const qint64 wybrany = core::numerZLinii(Lista_adresatow->currentText());
    // Keeps stan_.adresat across the reload. The chosen line is found again by id because sorting
    // moves it: an id shown first in one order may sit at index 5 in the other, and indeksLinii
    // still finds it.
    stan_.zachowajAdresata = true;
    WczytajGrupe();
    const int i = core::indeksLinii(ui::elementyListy(Lista_adresatow), wybrany);
    if (i >= 0)
        Lista_adresatow->setCurrentIndex(i);
    Lista_adresatow->setFocus();
}

void TfMain::bRefreshClick()
{
    // Without the file the group and addressee stay the window's own: they are loaded afresh.
    if (const auto wybor = core::WczytajPlikIndexAdresata(
            core::sciezkaDanych(QStringLiteral("Config/index.id")))) {
        stan_.grupa = wybor->grupa;
        stan_.adresat = wybor->adresat;
    }
    stan_.zachowajAdresata = true;
    ClearData();
    if (fDane)
        fDane->ClearData();
    const std::optional<QString> nazwa = baza::nazwaGrupy(polaczenie_.db(), stan_.grupa);
    // A group id with no name in the database stops here, leaving the fields and the form empty.
    if (!nazwa)
        return;
    kontekst_->pokazAdresata(*nazwa, stan_.adresat);
    Lista_adresatow->setFocus();
}

void TfMain::b_grupaClick()
{
    ui::EdycjaGrup(*kontekst_, GrupyAdresatow->currentText(), this);
}

void TfMain::Edit2Enter()
{
    const auto p = pobranie(Edit[1]->text());
    if (!p) {
        core::komunikaty().informacja(kBladPola2);
        return;
    }
    QStringList rachunki;
    for (const auto& [bank, rachunek] : baza::rachunkiNadawcow(polaczenie_.db()))
        rachunki << bank + "  " + rachunek;
    Edit[2]->clear();
    Edit[3]->clear();
    Edit[1]->setText(p->linia2);
    Edit[2]->setText(p->linia3);
    // Eight points for the line being edited (line 2, whose field has the focus).
    FontSize->setCurrentIndex(3);
    FontSizeChange();
    probka_.linie[3].format.czcionka = QStringLiteral("Arial Narrow");
    probka_.linie[3].format.pogrubiona = probka_.linie[3].format.kursywa = false;
    probka_.linie[3].format.podkreslona = probka_.linie[3].format.przekreslona = false;
    if (const auto rachunek = wybierzRachunek(rachunki, this))
        Edit[3]->setText(*rachunek);
    Kerning();
    // The controls are shown again for the line being edited, so they show its format after the
    // changes above.
    LabelClick(edytowana_);
}

void TfMain::mKsiazkaNadawczaClick()
{
    if (core::komunikaty().pytanie(QString::fromUtf8("Czy importować Książkę Nadawczą?")) !=
        core::Odpowiedz::Tak)
        return;
    // Without a choice the import reads the default book Nadawcze/ksiazka.kn in the data
    // directory.
    QString plik = core::sciezkaDanych(QStringLiteral("Nadawcze/ksiazka.kn"));
    if (core::komunikaty().pytanie(
            QString::fromUtf8("Czy chcesz wskazać konkretną Książkę Nadawczą?"),
            core::RodzajPytania::TakNie, core::Odpowiedz::Nie) == core::Odpowiedz::Tak) {
        plik = QFileDialog::getOpenFileName(this, QString(),
                                            core::sciezkaDanych(QStringLiteral("Nadawcze")),
                                            QString::fromUtf8("Ksiażka nadawcza (*.kn)"));
        // A cancelled file dialog ends the import.
        if (plik.isEmpty())
            return;
    }
    ImportKsiazki(plik);
    // The process's current directory is set back to the data directory after the import.
    QDir::setCurrent(core::katalogDanych());
}

void TfMain::ImportKsiazki(const QString& plik)
{
    const AdresaciKsiazki ksiazka = adresaciKsiazki(plik);
    // A book that does not exist is skipped silently; one read only in part shows an error, and no
    // position is filled.
    if (!ksiazka.odczyt.istnieje)
        return;
    if (!ksiazka.odczyt.kompletny()) {
        core::komunikaty().blad(core::kn::komunikat(plik, ksiazka.odczyt) +
                                QString::fromUtf8("\nNie zaznaczono żadnej pozycji."));
        return;
    }
    const auto arkusz = biezacyArkusz();
    const int ilosc = miniatura().ilosc;
    const QList<qint64>& adresaci = ksiazka.adresaci;
    int pozaArkuszem = 0, brak = 0;
    // The k-th addressee of the book goes to position k+1. With 12 positions on a sheet and 14
    // addressees, the last two are counted as outside the sheet and positions 1 to 12 are filled.
    // Every addressee found is still loaded into the fields, so after the loop the fields hold the
    // last one.
    for (qsizetype k = 0; k < adresaci.size(); ++k) {
        // An addressee no longer there leaves its position free, as the line keeps its place.
        if (!WczytajDaneAdresata(adresaci[k])) {
            ++brak;
            continue;
        }
        if (!arkusz || k >= std::min<qsizetype>(ilosc, StronaEtykiet::kPozycjiStrony)) {
            ++pozaArkuszem;
            continue;
        }
        stan_.pozycja = int(k) + 1;
        PrzygotowanieDoDruku();
    }
    if (brak > 0)
        core::komunikaty().informacja(kPominieciAdresaci.arg(brak));
    if (pozaArkuszem > 0)
        core::komunikaty().informacja(kPozaArkuszem.arg(pozaArkuszem));
}

void TfMain::mWlaczClick()
{
    const QString katalog = core::katalogDanych();
    // Each sister's menu entry is enabled only when that program is found installed in the data
    // directory.
    mVelkora->setEnabled(siostraZainstalowana(ui::Siostra::Velkora, katalog));
    mVederov->setEnabled(siostraZainstalowana(ui::Siostra::Vederov, katalog));
    mKody->setEnabled(siostraZainstalowana(ui::Siostra::Kody, katalog));
}

void TfMain::uruchomSiostre(ui::Siostra s)
{
    // Whether the sister already runs as a single instance is passed to the planner, which decides
    // what wykonaj then does.
    const bool uruchomiony =
        core::PojedynczaInstancja::czyUruchomiony(ui::opisSiostry(s).nazwaInstancji);
    ui::wykonaj(ui::zaplanujUruchomienie(s, uruchomiony, core::katalogDanych()));
}

} // namespace lamivet
