/*
 * Reads and writes Vivurid's four filter switches as lines of "1" or "0" in Config/vederov.vek, in
 * the order kind, period, sender, addressee. It also reads the hint settings as key and value line
 * pairs from Config/admin.vek. When a file cannot be read, each reader returns its struct's
 * defaults.
 */
#include "KonfiguracjaVivurid.h"

#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

namespace vivurid {
namespace {

const QString kPlik = QStringLiteral("vederov.vek");

} // namespace

Przelaczniki wczytajPrzelaczniki()
{
    Przelaczniki p;
    const auto linie = core::wczytajLinie(core::sciezkaDanych("Config/" + kPlik));
    if (!linie)
        return p;
    // value() yields an empty string past the end, so a file with too few lines leaves the
    // remaining switches off.
    const auto wlaczony = [&](int i) { return linie->value(i).trimmed() == QLatin1String("1"); };
    p.rodzaj = wlaczony(0);
    p.okres = wlaczony(1);
    p.nadawca = wlaczony(2);
    p.adresat = wlaczony(3);
    return p;
}

bool zapiszPrzelaczniki(const Przelaczniki& p)
{
    const auto flaga = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return core::zapiszPlikKonfiguracji(
        kPlik, {flaga(p.rodzaj), flaga(p.okres), flaga(p.nadawca), flaga(p.adresat)});
}

UstawieniaPodpowiedzi wczytajPodpowiedzi()
{
    UstawieniaPodpowiedzi u;
    const auto linie = core::wczytajLinie(core::sciezkaDanych("Config/admin.vek"));
    if (!linie)
        return u;
    // Each line is tried as a key, with the line after it as its value. Keys match whatever their
    // case, and a key found twice takes its last value.
    for (int i = 0; i + 1 < linie->size(); ++i) {
        const QString klucz = (*linie)[i].trimmed().toUpper();
        const QString wartosc = (*linie)[i + 1].trimmed();
        if (klucz == QLatin1String("[HINT]"))
            u.wlaczone = wartosc == QLatin1String("1");
        else if (klucz == QLatin1String("[HINT TIMEOUT]")) {
            bool ok = false;
            const int s = wartosc.toInt(&ok);
            // A value that is not a number, or is negative, gives 2 seconds; "0" is kept as it is.
            u.sekundy = ok && s >= 0 ? s : 2;
        }
    }
    return u;
}

} // namespace vivurid
