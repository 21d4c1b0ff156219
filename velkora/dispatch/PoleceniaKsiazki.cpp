/*
 * Implements the book commands as free functions on a Ksiazka: adding the current addressee after
 * both amount fields are checked, deleting one or all rows behind questions, the popup commands
 * that wykonaj dispatches, dispatch-number parsing and formatting, and the row editor's checks and
 * commit. Commands aimed at one row take it from wierszDlaPolecen, or wierszDlaKlikniecia for
 * deletion and the click, and stop when that gives 0. Fees and weights share one path through the
 * Wielkosc descriptors, which remember the last value in a Ksiazka member so that "dopisz" and
 * "wpisz" can reuse it. Questions and messages go through core::komunikaty(), typed text through
 * the PytanieOTekst callback.
 */
#include "PoleceniaKsiazki.h"

#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "core/Kwoty.h"

#include <QRegularExpression>
#include <array>
#include <tuple>

namespace velkora::ksiazka {
namespace {

QString u(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;

// Entries follow Polecenie's declared order; consecutive entries sharing a grupa string form one
// submenu group, each with its item text and shortcut.
const std::array<PozycjaMenu, 18> kMenu = {{
    {Polecenie::OplataWysokosc, "Opłata", "wysokość", QKeyCombination(Qt::Key_F2)},
    {Polecenie::OplataDopisz, "Opłata", "dopisz", QKeyCombination(Qt::Key_F3)},
    {Polecenie::OplataWyczysc, "Opłata", "wyczyść", QKeyCombination(Qt::Key_F4)},
    {Polecenie::OplataWyczyscWszystko, "Opłata", "wyczyść WSZYSTKO", kCtrl | Qt::Key_F4},
    {Polecenie::UwagiZpo, "Uwagi", "ZPO", QKeyCombination(Qt::Key_F5)},
    {Polecenie::UwagiPm, "Uwagi", "Pm", QKeyCombination(Qt::Key_F6)},
    {Polecenie::UwagiPriorytet, "Uwagi", "Priorytet", QKeyCombination(Qt::Key_F7)},
    {Polecenie::UwagiWyczysc, "Uwagi", "wyczyść", QKeyCombination(Qt::Key_F8)},
    {Polecenie::UwagiWyczyscWszystko, "Uwagi", "wyczyść wszystko", kCtrl | Qt::Key_F8},
    {Polecenie::NumerStart, "Numer nadawczy", "START", QKeyCombination(Qt::Key_F9)},
    {Polecenie::NumerPlus, "Numer nadawczy", "+1", QKeyCombination(Qt::Key_F10)},
    {Polecenie::NumerMinus, "Numer nadawczy", "-1", QKeyCombination(Qt::Key_F11)},
    {Polecenie::NumerWyczysc, "Numer nadawczy", "wyczyść", QKeyCombination(Qt::Key_F12)},
    {Polecenie::NumerWyczyscWszystko, "Numer nadawczy", "wyczyść WSZYSTKO", kCtrl | Qt::Key_F12},
    {Polecenie::MasaUstal, "Masa", "ustalenie wagi", kAlt | Qt::Key_F1},
    {Polecenie::MasaWpisz, "Masa", "wpisz ustaloną wagę", kAlt | Qt::Key_F2},
    {Polecenie::MasaWyczysc, "Masa", "wyczyść", kAlt | Qt::Key_F3},
    {Polecenie::MasaWyczyscWszystkie, "Masa", "wyczyść wszystkie", kAlt | Qt::Key_F4},
}};

// A fee or a weight: its column, decimals, dialog caption, the last value entered and what
// the dialog takes (a fee is money, two decimals at most; a weight keeps its three).
struct Wielkosc {
    // The book column the value is written into.
    int kolumna;
    // Decimals passed to formatujLiczbe: 2 for a fee, 3 for a weight.
    int miejsca;
    const char* tytul;
    // Pointer to the Ksiazka member that keeps the last value entered, so each book remembers its
    // own fee and weight.
    double Ksiazka::*ostatnia;
    // Parser for the typed text: parsujKwote for money, parsujLiczbe for a weight.
    std::optional<double> (*parsuj)(const QString&);
};
const Wielkosc kOplaty{kOplata, 2, "Wpisz wysokość opłaty ...", &Ksiazka::ostatniaOplata,
                       &core::parsujKwote};
const Wielkosc kWaga{kMasa, 3, "Wpisz wagę przesyłki ...", &Ksiazka::ostatniaWaga,
                     &core::parsujLiczbe};

// The dialog until a number is given: false when the first one was cancelled. A later
// cancel keeps the previous value, which is then written as after a number.
bool zapytajOWielkosc(Ksiazka& k, const Wielkosc& w, const PytanieOTekst& zapytaj)
{
    // The prompt repeats while the text does not parse: cancelling the first prompt gives false,
    // while a bad entry followed by a cancel gives true with the remembered value unchanged.
    for (bool pierwszy = true;; pierwszy = false) {
        const std::optional<QString> t = zapytaj(u(w.tytul));
        if (!t)
            return !pierwszy;
        if (const auto v = w.parsuj(*t)) {
            // The remembered value is updated before the caller writes it, so later "dopisz" and
            // "wpisz" commands reuse it.
            k.*w.ostatnia = *v;
            return true;
        }
    }
}

bool ustalWielkosc(Ksiazka& k, const Wielkosc& w, const PytanieOTekst& zapytaj)
{
    const int r = k.wierszDlaPolecen();
    // Unlike wpiszWielkosc, this always asks, even when a value is already remembered.
    if (r == 0 || !zapytajOWielkosc(k, w, zapytaj))
        return false;
    k.ustaw(r, w.kolumna, core::formatujLiczbe(k.*w.ostatnia, w.miejsca));
    return true;
}

bool wpiszWielkosc(Ksiazka& k, const Wielkosc& w, const PytanieOTekst& zapytaj)
{
    const int r = k.wierszDlaPolecen();
    if (r == 0)
        return false;
    // Asks only while nothing is remembered; its result is ignored, so after a cancel the zero
    // value is still written into the row.
    if (k.*w.ostatnia == 0)
        zapytajOWielkosc(k, w, zapytaj);
    k.ustaw(r, w.kolumna, core::formatujLiczbe(k.*w.ostatnia, w.miejsca));
    return true;
}

bool ustawKolumne(Ksiazka& k, int kolumna, const QString& tekst)
{
    const int r = k.wierszDlaPolecen();
    if (r == 0)
        return false;
    k.ustaw(r, kolumna, tekst);
    return true;
}

bool wyczyscWszystkie(Ksiazka& k, int kolumna, const char* pytanie)
{
    using core::Odpowiedz;
    // Two questions, both defaulting to "Nie"; the second is asked only after "Tak" to the first,
    // and the column is cleared only after two answers of "Tak".
    if (core::komunikaty().pytanie(u(pytanie), core::RodzajPytania::TakNie, Odpowiedz::Nie) !=
            Odpowiedz::Tak ||
        core::komunikaty().pytanie(QStringLiteral("Czy na pewno?"), core::RodzajPytania::TakNie,
                                   Odpowiedz::Nie) != Odpowiedz::Tak)
        return false;
    k.wyczyscKolumne(kolumna);
    return true;
}

bool zmienNumer(Ksiazka& k, int krok)
{
    const int r = k.wierszDlaPolecen();
    // The lower bound keeps results at 1 or more: "+1" accepts 1..99999 (99999 gives "100000"),
    // while "-1" accepts 2..99999 and refuses "00001". An empty or non-numeric ostatniNumer fails
    // toLongLong and is refused.
    const int dolna = krok > 0 ? 0 : 1;
    // A number of more digits than a qint64 holds lies past 99999 anyway.
    bool ok = false;
    const qint64 n = k.ostatniNumer.toLongLong(&ok);
    if (r == 0 || !ok || !(n > dolna && n <= 99999))
        return false;
    k.ostatniNumer = formatujNumer(int(n) + krok);
    k.ustaw(r, kNrNadawczy, k.ostatniNumer);
    return true;
}

bool numerStart(Ksiazka& k, const PytanieOTekst& zapytaj)
{
    const int r = k.wierszDlaPolecen();
    if (r == 0)
        return false;
    const std::optional<QString> t = zapytaj(QStringLiteral("Wpisz numer nadawczy ..."));
    if (!t)
        return false;
    // A text that is no dispatch number falls back to "+1" on the previous one: with "00041"
    // remembered, "abc" writes "00042". If that is refused too, the unchanged ostatniNumer is
    // still written.
    if (const auto numer = numerNadawczy(*t))
        k.ostatniNumer = *numer;
    else
        zmienNumer(k, +1);
    k.ustaw(r, kNrNadawczy, k.ostatniNumer);
    return true;
}

} // namespace

QString komunikatPola(const QString& nazwa)
{
    return QString::fromUtf8("Błędna wartość w polu: \"%1\".").arg(nazwa);
}

QString komunikatKwoty(PoleKwoty pole)
{
    return komunikatPola(pole == PoleKwoty::Wartosc ? QString::fromUtf8("Wartość")
                                                    : QStringLiteral("Wpłata/pobranie"));
}

QString sprawdzKwote(QString& tekst, PoleKwoty pole)
{
    // A valid amount is rewritten in the formatted form; anything else becomes "0" and returns the
    // field's message for the caller to show.
    if (const auto v = core::parsujKwote(tekst)) {
        tekst = core::formatujKwote(*v);
        return {};
    }
    tekst = QStringLiteral("0");
    return komunikatKwoty(pole);
}

std::optional<PoleKwoty> sprawdzKwoty(QString& wartosc, QString& pobranie)
{
    // Checks Wartość first and stops at the first failure, so a bad Wartość leaves the pobranie
    // text unchecked and unformatted.
    for (auto [tekst, pole] :
         {std::pair{&wartosc, PoleKwoty::Wartosc}, std::pair{&pobranie, PoleKwoty::Pobranie}}) {
        const QString komunikat = sprawdzKwote(*tekst, pole);
        if (!komunikat.isEmpty()) {
            core::komunikaty().informacja(komunikat);
            return pole;
        }
    }
    return std::nullopt;
}

QString nazwaAdresata(const QStringList& karta)
{
    // QStringList::value gives an empty string past the end, so a short card yields empty parts
    // instead of failing.
    const QString nazwisko = karta.value(0), firma = karta.value(1);
    if (!nazwisko.isEmpty() && !firma.isEmpty())
        return nazwisko + ' ' + firma;
    return nazwisko.isEmpty() ? firma : nazwisko;
}

Wiersz wierszAdresata(const AdresatKsiazki& a, const QString& wartosc, const QString& pobranie)
{
    Wiersz w;
    w[kAdresat] = nazwaAdresata(a.karta);
    // The city column joins card entry 3 ("Kod, miasto") and entry 2 ("Adres") with a space
    // between them.
    w[kMiasto] = a.karta.value(3) + ' ' + a.karta.value(2);
    w[kWartosc] = wartosc;
    w[kPobranie] = pobranie;
    w[kId] = QString::number(a.id);
    return w;
}

WynikDodania DodajDoKsiazkiNadawczej(Ksiazka& k, const AdresatKsiazki& a, QString& wartosc,
                                     QString& pobranie)
{
    // Refused before the amounts are checked, so neither field text is changed.
    if (a.id <= 0) {
        core::komunikaty().informacja(kBrakAdresata);
        return {};
    }
    // Bad amounts leave the book untouched and report the failing field, with 0 as the row.
    if (const auto bledne = sprawdzKwoty(wartosc, pobranie))
        return {0, bledne};
    const int r = k.dodaj(wierszAdresata(a, wartosc, pobranie));
    k.wybrany = r;
    return {r, std::nullopt};
}

bool UsunWszystkoZKsiazkiNadawczej(Ksiazka& k, bool pytaj)
{
    if (pytaj && core::komunikaty().pytanie(
                     QString::fromUtf8("Czy usunąć widoczną zawartość Książki Nadawczej?"),
                     core::RodzajPytania::TakNie, core::Odpowiedz::Nie) != core::Odpowiedz::Tak)
        return false;
    k.wyczysc();
    return true;
}

bool UsunZKsiazkiNadawczej(Ksiazka& k)
{
    const int r = k.wierszDlaKlikniecia();
    if (r == 0)
        return false;
    // Deleting the only row goes through the clear-all question instead of naming the addressee.
    if (k.liczba() == 1)
        return UsunWszystkoZKsiazkiNadawczej(k, true);
    const QString pytanie =
        QString::fromUtf8("Czy usunąć \"%1\" z Książki Nadawczej?").arg(k.tekst(r, kAdresat));
    // This question defaults to "Tak", unlike the clear-all questions, which default to "Nie".
    if (core::komunikaty().pytanie(pytanie, core::RodzajPytania::TakNie, core::Odpowiedz::Tak) !=
        core::Odpowiedz::Tak)
        return false;
    k.usun(r);
    return true;
}

std::span<const PozycjaMenu> pozycjeMenu()
{
    return kMenu;
}

bool wykonaj(Ksiazka& k, Polecenie p, const PytanieOTekst& zapytaj)
{
    switch (p) {
    case Polecenie::OplataWysokosc:
        return ustalWielkosc(k, kOplaty, zapytaj);
    case Polecenie::OplataDopisz:
        return wpiszWielkosc(k, kOplaty, zapytaj);
    case Polecenie::OplataWyczysc:
        return ustawKolumne(k, kOplaty.kolumna, {});
    case Polecenie::OplataWyczyscWszystko:
        return wyczyscWszystkie(
            k, kOplaty.kolumna,
            "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z opłatami. Czy kontynuować?");
    case Polecenie::UwagiZpo:
        return ustawKolumne(k, kUwagi, QStringLiteral("ZPO"));
    case Polecenie::UwagiPm:
        return ustawKolumne(k, kUwagi, QStringLiteral("Pm"));
    case Polecenie::UwagiPriorytet:
        return ustawKolumne(k, kUwagi, QStringLiteral("Priorytet"));
    case Polecenie::UwagiWyczysc:
        return ustawKolumne(k, kUwagi, {});
    case Polecenie::UwagiWyczyscWszystko:
        return wyczyscWszystkie(
            k, kUwagi, "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z uwagami. Czy kontynuować?");
    case Polecenie::NumerStart:
        return numerStart(k, zapytaj);
    case Polecenie::NumerPlus:
        return zmienNumer(k, +1);
    case Polecenie::NumerMinus:
        return zmienNumer(k, -1);
    case Polecenie::NumerWyczysc:
        return ustawKolumne(k, kNrNadawczy, {});
    case Polecenie::NumerWyczyscWszystko:
        return wyczyscWszystkie(k, kNrNadawczy,
                                "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z numerem nadawczym. "
                                "Czy kontynuować?");
    case Polecenie::MasaUstal:
        return ustalWielkosc(k, kWaga, zapytaj);
    case Polecenie::MasaWpisz:
        return wpiszWielkosc(k, kWaga, zapytaj);
    case Polecenie::MasaWyczysc:
        return ustawKolumne(k, kWaga.kolumna, {});
    case Polecenie::MasaWyczyscWszystkie:
        return wyczyscWszystkie(
            k, kWaga.kolumna,
            "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z wagą przesyłki. Czy kontynuować?");
    }
    // Reached only for a value outside the enumerators, which changes nothing.
    return false;
}

QString formatujNumer(int numer)
{
    // Pads to five digits but never truncates: 7 gives "00007", 123456 stays "123456".
    return QString::number(numer).rightJustified(5, QLatin1Char('0'));
}

std::optional<QString> numerNadawczy(const QString& tekst)
{
    // Built once from kCyfryNumeru, so the digit limit follows that core constant.
    static const QRegularExpression cyfry(QStringLiteral("^\\d{1,%1}$").arg(kCyfryNumeru));
    static const QRegularExpression odstepy(QStringLiteral("\\s"));
    // The post prints its numbers in groups; the groups' spaces are no part of the number.
    const QString t = QString(tekst).remove(odstepy);
    if (!cyfry.match(t).hasMatch())
        return std::nullopt;
    // Pads only: "1 2" becomes "00012", while a seven-digit number keeps all seven digits.
    return t.rightJustified(5, QLatin1Char('0'));
}

PolaEdycji polaWiersza(const Wiersz& w)
{
    // Brace order must match the declaration order of PolaEdycji's members, since the struct is
    // filled as an aggregate.
    return {w[kAdresat], w[kMiasto],     w[kWartosc], w[kPobranie],
            w[kUwagi],   w[kNrNadawczy], w[kOplata],  w[kMasa]};
}

QString poWyjsciuZPola(const QString& tekst, int miejsca)
{
    // Two decimals select the money parser, any other count the plain number parser; text that
    // parses in neither is returned unchanged.
    const auto v = miejsca == 2 ? core::parsujKwote(tekst) : core::parsujLiczbe(tekst);
    return v ? core::formatujLiczbe(*v, miejsca) : tekst;
}

std::optional<BladPoprawki> sprawdzKwotyPoprawki(const PolaEdycji& p)
{
    const std::tuple<int, const QString*, const char*> pola[] = {
        {kWartosc, &p.wartosc, "Wartość"},
        {kPobranie, &p.pobranie, "Pobranie"},
        {kOplata, &p.oplata, "Opłata"}};
    for (const auto& [kolumna, tekst, nazwa] : pola)
        if (!tekst->trimmed().isEmpty() && !core::parsujKwote(*tekst))
            return BladPoprawki{kolumna, komunikatPola(QString::fromUtf8(nazwa))};
    return std::nullopt;
}

void zatwierdzPoprawke(Ksiazka& k, int r, const PolaEdycji& p)
{
    // A row that no longer exists is ignored, so an editor left open over a deleted row changes
    // nothing.
    if (!k.istnieje(r))
        return;
    QString numer;
    // numer stays empty for an empty or bad entry, so column 6 is cleared; only a valid entry
    // updates ostatniNumer.
    if (!p.numer.isEmpty()) {
        if (const auto n = numerNadawczy(p.numer)) {
            k.ostatniNumer = numer = *n;
        } else {
            core::komunikaty().informacja(QStringLiteral("Błędny numer nadawczy ..."));
        }
    }
    k.ustaw(r, kAdresat, p.adresat);
    k.ustaw(r, kMiasto, p.miasto);
    k.ustaw(r, kWartosc, p.wartosc);
    k.ustaw(r, kPobranie, p.pobranie);
    k.ustaw(r, kUwagi, p.uwagi);
    k.ustaw(r, kNrNadawczy, numer);
    k.ustaw(r, kOplata, p.oplata);
    k.ustaw(r, kMasa, p.masa);
}

std::optional<KlikniecieWiersza> KsiazkaNadawcza_SGClick(const Ksiazka& k)
{
    const int r = k.wierszDlaKlikniecia();
    if (r == 0)
        return std::nullopt;
    bool ok = false;
    // The ID cell is trimmed before parsing; a cell that holds no integer reports ID 0.
    const qint64 id = k.tekst(r, kId).trimmed().toLongLong(&ok);
    return KlikniecieWiersza{r, k.tekst(r, kWartosc), k.tekst(r, kPobranie), ok ? id : 0};
}

} // namespace velkora::ksiazka
