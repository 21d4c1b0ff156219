/*
 * Keeps the transfer summary as one list: the transfers, then the separator and sum slots as its
 * last two entries, so grid row r is index r - 1 and liczba() counts transfers only. Every change
 * ends by refreshing the sum from suma(). The free functions validate, ask through
 * core::komunikaty() and only then call the member that changes the rows.
 */
#include "Zestawienie.h"

#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "core/Kwoty.h"

namespace velkora::ksiazka {
namespace {

// Indices into the addressee card. QStringList::value gives an empty string past the card's end,
// so a short card fails the account and name checks below.
constexpr int kImie = 0, kFirma = 1, kRachunek = 6;

void informacja(const char* tekst)
{
    core::komunikaty().informacja(QString::fromUtf8(tekst));
}

} // namespace

QString naglowekOdbiorcy(int n)
{
    return QStringLiteral("Odbiorca : %1").arg(n);
}

QStringList naglowkiZestawienia(int n)
{
    // A negative n gives the bare heading; any other n gives the counted one, e.g. 3 gives
    // "Odbiorca : 3".
    return {n < 0 ? QStringLiteral("Odbiorca") : naglowekOdbiorcy(n),
            QStringLiteral("Numer rachunku"), QStringLiteral("Kwota")};
}

Zestawienie::Zestawienie()
{
    wyczysc();
}

double Zestawienie::suma() const
{
    double s = 0;
    for (int r = 1; r <= liczba(); ++r)
        s += core::parsujLiczbe(wiersz(r)[zKwota]).value_or(0);
    return s;
}

int Zestawienie::dodaj(const WierszZestawienia& w)
{
    // Index liczba() is the separator's, so the new row lands after the last transfer. With 2
    // transfers (4 entries), it goes to index 2, liczba() becomes 3, and grid row 3 is returned.
    wiersze_.insert(liczba(), w);
    przepiszKoniec();
    return liczba();
}

void Zestawienie::usun(int r)
{
    if (!przelew(r))
        return;
    wiersze_.removeAt(r - 1);
    przepiszKoniec();
}

void Zestawienie::wyczysc()
{
    wiersze_ = {WierszZestawienia{}, WierszZestawienia{}};
    wybrany = 0;
    przepiszKoniec();
}

void Zestawienie::ustaw(int r, const WierszZestawienia& w)
{
    if (r < 1 || r > wierszy())
        return;
    wiersze_[r - 1] = w;
    // Only the sum's amount is refreshed; the separator keeps whatever was written.
    wiersze_.last()[zKwota] = core::formatujKwote(suma());
}

void Zestawienie::przepiszKoniec()
{
    // wiersze_[liczba()] is the second-to-last entry, the separator slot.
    wiersze_[liczba()] = {QString(), QString(), kSeparatorKwot};
    wiersze_.last() = {QString(), kSuma, core::formatujKwote(suma())};
}

WynikDodaniaPrzelewu dodajPrzelew(Zestawienie& z, const QStringList& karta, QString& wartosc,
                                  QString& kwota)
{
    if (const auto bledne = sprawdzKwoty(wartosc, kwota))
        return {0, bledne};
    // Counts transfers only: with 49 present the fiftieth is still added.
    if (z.liczba() >= kMaksPrzelewow) {
        informacja("Na jednym arkuszu może znaleźć się max. 50 poleceń przelewów.");
        return {};
    }
    if (karta.value(kRachunek).size() < kDlugoscRachunku) {
        informacja("Numer rachunku bankowego adresata jest niepoprawny.");
        return {};
    }
    // A zero amount and one that does not parse both come out as 0 here and are refused, with the
    // pobranie field named for the focus.
    if (core::parsujLiczbe(kwota).value_or(0) == 0) {
        informacja("Niepoprawna wartość w polu: \"Kwota\"");
        return {0, PoleKwoty::Pobranie};
    }
    const QString firma = karta.value(kFirma), imie = karta.value(kImie);
    if (firma.isEmpty() && imie.isEmpty()) {
        informacja("Niepoprawna nazwa odbiorcy lub jej brak");
        return {};
    }
    // The firm's name wins over the person's. The new row becomes the selected one.
    const int r = z.dodaj({firma.isEmpty() ? imie : firma, karta.value(kRachunek), kwota});
    z.wybrany = r;
    return {r, std::nullopt};
}

bool usunPrzelew(Zestawienie& z)
{
    const int r = z.wierszDlaKlikniecia();
    // With nothing selected, the click means row 1. The separator and sum rows, or rows carrying
    // their texts, are not removed.
    if (!z.przelew(r) || z.wiersz(r)[zKwota] == kSeparatorKwot || z.wiersz(r)[zRachunek] == kSuma)
        return false;
    if (core::komunikaty().pytanie(
            QString::fromUtf8("Czy usunąć wybraną pozycję z Zestawienia Przelewów?"),
            core::RodzajPytania::TakNie, core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return false;
    z.usun(r);
    return true;
}

bool wyczyscZestawienie(Zestawienie& z, bool pytaj)
{
    if (pytaj && core::komunikaty().pytanie(
                     QString::fromUtf8("Czy usunąć zawartość Zestawienia Przelewów?"),
                     core::RodzajPytania::TakNie, core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return false;
    z.wyczysc();
    return true;
}

bool zatwierdzPoprawkeZestawienia(Zestawienie& z, int r, const WierszZestawienia& w)
{
    // Only transfer rows have their amount checked; the separator and sum rows take any text.
    if (z.przelew(r) && !core::parsujKwote(w[zKwota])) {
        core::komunikaty().informacja(komunikatPola(QStringLiteral("Kwota")));
        return false;
    }
    z.ustaw(r, w);
    return true;
}

} // namespace velkora::ksiazka
