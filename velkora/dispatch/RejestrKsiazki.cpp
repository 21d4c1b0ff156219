/*
 * Turns the rows of a dispatch book into register entries, one "przesyłka polecona" per row with
 * an addressee, written through baza::dodajWpis. The list overload wraps its rows with
 * wierszeListy and hands them to the reader overload, which does all the work: optional
 * confirmation, REWERS switched off, a sender check, then a row loop that stops at the first bad
 * ID or failed write.
 */
#include "RejestrKsiazki.h"

#include "baza/Rejestr.h"
#include "core/Komunikaty.h"

namespace velkora::ksiazka {

QString uwagiWpisuKsiazki(const Wiersz& w)
{
    const QString numer = w[kNrNadawczy];
    const QString uwagi = rejestr::uwagiWpisu(w[kUwagi], false);
    // A row with number 123 gives "R-123 " followed by the notes uwagiWpisu returns; an empty
    // number gives those notes alone.
    return numer.isEmpty() ? uwagi : QStringLiteral("R-") + numer + QLatin1Char(' ') + uwagi;
}

WynikRejestruKsiazki DodajDoVederovuKsiazkeNadawcza(const rejestr::KontekstRejestru& k,
                                                    const QList<Wiersz>& wiersze, qint64 nadawca,
                                                    const std::function<void()>& wylaczRewers,
                                                    const QDateTime& teraz)
{
    return DodajDoVederovuKsiazkeNadawcza(k, wierszeListy(wiersze), nadawca, wylaczRewers, teraz);
}

WynikRejestruKsiazki DodajDoVederovuKsiazkeNadawcza(const rejestr::KontekstRejestru& k,
                                                    const NastepnyWiersz& nastepny,
                                                    qint64 nadawca,
                                                    const std::function<void()>& wylaczRewers,
                                                    const QDateTime& teraz)
{
    if (k.opcje.potwierdzenie &&
        core::komunikaty().pytanie(rejestr::kPytanieORejestr, core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return {0, true};
    if (k.rewers && wylaczRewers)
        wylaczRewers();
    // Entries with sender 0 would belong to nobody.
    if (nadawca == 0) {
        core::komunikaty().informacja(rejestr::kNieZapisano);
        return {};
    }
    WynikRejestruKsiazki wynik;
    Wiersz w;
    // r counts every row read from 1, skipped ones too, and serves only the error message.
    for (int r = 1; nastepny(w); ++r) {
        const QString id = w[kId].trimmed();
        bool ok = false;
        const qint64 adresat = id.toLongLong(&ok);
        // An empty ID or a numeric 0 marks a row without addressee, skipped without a message.
        if (id.isEmpty() || (ok && adresat == 0))
            continue;
        if (!ok || adresat < 0) {
            core::komunikaty().blad(
                QString::fromUtf8("Błędny numer adresata w wierszu %1: \"%2\". Pozostałe "
                                  "przesyłki nie zostały zapisane do Vederovu.")
                    .arg(r)
                    .arg(id));
            // Entries already written stay; wynik.dodane counts them and pelny stays false.
            return wynik;
        }
        baza::WpisRejestru wpis;
        wpis.ID_adresat = adresat;
        wpis.ID_nadawca = nadawca;
        wpis.Data = teraz;
        wpis.Zdarzenie = kPrzesylkaPolecona;
        wpis.Kwota = w[kPobranie];
        wpis.Uwagi = uwagiWpisuKsiazki(w);
        // The storage layer has shown the engine's error.
        if (!baza::dodajWpis(k.db, wpis)) {
            core::komunikaty().informacja(rejestr::kNieZapisano);
            return wynik;
        }
        ++wynik.dodane;
    }
    wynik.pelny = true;
    return wynik;
}

} // namespace velkora::ksiazka
