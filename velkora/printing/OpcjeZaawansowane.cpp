/*
 * Converts the advanced options between their line form and OpcjeZaawansowane, reading through
 * core::wczytajLinie and writing through core::zapiszPlikKonfiguracji. Colours are packed as an
 * integer with red in the low byte. The reader tolerates short or repeated rounds of lines, while
 * the writer emits one round without the contract's empty lines.
 */
#include "OpcjeZaawansowane.h"

#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <optional>

namespace velkora {
namespace {

constexpr int kLinieUmowy = 5;

// " 12 " gives 12, while an empty or non-numeric text gives nothing, and the field keeps its
// previous value.
std::optional<int> liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString sciezka()
{
    return core::sciezkaDanych(QStringLiteral("Config/advanced.vek"));
}

} // namespace

QStringList pozycjeSzerokosci()
{
    QStringList pozycje;
    for (int i = 0; i < kLiczbaSzerokosci; ++i)
        pozycje << QString::number(szerokoscDruku(i));
    return pozycje;
}

// For example, 255 gives pure red and 0xFF0000 gives pure blue.
QColor kolorZLiczby(int kolor)
{
    return QColor(kolor & 0xff, (kolor >> 8) & 0xff, (kolor >> 16) & 0xff);
}

int liczbaZKoloru(const QColor& kolor)
{
    // Alpha is dropped.
    return kolor.red() | kolor.green() << 8 | kolor.blue() << 16;
}

OpcjeZaawansowane opcjeZaawansowaneZLinii(const QStringList& linie)
{
    OpcjeZaawansowane o;
    QStringList umowa;
    qsizetype i = 0;
    // Lines missing at the end read as empty.
    const auto nastepna = [&] {
        const QString l = i < linie.size() ? linie[i] : QString();
        ++i;
        return l;
    };
    // Later rounds override width and colour and append further contract lines. A non-numeric
    // width or colour line is still consumed, so positions stay aligned.
    while (i < linie.size()) {
        if (const auto n = liczba(nastepna()))
            o.szerokosc = *n;
        if (const auto n = liczba(nastepna()))
            o.kolor = *n;
        for (int k = 0; k < kLinieUmowy; ++k) {
            const QString l = nastepna();
            if (!l.isEmpty())
                umowa << l;
        }
    }
    o.umowa = umowa.join(QLatin1Char('\n'));
    return o;
}

QStringList linieOpcjiZaawansowanych(const OpcjeZaawansowane& o)
{
    QStringList linie = {QString::number(o.szerokosc), QString::number(o.kolor)};
    // Empty lines are dropped, so a blank line inside the contract does not survive a save, and
    // only five contract lines are written at most.
    const QStringList umowa = o.umowa.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < umowa.size() && k < kLinieUmowy; ++k)
        if (!umowa[k].isEmpty())
            linie << umowa[k];
    return linie;
}

OpcjeZaawansowane wczytajOpcjeZaawansowane()
{
    // Defaults apply when wczytajLinie gives nothing.
    const auto linie = core::wczytajLinie(sciezka());
    return linie ? opcjeZaawansowaneZLinii(*linie) : OpcjeZaawansowane{};
}

bool zapiszOpcjeZaawansowane(const OpcjeZaawansowane& o)
{
    return core::zapiszPlikKonfiguracji(QStringLiteral("advanced.vek"),
                                        linieOpcjiZaawansowanych(o));
}

} // namespace velkora
