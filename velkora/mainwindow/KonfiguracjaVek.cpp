/*
 * Reads and writes the last-choice configuration as pairs of lines, a section name followed by a
 * number. krokiKonfiguracji walks the lines with Czytnik, where every section test consumes one
 * line whether or not it matches. wczytajKonfiguracje applies this to a file, and
 * linieKonfiguracji writes the four pairs in the exact order the reader tests them.
 */
#include "KonfiguracjaVek.h"

#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"


namespace velkora {
namespace {

const char* const kNadawca = "[NADAWCA]";
const char* const kGrupa = "[GRUPA]";
const char* const kAdresat = "[ADRESAT]";
const char* const kDruk = "[DRUK]";

// The file is ours and never validated: anything that is not a number counts as nothing chosen.
qint64 liczba(const QString& tekst)
{
    // Leading and trailing whitespace is dropped first; toLongLong gives 0 on failure.
    return tekst.trimmed().toLongLong();
}

class Czytnik {
public:
    explicit Czytnik(const QStringList& linie) : linie_(linie) {}
    bool koniec() const { return i_ >= linie_.size(); }
    // Past the end it returns an empty string instead of indexing out of range.
    QString nastepna() { return koniec() ? QString() : linie_[i_++]; }
    // The comparison ignores case through toUpper, and a line is used up even when it does not
    // match.
    bool sekcja(const char* nazwa) { return nastepna().toUpper() == QLatin1String(nazwa); }

private:
    const QStringList& linie_;
    qsizetype i_ = 0;
};

} // namespace

QList<KrokKonfiguracji> krokiKonfiguracji(const QStringList& linie)
{
    QList<KrokKonfiguracji> kroki;
    Czytnik c(linie);
    while (!c.koniec()) {
        // Because each test eats a line, the file has to keep the written order. For example,
        // lines "[GRUPA]", "5": the first test eats "[GRUPA]" and fails, the second eats "5" and
        // fails, and the result is empty.
        if (c.sekcja(kNadawca))
            kroki.append({SekcjaKonfiguracji::Nadawca, liczba(c.nastepna())});
        if (c.sekcja(kGrupa))
            kroki.append({SekcjaKonfiguracji::Grupa, liczba(c.nastepna())});
        if (c.sekcja(kAdresat))
            kroki.append({SekcjaKonfiguracji::Adresat, liczba(c.nastepna())});
        if (c.sekcja(kDruk)) {
            kroki.append({SekcjaKonfiguracji::Druk, liczba(c.nastepna())});
            // [DRUK] ends the walk, so any lines after its value are ignored.
            break;
        }
    }
    return kroki;
}

QList<KrokKonfiguracji> wczytajKonfiguracje(const QString& sciezka)
{
    const auto linie = core::wczytajLinie(sciezka);
    return linie ? krokiKonfiguracji(*linie) : QList<KrokKonfiguracji>{};
}

QStringList linieKonfiguracji(const KonfiguracjaVek& k)
{
    return {QLatin1String(kNadawca),  QString::number(k.nadawca), QLatin1String(kGrupa),
            QString::number(k.grupa), QLatin1String(kAdresat),    QString::number(k.adresat),
            QLatin1String(kDruk),     QString::number(k.druk)};
}

bool zapiszKonfiguracje(const KonfiguracjaVek& k)
{
    return core::zapiszPlikKonfiguracji(QStringLiteral("config.vek"), linieKonfiguracji(k));
}

WierszDruku znajdzDruk(const QList<qint64>& idDrukow, qint64 id)
{
    // The first matching row is returned; with no match it is the last index, which is -1 for an
    // empty list.
    const qsizetype i = idDrukow.indexOf(id);
    if (i >= 0)
        return {int(i), true};
    return {int(idDrukow.size()) - 1, false};
}

} // namespace velkora
