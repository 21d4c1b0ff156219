/*
 * Imports addresses from a CSV file into a group, or exports a group or a book file to CSV, from
 * the command line with no window. czytaj reads and validates the arguments into Argumenty and
 * checks the combinations after its loop. wykonaj settles the data directory. A book export runs
 * without the database. Otherwise wykonaj opens the Adresat and Grupy tables, checks the group,
 * and then exports the group or imports the file. csvWsadowo holds a KomunikatyDoStrumienia bound
 * to the error stream for the whole call and turns an optional BladWsadowy into the exit code with
 * core::kodWyjscia.
 */
#include "CsvWsadowy.h"

#include "EksportCsv.h"
#include "ImportCsv.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/BezOkna.h"
#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"
#include "dispatch/DrukKsiazkiWsadowy.h"
#include "printing/TrybBezOkna.h"
#include "raport/BezOkna.h"
#include "raport/Eksport.h"

#include <QDir>
#include <QFile>

namespace velkora::csv {
namespace {

using druk::BladWsadowy;
using druk::kBladArgumentow;
using druk::kBladWydruku;

struct Argumenty {
    // katalog, import, eksport and ksiazka hold absolute, cleaned paths; nowaGrupa holds the name
    // as given until nazwaNowejGrupy replaces it.
    QString katalog, import, eksport, ksiazka, nowaGrupa;
    // 0 means no --group was given, since any number given must be positive.
    qint64 grupa = 0;
    UstawieniaImportu ustawienia;
};

BladWsadowy zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

std::variant<Argumenty, BladWsadowy> czytaj(const QStringList& a, const QDir& start)
{
    Argumenty w;
    // These record which of --group and --new-group appeared, for the combination checks after the
    // loop.
    bool jestGrupa = false, jestNowa = false;
    for (int i = 1; i < a.size(); ++i) {
        const QString& nazwa = a[i];
        // The two switches without a value are handled before the value check.
        if (nazwa == QLatin1String("--skip-bad")) {
            w.ustawienia.pomijajBledne = true;
            continue;
        }
        if (nazwa == QLatin1String("--allow-duplicates")) {
            w.ustawienia.dopuszczajDuplikaty = true;
            continue;
        }
        // Every other argument takes the next one as its value. An unknown name that comes last is
        // therefore reported as missing its value, not as unknown.
        if (i + 1 >= a.size() || a[i + 1].isEmpty())
            return zle(QString::fromUtf8("Brak wartości argumentu %1.").arg(nazwa));
        const QString& wartosc = a[++i];
        // Computed for every value but used only by the path options; --group, --new-group,
        // --separator and --encoding use the value as given.
        const QString sciezka = QDir::cleanPath(start.absoluteFilePath(wartosc));
        if (nazwa == QLatin1String("--data-dir")) {
            w.katalog = sciezka;
        } else if (nazwa == kArgumentImportu) {
            w.import = sciezka;
        } else if (nazwa == kArgumentEksportu) {
            w.eksport = sciezka;
        } else if (nazwa == druk::kArgumentKsiazki) {
            w.ksiazka = sciezka;
        } else if (nazwa == QLatin1String("--new-group")) {
            w.nowaGrupa = wartosc;
            jestNowa = true;
        } else if (nazwa == QLatin1String("--group")) {
            bool ok = false;
            w.grupa = wartosc.toLongLong(&ok);
            if (!ok || w.grupa <= 0)
                return zle(QString::fromUtf8("Błędny numer grupy: \"%1\".").arg(wartosc));
            jestGrupa = true;
        } else if (nazwa == QLatin1String("--separator")) {
            // The word "tab" stands for the tab character; any other value must already be ";" or
            // ",".
            const QString s = wartosc == QLatin1String("tab") ? QStringLiteral("\t") : wartosc;
            if (s != QLatin1String(";") && s != QLatin1String(",") && s != QLatin1String("\t"))
                return zle(QString::fromUtf8("Błędny separator: \"%1\" (';', ',' albo tab).")
                               .arg(wartosc));
            // s is one of three one-character strings, so s[0] is the whole separator.
            w.ustawienia.separator = s[0];
        } else if (nazwa == QLatin1String("--encoding")) {
            // Matched without case: "UTF-8" and "CP1250" are accepted.
            const QString k = wartosc.toLower();
            if (k == QLatin1String("utf-8") || k == QLatin1String("utf8"))
                w.ustawienia.kodowanie = core::csv::Kodowanie::Utf8;
            else if (k == QLatin1String("windows-1250") || k == QLatin1String("cp1250"))
                w.ustawienia.kodowanie = core::csv::Kodowanie::Windows1250;
            else
                return zle(QString::fromUtf8("Błędne kodowanie: \"%1\" (utf-8 albo windows-1250).")
                               .arg(wartosc));
        } else {
            return zle(QString::fromUtf8("Nieznany argument: %1.").arg(nazwa));
        }
    }
    // Exactly one of import and export is required: both or neither are refused.
    if (w.import.isEmpty() == w.eksport.isEmpty())
        return zle(QString::fromUtf8("Podaj albo %1 PLIK, albo %2 PLIK.")
                       .arg(kArgumentImportu, kArgumentEksportu));
    if (!w.import.isEmpty()) {
        // An import needs exactly one of --group and --new-group, and a book file is refused.
        if (jestGrupa == jestNowa || !w.ksiazka.isEmpty())
            return zle(QString::fromUtf8("Podaj albo --group NUMER, albo --new-group NAZWA."));
        if (jestNowa) {
            QString blad;
            // The name is replaced by the form nazwaNowejGrupy returns, or refused with its error.
            const auto nazwa = nazwaNowejGrupy(w.nowaGrupa, &blad);
            if (!nazwa)
                return zle(blad);
            w.nowaGrupa = *nazwa;
        }
        // The import file is checked here, before the data directory is settled; paths are already
        // absolute from the current directory.
        if (const auto b = core::bladPlikuDoOdczytu(w.import))
            return zle(
                QString::fromUtf8("Plik %1: %2").arg(QDir::toNativeSeparators(w.import), b->tekst));
    } else {
        // Any import-only option given with an export refuses the command.
        const bool opcjeImportu = jestNowa || w.ustawienia.separator || w.ustawienia.kodowanie ||
                                  w.ustawienia.pomijajBledne || w.ustawienia.dopuszczajDuplikaty;
        // True when both a group and a book are given, or neither, so the export needs exactly one
        // source.
        if (jestGrupa == !w.ksiazka.isEmpty() || opcjeImportu)
            return zle(QString::fromUtf8("Podaj albo --group NUMER, albo %1 PLIK.kn.")
                           .arg(druk::kArgumentKsiazki));
        if (!w.ksiazka.isEmpty())
            if (const auto b = core::bladPlikuDoOdczytu(w.ksiazka))
                return zle(QString::fromUtf8("Plik książki %1: %2")
                               .arg(QDir::toNativeSeparators(w.ksiazka), b->tekst));
        // The export target is checked here, before any data is read.
        if (const QString b = raport::bladMiejscaZapisu(w.eksport); !b.isEmpty())
            return zle(b);
    }
    return w;
}

void wypiszWiersze(const QList<WierszImportu>& wiersze, const QString& wstep, QTextStream& s)
{
    // Each row prints as "Wiersz <linia>: " followed by wstep and the row's own description.
    for (const WierszImportu& w : wiersze)
        s << QString::fromUtf8("Wiersz %1: %2%3").arg(w.linia).arg(wstep, w.opis) << Qt::endl;
}

std::optional<BladWsadowy> wykonaj(const Argumenty& a, QTextStream& wyjscie, QTextStream& bledy)
{
    // The data directory is settled first; a book export below then runs without opening the
    // database.
    if (auto b = druk::ustalKatalogWsadowy(a.katalog))
        return b;
    if (!a.eksport.isEmpty() && !a.ksiazka.isEmpty()) {
        if (const QString b = eksportujKsiazke(a.ksiazka, a.eksport); !b.isEmpty())
            return BladWsadowy{kBladWydruku, b};
        wyjscie << QDir::toNativeSeparators(a.eksport) << Qt::endl;
        return std::nullopt;
    }
    baza::Polaczenie polaczenie(QStringLiteral("csv"));
    // Only the two tables the import and export use are opened.
    if (!polaczenie.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy}))
        return BladWsadowy{kBladWydruku, QString::fromUtf8("Nie można otworzyć baz danych w %1.")
                                             .arg(QDir::toNativeSeparators(core::katalogDanych()))};
    const QSqlDatabase db = polaczenie.db();
    if (a.grupa != 0) {
        bool jest = false;
        for (const core::RekordGrupy& g : baza::wczytajGrupy(db, false))
            jest = jest || g.ID == a.grupa;
        if (!jest)
            return zle(QString::fromUtf8("Grupa nr %1 nie istnieje.").arg(a.grupa));
    } else if (baza::idGrupy(db, a.nowaGrupa) != 0) {
        // Refused with the argument code, though the check needs the database.
        return zle(QString::fromUtf8("Grupa \"%1\" już istnieje: podaj jej numer (--group).")
                       .arg(a.nowaGrupa));
    }
    if (!a.eksport.isEmpty()) {
        if (const QString b = eksportujGrupe(db, a.grupa, a.eksport); !b.isEmpty())
            return BladWsadowy{kBladWydruku, b};
        wyjscie << QDir::toNativeSeparators(a.eksport) << Qt::endl;
        return std::nullopt;
    }

