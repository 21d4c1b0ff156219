#include "ZapisDanych.h"

#include "DaneEdytora.h"
#include "baza/BledySilnika.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "core/SprawdzenieRekordu.h"

#include <QSqlQuery>

namespace ui {
namespace {

baza::Tabela tabela(const KontekstEdytora& k)
{
    return k.rodzajListy() == RodzajRekordu::Adresat ? baza::Tabela::Adresat
                                                     : baza::Tabela::Nadawca;
}

// The number of the group of that name (first row), or std::nullopt after the message.
std::optional<qint64> numerGrupy(const KontekstEdytora& k, const QString& nazwa)
{
    QSqlQuery q(k.baza());
    if (baza::OtworzZapytanie(q, baza::grupaWgNazwy(nazwa)) && q.next())
        return q.value("ID").toLongLong();
    core::komunikaty().informacja(kBladGrupy);
    return std::nullopt;
}

// The saved record made current in the main window: an addressee with its group, or a sender.
void pokazZapisany(KontekstEdytora& k, bool adresat, const QString& grupa, qint64 id)
{
    if (adresat)
        k.pokazAdresata(grupa, id);
    else
        k.pokazNadawce(id);
}

} // namespace

PoOperacji ZapiszDane(KontekstEdytora& k, const core::RekordAdresowy& pola, const QString& grupa)
{
    if (polaPuste(pola))
        return PoOperacji::Zostan;
    // A slip printed on a mistyped account pays a stranger: warn, but the clerk may know better.
    if (core::rachunekBledny(pola.Rachunek))
        core::komunikaty().ostrzezenie(core::kOstrzezenieRachunku);
    if (k.trybEdycji())
        return KorektaDanych(k, pola, grupa);

    core::RekordAdresowy r = pola;
    r.Visible = true;
    const bool adresat = k.rodzajListy() == RodzajRekordu::Adresat;
    QString pytanie;
    if (adresat) {
        const std::optional<qint64> nr = numerGrupy(k, grupa);
        if (!nr)
            return PoOperacji::Zostan;
        r.Grupa = *nr;
        pytanie =
            QString::fromUtf8("Czy na pewno dodać do bazy ADRESATÓW, do grupy: \"") + grupa + "\"?";
    } else {
        r.Grupa = 0;
        pytanie = QString::fromUtf8("Czy na pewno dodać do bazy NADAWCÓW?");
    }
    if (core::komunikaty().pytanie(pytanie) != core::Odpowiedz::Tak)
        return PoOperacji::Zostan;
    const std::optional<qint64> id = baza::dodajRekord(k.baza(), tabela(k), r);
    if (!id)
        return PoOperacji::Zostan;
    pokazZapisany(k, adresat, grupa, *id);
    return PoOperacji::Zamknij;
}

PoOperacji KorektaDanych(KontekstEdytora& k, const core::RekordAdresowy& pola, const QString& grupa)
{
    core::RekordAdresowy r = pola;
    r.Visible = true;
    const bool adresat = k.rodzajListy() == RodzajRekordu::Adresat;
    if (adresat) {
        const std::optional<qint64> nr = numerGrupy(k, grupa);
        if (!nr)
            return PoOperacji::Zostan;
        r.Grupa = *nr;
        r.ID = k.biezacyAdresat();
    } else {
        r.ID = k.biezacyNadawca();
        // A sender keeps whatever group number it has (always 0 from this editor).
        if (const auto stary = baza::wczytajRekord(k.baza(), baza::Tabela::Nadawca, r.ID))
            r.Grupa = stary->Grupa;
    }
    // The later of two saves wins. A record deleted on another workstation meanwhile is not
    // made again; the clerk's fields stay in the window, as they do after a failed save.
    const baza::BledyBazy bledy;
    if (!baza::zapiszRekord(k.baza(), tabela(k), r)) {
        if (!bledy.wystapily())
            core::komunikaty().ostrzezenie(kRekordUsuniety);
        k.odswiezListe();
        return PoOperacji::Zostan;
    }
    pokazZapisany(k, adresat, grupa, r.ID);
    k.odswiezListe();
    return PoOperacji::Zamknij;
}

PoOperacji Usuwanie(KontekstEdytora& k, const core::RekordAdresowy& pola)
{
    if (polaPuste(pola)) {
        core::komunikaty().informacja(QString::fromUtf8("Nie ma nic do usunięcia"));
        return PoOperacji::Zostan;
    }
    const QString linia = k.wybranaLinia();
    if (core::komunikaty().pytanie(QString::fromUtf8("Czy na pewno usunąć ") +
                                   core::nazwaZLinii(linia) + "?") != core::Odpowiedz::Tak)
        return PoOperacji::Zostan;
    if (baza::usunRekord(k.baza(), tabela(k), core::numerZLinii(linia)))
        k.odswiezListe();
    k.wybierzPierwszaLinie();
    return PoOperacji::Zamknij;
}

} // namespace ui
