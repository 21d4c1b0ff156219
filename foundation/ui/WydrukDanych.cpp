/*
 * Builds a one-page print report from an address record. Each of the fourteen label/value pairs
 * becomes two text items placed row by row on an A4 page. The finished page goes into a Raport
 * under the given title.
 */
#include "WydrukDanych.h"

#include "raport/Jednostki.h"

namespace ui {

raport::Raport wydrukDanych(const core::RekordAdresowy& p, const QString& tytul)
{
    // The address row always carries " / ", even without a flat number.
    const std::pair<const char*, QString> wiersze[] = {
        {"Stanowisko", p.Stanowisko},
        {"Imię", p.Imie},
        {"Nazwisko", p.Nazwisko},
        {"Firma", p.Firma},
        {"Adres", p.Ulica + " " + p.Nr_posesji + " / " + p.Nr_lokalu},
        {"Kod pocztowy", p.Kod_pocztowy},
        {"Miejscowość", p.Miasto},
        {"Województwo", p.Wojewodztwo},
        {"Państwo", p.Panstwo},
        {"NIP", p.NIP},
        {"Bank", p.Bank},
        {"Numer rachunku", p.Rachunek},
        {"Telefon", p.Telefon},
        {"Inne informacje", p.Inne},
    };
    raport::Strona strona = raport::Strona::a4();
    // Distances are in millimetres, matching the 210 of the A4 width. Rows start 25 from the top
    // and step by 8, so the fourteenth row begins at 25 + 13 * 8 = 129.
    constexpr double gora = 25, wysokosc = 8, lewa = 15, szerokoscEtykiety = 50, odstep = 5;
    // The value column is 210 − 15 − 50 − 5 − 15 = 125 wide, which leaves a right margin of 15
    // equal to the left one.
    const double szerokoscWartosci = 210 - lewa - szerokoscEtykiety - odstep - 15;
    int n = 0;
    for (const auto& [etykieta, wartosc] : wiersze) {
        const double y = gora + n * wysokosc;
        // n is incremented after y is computed, so y uses the zero-based row while the item names
        // count from 1 (Etykieta1, Wartosc1).
        ++n;
        raport::Tekst e;
        e.ramka = raport::prostokatMm(lewa, y, szerokoscEtykiety, wysokosc);
        e.tresc = QString::fromUtf8(etykieta);
        e.czcionka.punkty = 11;
        e.czcionka.pogrubiona = true;
        e.poziomo = raport::Poziomo::Prawo;
        strona.dodaj("Etykieta" + QString::number(n), e);

        raport::Tekst w;
        w.ramka =
            raport::prostokatMm(lewa + szerokoscEtykiety + odstep, y, szerokoscWartosci, wysokosc);
        w.tresc = wartosc;
        w.czcionka.punkty = 11;
        strona.dodaj("Wartosc" + QString::number(n), w);
    }
    raport::Raport r;
    r.tytul = tytul;
    r.strony.push_back(std::move(strona));
    return r;
}

} // namespace ui
