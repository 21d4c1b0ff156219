// TfMain's sheet: the sheet-type list, the recent sheet types, the miniature and its marks.
#include "Arkusze.h"
#include "GraniceArkusza.h"
#include "Miniatura.h"
#include "Widoki.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"
#include "uEdytor.h"
#include "uMain.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace lamivet {

std::optional<TypArkusza> TfMain::biezacyArkusz() const
{
    // A sheet outside its limits stays in the list for the editor, but nothing is placed on it.
    const auto a = wybranyArkusz();
    // No connection and no selected entry give nullopt too, as wybranyArkusz returns.
    if (!a || odmowaArkusza(*a))
        return std::nullopt;
    return a;
}

std::optional<TypArkusza> TfMain::wybranyArkusz() const
{
    if (!polaczenie_.otwarte() || Lista_etykiet->currentIndex() < 0)
        return std::nullopt;
    // Every call reads all sheet types from the database and finds the one whose entry matches the
    // list's text; the sheet's limits are not checked here.
    return arkuszWgWpisu(wczytajArkusze(polaczenie_.db()), Lista_etykiet->currentText());
}

const UkladMiniatury& TfMain::miniatura() const
{
    return Arkusz->uklad();
}

void TfMain::WczytajListeEtykiet()
{
    // Blocked so that refilling does not run Lista_etykietChange; index -1 leaves no sheet type
    // chosen.
    const QSignalBlocker b(Lista_etykiet);
    Lista_etykiet->clear();
    if (polaczenie_.otwarte())
        Lista_etykiet->addItems(wpisyArkuszy(wczytajArkusze(polaczenie_.db())));
    Lista_etykiet->setCurrentIndex(-1);
}

void TfMain::Lista_etykietChange()
{
    if (Lista_etykiet->count() == 0)
        return;
    // A layout that cannot be loaded stops everything that follows, so the previous dimensions,
    // marks and sample stay as they are.
    if (!WczytajRozkladEtykiet())
        return;
    WymiaryEtykiet();
    // A new sheet type drops the positions already filled, since their geometry belonged to the
    // old sheet.
    strona_.ClearDrukowanie();
    ClearDataArkusz();
    Kerning();
    // The list of recent sheet types is written to the file only when ostatnie_ reports a change.
    if (ostatnie_.doZapisu(Lista_etykiet->currentText()))
        ZapiszDoPliku();
}

void TfMain::Lista_etykietClick()
{
    ostatnie_.wybrano(Lista_etykiet->currentText());
}

bool TfMain::WczytajRozkladEtykiet()
{
    const auto a = wybranyArkusz();
    if (!a)
        return false;
    const auto u = ukladMiniatury(*a);
    // A layout error is reported before the limit check, and either error leaves the labels and
    // the miniature unchanged.
    if (const QString* blad = std::get_if<QString>(&u)) {
        core::komunikaty().blad(*blad);
        return false;
    }
    if (const auto odmowa = odmowaArkusza(*a)) {
        core::komunikaty().blad(*odmowa);
        return false;
    }
    LabelFormat->setText(a->Szerokosc + " x " + a->Wysokosc);
    // std::get cannot fail here: the variant holds no error string, so it holds the layout.
    LabelIlosc->setText(QString::number(std::get<UkladMiniatury>(u).ilosc));
    Arkusz->ustaw(std::get<UkladMiniatury>(u));
    return true;
}

void TfMain::Button5Click()
{
    // When the next recent entry is not in the list, the selection stays, but the current sheet
    // type is still applied again.
    if (const auto wpis = ostatnie_.nastepny()) {
        const int i = Lista_etykiet->findText(*wpis, Qt::MatchExactly);
        if (i >= 0)
            Lista_etykiet->setCurrentIndex(i);
    }
    Lista_etykietChange();
}

void TfMain::ShapeMouseDown(int n)
{
    // n is the 1-based position clicked on the miniature.
    stan_.pozycja = n;
    PrzygotowanieDoDruku();
}

void TfMain::ArkuszDblClick()
{
    // Every position of the sheet gets the current sample, up to the page's limit of
    // kPozycjiStrony.
    for (int n = 1; n <= std::min(miniatura().ilosc, StronaEtykiet::kPozycjiStrony); ++n) {
        stan_.pozycja = n;
        PrzygotowanieDoDruku();
    }
}

void TfMain::PrzygotowanieDoDruku()
{
    const auto a = wybranyArkusz();
    if (!a)
        return;
    // The same reason the choice of the sheet type gave.
    if (const auto odmowa = odmowaArkusza(*a)) {
        core::komunikaty().blad(*odmowa);
        return;
    }
    const auto g = geometria(*a);
    if (!g)
        return;
    // The sample is placed at stan_.pozycja, which the caller sets first.
    strona_.PrzygotowanieDoDruku(stan_.pozycja, *g, probka_);
    Arkusz->update();
}

void TfMain::ClearDataArkusz()
{
    Arkusz->update();
}

void TfMain::BitBtn6Click()
{
    if (core::komunikaty().pytanie(
            QString::fromUtf8("Czy na pewno wyczyścić zawartość wszystkich etykiet ?"),
            core::RodzajPytania::TakNie, core::Odpowiedz::Nie) != core::Odpowiedz::Tak)
        return;
    strona_.ClearDrukowanie();
    ClearDataArkusz();
}

void TfMain::BitBtn7Click()
{
    const QString wpis = OtworzEdytorEtykiet(polaczenie_.db(), Lista_etykiet->currentText(), this);
    WczytajListeEtykiet();
    const int i = Lista_etykiet->findText(wpis, Qt::MatchExactly);
    // After the editor, the returned entry is chosen again; if it is gone, the first entry is
    // chosen, or none when the list is empty.
    Lista_etykiet->setCurrentIndex(i >= 0 ? i : (Lista_etykiet->count() ? 0 : -1));
    Lista_etykietChange();
}

void TfMain::ZapiszDoPliku()
{
    const int i = Lista_etykiet->currentIndex();
    // With no selection, an empty entry and index -1 are written.
    core::zapiszPlikKonfiguracji(
        kPlikOstatnich, ostatnie_.zapisz(i < 0 ? QString() : Lista_etykiet->currentText(), i));
}

void TfMain::WczytajZPliku()
{
    const QString plik = core::sciezkaDanych("Config/" + kPlikOstatnich);
    if (!QFileInfo(plik).isFile())
        return;
    const auto linie = core::wczytajLinie(plik);
    if (!linie)
        return;
    const auto indeks = ostatnie_.wczytaj(*linie);
    // Blocked so that restoring the selection does not apply the layout or write the file again;
    // an index beyond the list is ignored.
    const QSignalBlocker b(Lista_etykiet);
    if (indeks && *indeks < Lista_etykiet->count())
        Lista_etykiet->setCurrentIndex(*indeks);
}

} // namespace lamivet
