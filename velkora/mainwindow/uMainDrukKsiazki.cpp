// TfMain's side of the printed dispatch book: what the printing reads of the window, and the
// printer dialog, date dialog, preview and print service it talks to.
#include "core/Komunikaty.h"
#include "dispatch/DrukKsiazki.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/RejestrKsiazki.h"
#include "dispatch/uTemp.h"
#include "printing/okna/uDrukarka.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "uMain.h"
#include "ui/Dialogi.h"

#include <QCheckBox>
#include <QComboBox>

namespace velkora {

// Fills an order with the book's rows, the sender's card, the options, the copy-count index and
// the working-copy folder. It then hands the printing to ksiazka::DrukujKsiazkeNadawcza, with
// callbacks that come back to this window for the printer dialog, the date question, preview,
// printing, finishing and the register entry.
void TfMain::DrukujKsiazkeNadawcza()
{
    // Runs before the order takes stan_.kartaNadawcy below.
    KopiujKarty();
    ksiazka::ZlecenieKsiazki z;
    z.wiersze = PanelKsiazki->ksiazka().wiersze();
    z.kartaNadawcy = stan_.kartaNadawcy;
    z.kopiaRobocza = PanelKsiazki->kopie().aktywna();
    z.opcje = opcjeProgramu();
    // The index into Ilosc_egz, whose items run from "1 egz." to "8 egz.", so index 0 means one
    // copy.
    z.indeksEgz = Ilosc_egz->currentIndex();
    z.folder = PanelKsiazki->kopie().folder();
    z.tytul = core::tytulAplikacji();

    // The PDF entry of the printer dialog gathers the pages into one file.
    const bool doPliku = z.opcje.wyborDrukarki && fDrukarka;
    // Gathers the pages of every drukuj call that goes to file; zakoncz writes them out once at
    // the end, so it must live until DrukujKsiazkeNadawcza returns.
    raport::Raport plik{z.tytul, {}};
    ksiazka::UczestnicyDruku u;
    // Gives nullopt when the dialog is cancelled, otherwise the copy count chosen in it.
    u.wybierzDrukarke = [this]() -> std::optional<int> {
        if (ui::pokazModalnie(*fDrukarka) != QDialog::Accepted)
            return std::nullopt;
        return fDrukarka->kopie();
    };
    u.zapytajODate = [this] { return ksiazka::zapytajODateTfTemp(ksiazka::kTytulDaty, this); };
    // Builds a fresh service for each call; the dialog's printer is set only when the options
    // allow choosing a printer.
    const auto usluga = [this, &z](int kopie) {
        raport::UslugaWydruku s;
        if (z.opcje.wyborDrukarki)
            s.ustawDrukarke(fDrukarka->drukarka());
        s.ustawKopie(kopie);
        return s;
    };
    u.podglad = [&](const raport::Raport& r, int kopie) { return usluga(kopie).pokazPodglad(r); };
    u.drukuj = [&](const raport::Raport& r, int kopie) {
        // Printing to file with a PDF name set appends r's sheets, repeated kopie times, to plik
        // instead of printing, and counts as success.
        if (doPliku && !fDrukarka->plikPdf().isEmpty()) {
            const raport::Raport strony = ksiazka::powielArkusze(r, kopie);
            plik.strony.insert(plik.strony.end(), strony.strony.begin(), strony.strony.end());
            return true;
        }
        // The service tells its failures itself.
        return usluga(kopie).drukuj(r).udany;
    };
    // With no gathered pages nothing went to file, so it reports success; otherwise it writes plik
    // to the dialog's PDF path and shows the error if that fails.
    u.zakoncz = [&] {
        if (plik.strony.empty())
            return true;
        const raport::Wynik w = raport::zapiszPdf(plik, fDrukarka->plikPdf());
        if (!w.udany)
            core::komunikaty().blad(w.blad);
        return w.udany;
    };
    // The register context carries the database, the auto-register and confirmation options and
    // the REWERS state; the callback unticks REWERS.
    u.zapiszWRejestrze = [this, &z] {
        const rejestr::KontekstRejestru k{polaczenie_.db(),
                                          {z.opcje.autoRejestr, z.opcje.potwierdzenieRejestru},
                                          REWERS->isChecked()};
        ksiazka::DodajDoVederovuKsiazkeNadawcza(k, z.wiersze, stan_.nadawca,
                                                [this] { REWERS->setChecked(false); });
    };
    ksiazka::DrukujKsiazkeNadawcza(z, u);
}

} // namespace velkora
