// TfMain's searches for senders and addressees and what is taken from their result window.
#include "KontekstMain.h"
#include "core/Komunikaty.h"
#include "uListaAdresatow.h"
#include "uMain.h"
#include "ui/Dialogi.h"
#include "ui/Klepsydra.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace velkora {
namespace {

const QString kBrakWzorca = QString::fromUtf8("Nie wprowadzono wzorca ... czy kontynować?");
const QString kBrakNadawcy = QString::fromUtf8("Nie znaleziono nadawcy pasującego do zapytania.");
const QString kBrakAdresata = QString::fromUtf8("Nie znaleziono adresata pasującego do zapytania.");
const QString kSzukacDalej = QString::fromUtf8(
    "Nie znaleziono adresata pasującego do zapytania. Czy szukać w pozostałych grupach?");
const QString kTytulNadawcow = QString::fromUtf8("Lista nadawców pasujących do zapytania");
const QString kTytulAdresatow = QString::fromUtf8("Lista adresatów pasujących do zapytania");

} // namespace

// Passes when the field has text or the user answers Tak to going on with an empty pattern;
// otherwise it puts focus back in the field and returns false.
bool TfMain::wzorzecPotwierdzony(QLineEdit* pole)
{
    if (!pole->text().isEmpty() || core::komunikaty().pytanie(kBrakWzorca) == core::Odpowiedz::Tak)
        return true;
    pole->setFocus();
    return false;
}

void TfMain::b_find1Click()
{
    if (!wzorzecPotwierdzony(Edit2))
        return;
    // Runs before the search; pokazWynikiSzukania later tells senders from addressees by
    // stan_.rodzajListy.
    WczytajNadawce();
    if (!polaczenie_.otwarte())
        return;
    QList<WynikSzukania> wyniki = szukaj(polaczenie_.db(), zapytanieNadawcow(polaczenie_.db(), Edit2->text()));
    if (wyniki.isEmpty()) {
        core::komunikaty().informacja(kBrakNadawcy);
        return;
    }
    pokazWynikiSzukania(kTytulNadawcow, std::move(wyniki));
}

// zakres 0 searches only the current group, and 1 searches all groups. When a group search finds
// nothing, the user may widen it: Tak calls SzukajAdresata(1), which checks the pattern again and,
// if it also finds nothing, just reports no match.
void TfMain::SzukajAdresata(int zakres)
{
    if (!wzorzecPotwierdzony(Edit3))
        return;
    b_ListaAdresatowClick();
    if (!polaczenie_.otwarte())
        return;
    const std::optional<QString> grupa =
        zakres == 0 ? std::optional(GrupyAdresatow->currentText()) : std::nullopt;
    QList<WynikSzukania> wyniki =
        szukaj(polaczenie_.db(), zapytanieAdresatow(polaczenie_.db(), Edit3->text(), grupa));
    if (!wyniki.isEmpty()) {
        pokazWynikiSzukania(kTytulAdresatow, std::move(wyniki));
    } else if (zakres == 1) {
        core::komunikaty().informacja(kBrakAdresata);
    } else if (core::komunikaty().pytanie(kSzukacDalej) == core::Odpowiedz::Tak) {
        SzukajAdresata(1);
    }
}

void TfMain::pokazWynikiSzukania(const QString& tytul, QList<WynikSzukania> wyniki)
{
    // A title click and "Szukaj wszędzie" search again over all groups; among senders, which
    // have no groups, a title click orders the same search and the other button is hidden.
    const bool nadawcy = stan_.rodzajListy == RodzajListy::Nadawcy;
    // Repeats the search with the field's text as it stands at that moment, optionally ordered by
    // column k; for addressees no group is passed, so every group is searched.
    const TfListaAdresatow::Ponow ponow = [this, nadawcy](std::optional<KolumnaWyniku> k) {
        return szukaj(
            polaczenie_.db(),
            nadawcy ? zapytanieNadawcow(polaczenie_.db(), Edit2->text()) : zapytanieAdresatow(polaczenie_.db(), Edit3->text()), k);
    };
    TfListaAdresatow okno(tytul, std::move(wyniki), ponow, this);
    okno.b_SzukajWszedzie->setVisible(!nadawcy);
    ui::pokazModalnie(okno);
    // Empty when the window closes without a choice, and then nothing changes.
    if (!okno.wybrany())
        return;
    const WynikSzukania& w = *okno.wybrany();
    ui::Klepsydra klepsydra;
    if (stan_.rodzajListy == RodzajListy::Adresaci) {
        // The result's group is selected and reloaded first; its details load only if the reloaded
        // list has rows.
        kontekst_->wybierzGrupe(w.Nazwa_grupy);
        WczytajGrupe();
        if (modelListy_->rowCount() > 0)
            WczytajDaneDoEdycji(baza::Tabela::Adresat, w.ID);
    } else {
        WczytajDaneDoEdycji(baza::Tabela::Nadawca, w.ID);
    }
}

} // namespace velkora
