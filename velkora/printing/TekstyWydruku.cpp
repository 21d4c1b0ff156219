/*
 * Builds the texts a form prints from the two cards and the amount fields. When `rewers` is set,
 * the sender and addressee cards swap their payer and recipient roles. Each card is forced to
 * exactly kPolaKarty entries, so lookups by Pole never fall outside the list. Each amount yields
 * two texts: an "=" text that is left empty for zero, and a words text that is produced only for a
 * positive number.
 */
#include "TekstyWydruku.h"

#include "core/Formaty.h"
#include "core/Kwoty.h"

#include <cmath>

namespace velkora::druk {
namespace {

// Resizing pads a short card with empty strings and drops any entries past kPolaKarty, so both
// cards in TekstyWydruku have the same length.
QStringList jedenascie(QStringList karta)
{
    karta.resize(kPolaKarty);
    return karta;
}

} // namespace

bool kwotaZerowa(const QString& pole)
{
    // An empty field, or one holding only blanks, counts as zero, so no "=" text is printed for
    // it.
    if (pole.trimmed().isEmpty())
        return true;
    const auto liczba = core::parsujLiczbe(pole);
    // Text that is not a number is not zero: "abc" gives false, so tekstKwoty prints "=abc" as
    // typed.
    return liczba && *liczba == 0;
}

QString tekstKwoty(const QString& pole)
{
    return kwotaZerowa(pole) ? QString() : QStringLiteral("=") + pole;
}

QString slowaKwoty(const QString& pole)
{
    const auto liczba = core::parsujLiczbe(pole);
    // The negated comparison also rejects NaN; zero and negative amounts get no words.
    if (!liczba || !(*liczba > 0))
        return {};
    return core::KwotaSlownie(*liczba);
}

QStringList linieAdresu(const QStringList& karta)
{
    // QStringList::value returns an empty string for an index the card does not have.
    const auto pole = [&](Pole p) { return karta.value(int(p)); };
    QStringList linie;
    for (Pole p : {Pole::Nazwa, Pole::Firma})
        if (!pole(p).isEmpty())
            linie << pole(p);
    // The street line and the postcode-and-town line are always added, even when empty, while the
    // name, firm and country lines are added only when present.
    linie << pole(Pole::Ulica) << pole(Pole::KodMiasto);
    if (!pole(Pole::Panstwo).isEmpty())
        linie << pole(Pole::Panstwo);
    return linie;
}

TekstyWydruku tekstyWydruku(const DaneWydruku& d)
{
    TekstyWydruku t;
    // With `rewers`, the addressee's card becomes the payer and the sender's card becomes the
    // recipient.
    t.platnik = jedenascie(d.rewers ? d.kartaAdresata : d.kartaNadawcy);
    t.odbiorca = jedenascie(d.rewers ? d.kartaNadawcy : d.kartaAdresata);
    t.kwota = tekstKwoty(d.kwota);
    t.slowaKwoty = slowaKwoty(d.kwota);
    t.wartosc = tekstKwoty(d.wartosc);
    t.slowaWartosci = slowaKwoty(d.wartosc);
    t.tytul = d.tytul;
    t.kwotaZerowa = kwotaZerowa(d.kwota);
    return t;
}

} // namespace velkora::druk
