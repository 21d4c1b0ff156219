/*
 * Holds the item dialog's logic apart from its window. It validates the entered data in a fixed
 * order, builds the addressee record for a new item, adds or updates register entries, and asks
 * the delete confirmation. dodajPrzesylke writes the addressee and the entry inside one
 * transaction. zapiszPrzesylke edits an existing entry in place.
 */
#include "DanePrzesylki.h"

#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"
#include "core/Komunikaty.h"

namespace vivurid {

std::optional<BladDodania> sprawdzDodanie(const DanePrzesylki& d)
{
    // The checks run in enum order, so when several fields are missing only the sender error is
    // reported.
    if (d.nadawca == 0)
        return BladDodania::Nadawca;
    // An addressee counts as given when any of first name, surname or company is non-empty.
    if (d.adresat.Imie.isEmpty() && d.adresat.Nazwisko.isEmpty() && d.adresat.Firma.isEmpty())
        return BladDodania::Adresat;
    if (d.rodzaj.isEmpty())
        return BladDodania::Rodzaj;
    return std::nullopt;
}

QString tekstBledu(BladDodania b)
{
    switch (b) {
    case BladDodania::Nadawca:
        return kBrakNadawcy;
    case BladDodania::Adresat:
        return kBrakAdresata;
    case BladDodania::Rodzaj:
        // Rodzaj breaks out of the switch to the common return, which also answers any value
        // outside the three.
        break;
    }
    return kBrakRodzaju;
}

core::RekordAdresowy nowyAdresat(const DanePrzesylki& d)
{
    const core::RekordAdresowy& z = d.adresat;
    core::RekordAdresowy r;
    // A new record always starts in group 0 and visible; fields not copied below keep the
    // RekordAdresowy defaults.
    r.Grupa = 0;
    r.Visible = true;
    r.Imie = z.Imie;
    r.Nazwisko = z.Nazwisko;
    r.Firma = z.Firma;
    r.NIP = z.NIP;
    r.Ulica = z.Ulica;
    r.Nr_posesji = z.Nr_posesji;
    r.Nr_lokalu = z.Nr_lokalu;
    r.Kod_pocztowy = z.Kod_pocztowy;
    r.Miasto = z.Miasto;
    r.Wojewodztwo = z.Wojewodztwo;
    r.Bank = z.Bank;
    r.Rachunek = z.Rachunek;
    r.Telefon = z.Telefon;
    return r;
}

std::optional<qint64> dodajPrzesylke(QSqlDatabase db, const DanePrzesylki& d)
{
    baza::Transakcja t(db);
    // Each early return leaves the transaction uncommitted, so no addressee is left without its
    // entry.
    if (!t.rozpoczeta())
        return std::nullopt;
    const auto adresat = baza::dodajRekord(db, baza::Tabela::Adresat, nowyAdresat(d));
    if (!adresat)
        return std::nullopt;
    baza::WpisRejestru w;
    w.ID_adresat = *adresat;
    w.ID_nadawca = d.nadawca;
    // A new entry is stamped at midnight of the chosen day.
    w.Data = QDateTime(d.data, QTime(0, 0));
    w.Zdarzenie = d.rodzaj;
    w.Kwota = d.kwota;
    w.Uwagi = d.uwagi;
    const auto wpis = baza::dodajWpis(db, w);
    if (!wpis || !t.zatwierdz())
        return std::nullopt;
    return wpis;
}

bool zapiszPrzesylke(QSqlDatabase db, qint64 wpis, qint64 nadawca, qint64 adresat,
                     const DanePrzesylki& d)
{
    auto w = baza::wczytajWpis(db, wpis);
    if (!w)
        return false;
    // Zero means "not chosen", so the stored sender and addressee stay as they were.
    if (nadawca != 0)
        w->ID_nadawca = nadawca;
    if (adresat != 0)
        w->ID_adresat = adresat;
    // The stored time of day is kept unless the day itself changed.
    if (w->Data.date() != d.data)
        w->Data = QDateTime(d.data, QTime(0, 0));
    w->Zdarzenie = d.rodzaj;
    w->Kwota = d.kwota;
    w->Uwagi = d.uwagi;
    return baza::zapiszWpis(db, *w);
}

bool potwierdzUsuniecie()
{
    // The second question is asked only after Yes to the first.
    return core::komunikaty().pytanie(kPytanieUsuniecie) == core::Odpowiedz::Tak &&
           core::komunikaty().pytanie(kNaPewno) == core::Odpowiedz::Tak;
}

} // namespace vivurid
