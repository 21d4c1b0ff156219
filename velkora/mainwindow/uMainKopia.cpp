// The backup at exit and the restore started from the options.
#include "backup/Kopie.h"
#include "backup/uKopia.h"
#include "core/Komunikaty.h"
#include "uMain.h"
#include "uSerwer.h"

namespace velkora {

bool TfMain::daneZmienione() const
{
    return daneZmienioneWczesniej_ || polaczenie_.daneZmienione();
}

void TfMain::ZapiszKopie()
{
    kopia::TfKopia okno(this);
    okno.pokaz();
    const kopia::WynikKopii w = kopia::ZapiszKopie(okno.postep());
    if (w.udana)
        okno.zakoncz();
    okno.close();
    if (!w.udana)
        core::komunikaty().blad(kopia::tekstNieudanejKopii(w.blad));
}

bool TfMain::OdtworzBazy(int nr)
{
    // No statement of this program may hold a table while its file is replaced, nor write the
    // restored files afterwards.
    daneZmienioneWczesniej_ = daneZmienione();
    polaczenie_.zamknij();
    kopia::TfKopia okno(this);
    okno.pokaz();
    const kopia::WynikOdtworzenia w = kopia::OdtworzBazy(nr, okno.postep());
    if (w.udane)
        okno.zakoncz();
    okno.close();
    if (!w.udane) {
        otworzTabele();
        core::komunikaty().informacja(w.komunikat);
        return false;
    }
    bazyOdtworzone_ = true;
    core::komunikaty().informacja(kopia::kOdtworzono);
    return true;
}

baza::WynikPrzeniesienia
TfMain::przeniesTabele(const std::function<baza::WynikPrzeniesienia()>& przenies)
{
    // As for a restore: no statement of this program may hold a table while it moves.
    daneZmienioneWczesniej_ = daneZmienione();
    polaczenie_.zamknij();
    const baza::WynikPrzeniesienia w = przenies();
    otworzTabele();
    return w;
}

void TfMain::OknoSerwera()
{
    TfSerwer okno(this);
    okno.naSerwer = [this](const QString& p, const baza::PostepPrzeniesienia& postep) {
        return przeniesTabele([&] { return baza::przeniesNaSerwer(p, postep); });
    };
    okno.zSerwera = [this](const baza::PostepPrzeniesienia& postep) {
        return przeniesTabele([&] { return baza::przeniesZSerwera(postep); });
    };
    okno.exec();
}

} // namespace velkora
