/*
 * Records one printed form in the register: the options and the person's answer decide whether to
 * write at all, both party numbers must be non-zero, and the notes pass through uwagiWpisu before
 * baza::dodajWpis stores the entry and gives its number.
 */
#include "DodajDoVederovu.h"

#include "baza/Rejestr.h"
#include "core/Komunikaty.h"

namespace rejestr {

QString uwagiWpisu(const QString& uwagi, bool rewers)
{
    static const QString przedrostek = QStringLiteral("REWERS: ");
    // Example: "REWERS: Faktura 7/2024" under REWERS becomes "REWERS Faktura 7/2024", and without
    // it "Faktura 7/2024"; other notes are kept whole.
    QString wynik = uwagi.startsWith(przedrostek) ? uwagi.mid(przedrostek.size()) : uwagi;
    if (rewers)
        wynik.prepend(QStringLiteral("REWERS "));
    return wynik;
}

std::optional<qint64> DodajDoVederovu(const KontekstRejestru& k, qint64 adresat, qint64 nadawca,
                                      const QString& zdarzenie, const QString& kwota,
                                      const QString& uwagi, const QDateTime& teraz)
{
    // The question comes before every other check, so a "no" ends the call silently, even with a
    // zero number.
    if (k.opcje.potwierdzenie &&
        core::komunikaty().pytanie(kPytanieORejestr, core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return std::nullopt;
    // With both options off nothing is recorded and nothing is shown.
    if (!k.opcje.automatyczne && !k.opcje.potwierdzenie)
        return std::nullopt;
    if (adresat == 0 || nadawca == 0) {
        core::komunikaty().informacja(kNieZapisano);
        return std::nullopt;
    }
    baza::WpisRejestru w;
    w.ID_adresat = adresat;
    w.ID_nadawca = nadawca;
    w.Data = teraz;
    w.Zdarzenie = zdarzenie;
    w.Kwota = kwota;
    w.Uwagi = uwagiWpisu(uwagi, k.rewers);
    // The storage layer has shown the engine's error; the person still learns that this
    // printout is missing from the register.
    const std::optional<qint64> id = baza::dodajWpis(k.db, w);
    if (!id)
        core::komunikaty().informacja(kNieZapisano);
    return id;
}

} // namespace rejestr
