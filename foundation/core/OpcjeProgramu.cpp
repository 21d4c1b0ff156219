/*
 * Reads and writes the program options as alternating lines of section name and value. The table
 * kSekcje drives both directions: each row ties a section name to a kind and, for flags and
 * numbers, a member pointer. czytaj and zapisz switch on that kind. Reading applies recognised
 * sections in file order, so a repeated section wins with its last value.
 */
#include "OpcjeProgramu.h"

#include "KatalogDanych.h"
#include "PlikTekstowy.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// Sciezka and Czcionka carry no member pointer; czytaj and zapisz reach their fields by name.
enum class Rodzaj {
    Znacznik,  // "1" ticks, anything else unticks
    Datowanie, // the same, inside the radio group
    BezDaty,   // "0" unticks, anything else ticks, inside the radio group
    Rejestr,   // "1" ticks, within the opposite pair
    Sciezka,
    Czas,
    Czcionka,
    Kopie
};

// Only znacznik is set for the flag kinds, and only liczba for Czas and Kopie.
struct Sekcja {
    const char* nazwa;
    Rodzaj rodzaj;
    bool OpcjeProgramu::*znacznik = nullptr;
    int OpcjeProgramu::*liczba = nullptr;
};

using O = OpcjeProgramu;
// This order is the order linieOpcji writes; opcjeZLinii matches names only, so it reads sections
// in any order.
const std::array<Sekcja, 20> kSekcje = {{
    {"[PRINTER]", Rodzaj::Znacznik, &O::wyborDrukarki},
    {"[USER PRINT]", Rodzaj::Znacznik, &O::potwierdzenieDruku},
    {"[PREVIEW]", Rodzaj::Znacznik, &O::podglad},
    {"[AUTODATE]", Rodzaj::Datowanie, &O::autoDatowanie},
    {"[LOGO]", Rodzaj::Znacznik, &O::logo},
    {"[ENVELOPE]", Rodzaj::Znacznik, &O::opcjeKazdejKoperty},
    {"[AUTO REG]", Rodzaj::Rejestr, &O::autoRejestr},
    {"[USER REG]", Rodzaj::Rejestr, &O::potwierdzenieRejestru},
    {"[HINT]", Rodzaj::Znacznik, &O::podpowiedzi},
    {"[DATETEST]", Rodzaj::Znacznik, &O::testDaty},
    {"[BACKUP]", Rodzaj::Znacznik, &O::kopiaNaKoniec},
    {"[UWAGI]", Rodzaj::Znacznik, &O::zamianaUwag},
    {"[LOGO PATH]", Rodzaj::Sciezka},
    {"[HINT TIMEOUT]", Rodzaj::Czas, nullptr, &O::czasPodpowiedzi},
    {"[FONT]", Rodzaj::Czcionka},
    {"[USER DATE]", Rodzaj::Datowanie, &O::potwierdzanieDaty},
    {"[NO DATE]", Rodzaj::BezDaty, &O::bezDaty},
    {"[STANDARD]", Rodzaj::Kopie, nullptr, &O::ileStandard},
    {"[POBRANIE]", Rodzaj::Kopie, nullptr, &O::ilePobranie},
    {"[AUTOKOD]", Rodzaj::Znacznik, &O::autoKod},
}};

std::optional<int> liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Flags compare the untrimmed text, so " 1" unticks, while numbers are trimmed. A hint time of
// "15" becomes 10, "-3" becomes 0, and "x" becomes 5. A bad copies value becomes 0, and a bad font
// value leaves no index.
void czytaj(OpcjeProgramu& o, const Sekcja& s, const QString& wartosc)
{
    const bool jeden = wartosc == QLatin1String("1");
    switch (s.rodzaj) {
    case Rodzaj::Znacznik:
        o.*s.znacznik = jeden;
        break;
    case Rodzaj::Datowanie:
        ustawDatowanie(o, s.znacznik, jeden);
        break;
    case Rodzaj::BezDaty:
        ustawDatowanie(o, s.znacznik, wartosc != QLatin1String("0"));
        break;
    case Rodzaj::Rejestr:
        ustawRejestr(o, s.znacznik, jeden);
        break;
    case Rodzaj::Sciezka:
        o.sciezkaLogo = wartosc;
        break;
    case Rodzaj::Czas:
        // The slider holds 0–10 and clamps whatever it is given; readers without it do the same.
        o.czasPodpowiedzi = std::clamp(liczba(wartosc).value_or(5), 0, kMaksCzasPodpowiedzi);
        break;
    case Rodzaj::Czcionka:
        o.czcionka = liczba(wartosc);
        break;
    case Rodzaj::Kopie:
        o.*s.liczba = liczba(wartosc).value_or(0);
        break;
    }
}

// Every kind not named here is a flag written as "1" or "0"; czytaj reads both back unchanged for
// all four flag kinds.
QString zapisz(const OpcjeProgramu& o, const Sekcja& s)
{
    switch (s.rodzaj) {
    case Rodzaj::Sciezka:
        return o.sciezkaLogo;
    case Rodzaj::Czcionka:
        return QString::number(o.czcionka.value_or(-1));
    case Rodzaj::Czas:
    case Rodzaj::Kopie:
        return QString::number(o.*s.liczba);
    default:
        return QLatin1String(o.*s.znacznik ? "1" : "0");
    }
}

} // namespace

// Switching one choice on clears all three first, so at most one stays on. Switching one off
// touches nothing else, so all three can end off.
void ustawDatowanie(OpcjeProgramu& o, bool OpcjeProgramu::*pole, bool wartosc)
{
    if (wartosc)
        o.autoDatowanie = o.potwierdzanieDaty = o.bezDaty = false;
    o.*pole = wartosc;
}

// With both off, setting autoRejestr to false returns early and leaves its partner alone. Setting
// it to true turns potwierdzenieRejestru off.
void ustawRejestr(OpcjeProgramu& o, bool OpcjeProgramu::*pole, bool wartosc)
{
    if (o.*pole == wartosc)
        return;
    o.*pole = wartosc;
    bool OpcjeProgramu::*druga =
        pole == &O::autoRejestr ? &O::potwierdzenieRejestru : &O::autoRejestr;
    o.*druga = !wartosc;
}

OpcjeProgramu opcjeZLinii(const QStringList& linie)
{
    OpcjeProgramu o;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const auto s = std::find_if(kSekcje.begin(), kSekcje.end(), [&](const Sekcja& k) {
            return linie[i] == QLatin1String(k.nazwa);
        });
        if (s == kSekcje.end())
            continue;
        // The value line is skipped here, so it is never matched as a section name itself.
        ++i;
        czytaj(o, *s, i < linie.size() ? linie[i] : QString());
    }
    return o;
}

QStringList linieOpcji(const OpcjeProgramu& o)
{
    QStringList linie;
    for (const Sekcja& s : kSekcje)
        linie << QLatin1String(s.nazwa) << zapisz(o, s);
    return linie;
}

OpcjeProgramu wczytajOpcjeProgramu()
{
    const auto linie = wczytajLinie(sciezkaDanych(QStringLiteral("Config/admin.vek")));
    return linie ? opcjeZLinii(*linie) : OpcjeProgramu{};
}

bool zapiszOpcjeProgramu(const OpcjeProgramu& o)
{
    return zapiszPlikKonfiguracji(QStringLiteral("admin.vek"), linieOpcji(o));
}

int czasPodpowiedziMs(int pozycja)
{
    return pozycja == 0 ? 500 : pozycja * 1000;
}

} // namespace core
