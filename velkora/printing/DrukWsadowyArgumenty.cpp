/*
 * Reads the windowless print's command line into ArgumentyWsadowe. A loop takes the two switches
 * alone and every other name together with the next argument, dispatching through tables of
 * pointers into the result. Money texts and copies are kept raw and judged after the loop,
 * together with the checks that span several arguments and the PDF place. Because of this,
 * argument order does not matter and a repeated option keeps its last value. Every refusal carries
 * kBladArgumentow.
 */
#include "DrukWsadowyArgumenty.h"

#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/Kwoty.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <tuple>

namespace velkora::druk {
namespace {

BladWsadowy zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

// Accepts only whole positive numbers: "0", "-3" and "12x" are refused, which lets 0 mean "not
// given" later.
std::optional<qint64> numer(const QString& tekst)
{
    bool ok = false;
    const qint64 n = tekst.toLongLong(&ok);
    return ok && n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

// Money text of --amount or --value (`opis` names which). Other software hands these over, so
// what a slip cannot carry as given is refused, never rounded or cut unseen.
std::variant<QString, BladWsadowy> kwota(const QString& tekst, const QString& opis)
{
    // A text the number parser rejects is refused with no reason added.
    const auto liczba = core::parsujLiczbe(tekst);
    const auto odmowa = [&](const QString& powod) {
        return zle(QStringLiteral("Błędna %1: \"%2\"%3.").arg(opis, tekst, powod));
    };
    if (!liczba)
        return odmowa({});
    // Captures the digits after the last separator: "12,345" has three and is refused, while
    // "12,34" passes.
    static const QRegularExpression grosze(QStringLiteral("[.,](\\d*)\\s*$"));
    if (grosze.match(tekst).capturedLength(1) > 2)
        return odmowa(QStringLiteral(" (najwyżej dwie cyfry po przecinku)"));
    // Any minus sign anywhere in the text refuses it.
    if (tekst.contains(QLatin1Char('-')))
        return odmowa(QStringLiteral(" (nie może być ujemna)"));
    if (!core::kwotaWZakresie(*liczba))
        return odmowa(
            QStringLiteral(" (najwyżej %1)").arg(core::formatujKwote(core::kNajwiekszaKwota)));
    // Returns the amount as formatujKwote writes it, not the text as typed.
    return core::formatujKwote(*liczba);
}

} // namespace

std::variant<ArgumentyWsadowe, BladWsadowy> czytajArgumentyWsadowe(const QStringList& a,
                                                                   const QDir& start)
{
    ArgumentyWsadowe w;
    // Options with a value; the value is the next argument.
    const std::map<QString, QString*> sciezki = {
        {QStringLiteral("--data-dir"), &w.katalog},
        {QStringLiteral("--pdf"), &w.pdf},
    };
    const std::map<QString, QString*> teksty = {
        {QStringLiteral("--title"), &w.tytul},
        {QStringLiteral("--printer"), &w.drukarka},
    };
    const std::map<QString, std::pair<qint64*, QString>> numery = {
        {kArgumentDruku, {&w.druk, QStringLiteral("druku")}},
        {QStringLiteral("--sender"), {&w.nadawca, QStringLiteral("nadawcy")}},
        {QStringLiteral("--addressee"), {&w.adresat, QStringLiteral("adresata")}},
        {QStringLiteral("--group"), {&w.grupa, QStringLiteral("grupy")}},
    };
    QString kwotaArg, wartoscArg, kopie;
    bool jestKwota = false, jestWartosc = false, jestKopie = false;
    // Starts at 1 because the first argument is the program.
    for (int i = 1; i < a.size(); ++i) {
        const QString& nazwa = a[i];
        if (nazwa == QLatin1String("--rewers")) {
            w.rewers = true;
            continue;
        }
        if (nazwa == QLatin1String("--register")) {
            w.rejestr = true;
            continue;
        }
        // Every name except the two switches consumes the next argument as its value, and this
        // checks that the value exists.
        if (i + 1 >= a.size())
            return zle(QStringLiteral("Brak wartości argumentu %1.").arg(nazwa));
        const QString& wartosc = a[++i];
        if (auto s = sciezki.find(nazwa); s != sciezki.end()) {
            if (wartosc.isEmpty())
                return zle(QStringLiteral("Brak wartości argumentu %1.").arg(nazwa));
            // The program works in the data directory; the caller meant where it stood.
            *s->second = QDir::cleanPath(start.absoluteFilePath(wartosc));
        } else if (auto t = teksty.find(nazwa); t != teksty.end()) {
            *t->second = wartosc;
        } else if (auto n = numery.find(nazwa); n != numery.end()) {
            const auto liczba = numer(wartosc);
            if (!liczba)
                return zle(
                    QStringLiteral("Błędny numer %1: \"%2\".").arg(n->second.second, wartosc));
            *n->second.first = *liczba;
        } else if (nazwa == QLatin1String("--amount")) {
            // Kept raw and judged after the loop.
            kwotaArg = wartosc, jestKwota = true;
        } else if (nazwa == QLatin1String("--value")) {
            wartoscArg = wartosc, jestWartosc = true;
        } else if (nazwa == QLatin1String("--copies")) {
            kopie = wartosc, jestKopie = true;
        } else if (nazwa == QLatin1String("--profile")) {
            w.profil = wartosc;
        } else {
            return zle(QStringLiteral("Nieznany argument: %1.").arg(nazwa));
        }
    }
    // 0 still means unset here, because numer never yields 0.
    if (w.druk == 0)
        return zle(QStringLiteral("Podaj numer druku: %1 NUMER.").arg(kArgumentDruku));
    if (w.nadawca == 0)
        return zle(QStringLiteral("Podaj numer nadawcy: --sender NUMER."));
    // Exactly one of the two is required: giving both, or neither, is refused.
    if ((w.adresat == 0) == (w.grupa == 0))
        return zle(QStringLiteral("Podaj numer adresata (--addressee NUMER) albo grupy "
                                  "(--group NUMER)."));
    if (!w.pdf.isEmpty() && !w.drukarka.isEmpty())
        return zle(QStringLiteral("Podaj albo --pdf, albo --printer, nie oba."));
    // The print service judges the printer name, and any text it returns is the refusal.
    if (const QString b = raport::UslugaWydruku::bladDrukarki(w.drukarka); !b.isEmpty())
        return zle(b);
    // Only the options that were given are checked; the others keep their "0,00" defaults.
    for (auto [tekst, cel, jest, opis] :
         {std::tuple{&kwotaArg, &w.kwota, jestKwota, QStringLiteral("kwota")},
          std::tuple{&wartoscArg, &w.wartosc, jestWartosc, QStringLiteral("wartość")}}) {
        if (!jest)
            continue;
        auto pieniadze = kwota(*tekst, opis);
        if (auto* b = std::get_if<BladWsadowy>(&pieniadze))
            return *b;
        *cel = std::get<QString>(pieniadze);
    }
    if (jestKopie) {
        bool ok = false;
        w.kopie = kopie.toInt(&ok);
        // The count must be 1..99, so "0", "100" and "3x" are refused.
        if (!ok || w.kopie < 1 || w.kopie > 99)
            return zle(QStringLiteral("Błędna liczba kopii: \"%1\" (1-99).").arg(kopie));
    }
    // A folder, a device or a pipe under that name is a mistyped argument, found before
    // anything is printed.
    if (const QString blad = raport::bladMiejscaZapisu(w.pdf); !w.pdf.isEmpty() && !blad.isEmpty())
        return zle(blad);
    return w;
}

} // namespace velkora::druk
