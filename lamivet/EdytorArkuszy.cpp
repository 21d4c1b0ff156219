/*
 * Holds the field rules and the three writes of the label editor. Each write loads the table,
 * checks the sheet against its limits and tells the clerk the outcome through the message service.
 * The field helpers parse with core::parsujLiczbe and give std::nullopt for text that is not a
 * number, leaving the field to the caller. A write's PoZapisie says whether it was stored and
 * which entry the list should select next.
 */
#include "EdytorArkuszy.h"

#include "GraniceArkusza.h"
#include "core/Formaty.h"
#include "core/Komunikaty.h"

#include <cmath>

namespace lamivet {

std::optional<QString> dwaMiejsca(const QString& tekst)
{
    const auto w = core::parsujLiczbe(tekst);
    if (!w)
        return std::nullopt;
    return core::formatujLiczbe(*w, 2);
}

std::optional<PoSzerokosci> wyjscieSzerokosci(const QString& tekst)
{
    const auto s = dwaMiejsca(tekst);
    if (!s)
        return std::nullopt;
    return PoSzerokosci{*s, QStringLiteral("0,00"), *s};
}

std::optional<PoIlosci> wyjscieIlosci(const QString& tekst)
{
    const auto w = core::parsujLiczbe(tekst);
    if (!w)
        return std::nullopt;
    // 100.5 rounds to 100 and stays allowed; 100.6 becomes 101 and is reported as too many, with
    // the text held at 100.
    const double n = std::nearbyint(*w); // halves to even
    if (n > 100)
        return PoIlosci{QStringLiteral("100"), true};
    return PoIlosci{QString::number(qint64(n)), false};
}

std::optional<QString> drugiOdstep(const QString& pierwszy, const QString& szerokosc)
{
    const auto p = core::parsujLiczbe(pierwszy);
    const auto s = core::parsujLiczbe(szerokosc);
    if (!p || !s)
        return std::nullopt;
    // Example: a first offset of 3 and a width of 50 give a second offset of 53, written with two
    // decimals.
    return core::formatujLiczbe(*p + *s, 2);
}

namespace {

// A sheet outside its limits is never written: it would print blank or cut labels.
bool odmowaLimitow(const TypArkusza& a)
{
    const auto odmowa = odmowaArkusza(a);
    if (odmowa)
        core::komunikaty().blad(*odmowa);
    return bool(odmowa);
}

} // namespace

QString notaKolumn(const QString& kolumny)
{
    return QString::fromUtf8("Liczbę kolumn określa się dla arkusza ułożonego pionowo, jak na "
                             "przykładzie obok, gdzie ilość kolumn wynosi : ") +
           kolumny + ".";
}

PoZapisie Dodaj(QSqlDatabase db, const QStringList& pola)
{
    const TypArkusza nowy = TypArkusza::zPol(pola);
    // Limits come before the name check, so a sheet out of limits gets only the limits message.
    if (odmowaLimitow(nowy))
        return {};
    for (const TypArkusza& a : wczytajArkusze(db))
        if (a.Nazwa == nowy.Nazwa) {
            core::komunikaty().informacja(QString::fromUtf8(
                "Etykieta o takiej nazwie jest już w bazie. Proszę podać inną nazwę."));
            return {};
        }
    if (!dodajArkusz(db, nowy))
        return {};
    core::komunikaty().informacja(QStringLiteral("Zapisane"));
    return {true, nowy.wpis()};
}

PoZapisie Korekta(QSqlDatabase db, const QStringList& pola, const QString& wybranyWpis)
{
    const QList<TypArkusza> arkusze = wczytajArkusze(db);
    if (arkusze.isEmpty()) {
        core::komunikaty().informacja(QString::fromUtf8("Nie ma nic do poprawienia."));
        return {};
    }
    TypArkusza nowy = TypArkusza::zPol(pola);
    if (odmowaLimitow(nowy))
        return {};
    for (const TypArkusza& a : arkusze)
        if (a.Nazwa == nowy.Nazwa || a.wpis() == wybranyWpis) {
            nowy.id = a.id;
            if (!poprawArkusz(db, nowy))
                return {};
            core::komunikaty().informacja(QString::fromUtf8("Poprawione."));
            return {true, nowy.wpis()};
        }
    return {};
}

PoZapisie Usun(QSqlDatabase db, const QString& wybranyWpis)
{
    const QList<TypArkusza> arkusze = wczytajArkusze(db);
    if (arkusze.isEmpty()) {
        core::komunikaty().informacja(QString::fromUtf8("Nie ma nic do usunięcia."));
        return {};
    }
    if (core::komunikaty().pytanie(QString::fromUtf8("Czy usunąć ") + wybranyWpis + "?") !=
        core::Odpowiedz::Tak)
        return {};
    // The question comes before the lookup; an entry that no record has ends the call with no
    // message.
    const auto a = arkuszWgWpisu(arkusze, wybranyWpis);
    if (!a || !usunArkusz(db, a->id))
        return {};
    core::komunikaty().informacja(QString::fromUtf8("Usunięte."));
    return {true, std::nullopt};
}

} // namespace lamivet