    // Opened again although czytaj checked the file: the open can still fail here.
    QFile plik(a.import);
    if (!plik.open(QIODevice::ReadOnly))
        return BladWsadowy{kBladWydruku, QString::fromUtf8("Nie można odczytać pliku %1: %2")
                                             .arg(QDir::toNativeSeparators(a.import),
                                                  core::powodBleduOdczytu(a.import))};
    const WynikImportu w =
        importuj(db, plik, a.ustawienia, {a.grupa, a.nowaGrupa}, /*zapisz=*/true);
    // Bad and repeated rows are listed before the refusal check, so they appear even when the
    // import is refused.
    wypiszWiersze(w.bledne, {}, bledy);
    wypiszWiersze(w.powtorzone, QString::fromUtf8("adresat już jest w grupie: "), bledy);
    if (!w.odmowa.isEmpty())
        return BladWsadowy{kBladWydruku, w.odmowa};
    // The three counts go to the output, one per line.
    wyjscie << QString::fromUtf8("Dodano: %1").arg(w.dodane) << Qt::endl
            << QString::fromUtf8("Pominięto błędnych: %1").arg(w.pominiete) << Qt::endl
            << QString::fromUtf8("Powtórzonych: %1").arg(w.duplikaty) << Qt::endl;
    return std::nullopt;
}

} // namespace

bool trybCsv(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgumentImportu) ||
           core::maPrzelacznik(argc, argv, kArgumentEksportu);
}

int csvWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    // Created before parsing, so it covers both czytaj and wykonaj.
    druk::KomunikatyDoStrumienia komunikaty(bledy);
    const auto a = czytaj(argumenty, QDir::current());
    if (const auto* b = std::get_if<BladWsadowy>(&a))
        return core::kodWyjscia(std::optional<BladWsadowy>(*b), bledy);
    return core::kodWyjscia(wykonaj(std::get<Argumenty>(a), wyjscie, bledy), bledy);
}

int uruchomCsvWsadowo(int argc, char** argv)
{
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Velkora"), csvWsadowo);
}

} // namespace velkora::csv
