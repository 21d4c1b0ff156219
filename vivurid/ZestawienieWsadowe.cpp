/*
 * Prints the listing without a window, driven by command-line arguments.
 * czytajArgumentyZestawienia checks the arguments and turns them into filters and one output
 * target. drukuj opens the data directory's databases, checks that the sender and addressee exist,
 * builds the header, and sends the rows to a CSV export, a PDF file or a printer.
 * drukujZestawienie sends messages to the error stream and turns drukuj's outcome into an exit
 * code; uruchomZestawienie hands that function to the windowless runner. On success, the path of
 * any written file goes to the output stream.
 */
#include "ZestawienieWsadowe.h"

#include "EksportPrzesylek.h"
#include "ModelPrzesylek.h"
#include "Zestawienie.h"
#include "ZrodloZestawienia.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/BezOkna.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/KomunikatyDoStrumienia.h"
#include "core/LiniaListy.h"
#include "core/Ustawienia.h"
#include "raport/BezOkna.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "ui/ListaAdresow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <map>

namespace vivurid {
namespace {

using Blad = BladZestawienia;
using Argumenty = ArgumentyZestawienia;

// Every argument problem carries kBladArgumentow; failures in opening, writing or printing carry
// kBladWydruku.
Blad zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

std::optional<qint64> numer(const QString& t)
{
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // Only positive numbers pass: "0", "-5" and "12a" all give nullopt.
    return ok && n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

// The chosen sender's list line; a sender that does not exist is a bad argument.
std::variant<QString, Blad> liniaNadawcy(QSqlDatabase db, qint64 id)
{
    // The sender is looked up in the same list lines the window shows, so the header text matches
    // the window's.
    const QStringList linie = ui::listaNadawcow(db).linie;
    const int i = core::indeksLinii(linie, id);
    if (i < 0)
        return zle(QStringLiteral("Nieznany nadawca nr %1.").arg(id));
    return linie[i];
}

std::optional<Blad> drukuj(const QStringList& argumenty, QTextStream& wyjscie)
{
    // Relative paths in the arguments are resolved against the directory current at start.
    const QDir start = QDir::current();
    const auto wynik = czytajArgumentyZestawienia(argumenty, start);
    if (const Blad* b = std::get_if<Blad>(&wynik))
        return *b;
    const Argumenty& a = std::get<Argumenty>(wynik);
    // The databases are checked in a.katalog before the data directory is switched to it.
    if (const auto brak = core::brakBaz(a.katalog))
        return zle(*brak);
    core::ustalKatalogDanych({QStringLiteral("--data-dir"), a.katalog});

    baza::Polaczenie polaczenie(QStringLiteral("zestawienie_wsadowe"));
    if (!polaczenie.otworz({baza::Tabela::Nadawca, baza::Tabela::Adresat, baza::Tabela::Vederov}))
        return Blad{kBladWydruku, QStringLiteral("Nie można otworzyć baz danych w %1.")
                                      .arg(QDir::toNativeSeparators(core::katalogDanych()))};
    const QSqlDatabase db = polaczenie.db();

    NaglowekZestawienia n;
    if (a.filtry.nadawca) {
        const auto linia = liniaNadawcy(db, *a.filtry.nadawca);
        if (const Blad* b = std::get_if<Blad>(&linia))
            return *b;
        n.liniaNadawcy = std::get<QString>(linia);
    }
    // The addressee is only checked for existence; the header shows no addressee.
    if (a.filtry.adresat && !baza::wczytajRekord(db, baza::Tabela::Adresat, *a.filtry.adresat))
        return zle(QStringLiteral("Nieznany adresat nr %1.").arg(*a.filtry.adresat));
    n.rodzaj = a.filtry.rodzaj;
    n.okres = a.filtry.okres;
    // CSV export comes first and ignores the header; only the file's path is written out.
    if (!a.csv.isEmpty()) {
        if (const QString b = eksportujPrzesylki(db, a.filtry, a.csv); !b.isEmpty())
            return Blad{kBladWydruku, b};
        wyjscie << QDir::toNativeSeparators(a.csv) << Qt::endl;
        return std::nullopt;
    }
    // Rows go from the register onto pages and out one page at a time.
    const raport::PisanieStron strony = stronyZestawienia(db, a.filtry, n);
    if (!a.pdf.isEmpty()) {
        const raport::Wynik w = raport::zapiszPdfStronami(kZestawienie, strony, a.pdf);
        if (!w.udany)
            return Blad{kBladWydruku, w.blad};
        wyjscie << QDir::toNativeSeparators(w.sciezka) << Qt::endl;
        return std::nullopt;
    }
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(a.drukarka);
    const raport::Wynik w =
        usluga.drukujStronami(kZestawienie, raport::Strona::a4(QPageLayout::Landscape), strony);
    if (!w.udany)
        return Blad{kBladWydruku, {}}; // the service has told why
    // The service may return a path; it is written out only when there is one.
    if (!w.sciezka.isEmpty())
        wyjscie << QDir::toNativeSeparators(w.sciezka) << Qt::endl;
    return std::nullopt;
}

} // namespace

std::variant<ArgumentyZestawienia, BladZestawienia> czytajArgumentyZestawienia(const QStringList& a,
                                                                               const QDir& start)
{
    Argumenty w;
    QString nadawca, adresat, od, do_, zakres, katalog, pdf, csv;
    std::optional<QString> rodzaj, fraza, drukarka;
    // Options whose value is stored as a plain string; an empty string counts as not given.
    const std::map<QString, QString*> wartosci = {
        {"--data-dir", &katalog}, {"--sender", &nadawca}, {"--addressee", &adresat},
        {"--from", &od},          {"--to", &do_},         {"--in", &zakres},
        {"--pdf", &pdf},          {"--export-csv", &csv},
    };
    // These options are held as optionals so that an empty value differs from absence: an empty
    // --kind or --phrase is an error, and --printer "" still counts as a chosen target.
    const std::map<QString, std::optional<QString>*> opcjonalne = {
        {"--kind", &rodzaj}, {"--phrase", &fraza}, {"--printer", &drukarka}};
    QStringList podane;
    bool zestawienie = false;
    // a[0] is skipped. Each named option takes the next argument as its value, even one starting
    // with "--". For example, "--sender --pdf" sets the sender to "--pdf", which then fails as a
    // number.
    for (int i = 1; i < a.size(); ++i) {
        const QString& nazwa = a[i];
        // The mode switch takes no value and may appear anywhere, more than once.
        if (nazwa == kArgumentZestawienia) {
            zestawienie = true;
            continue;
        }
        const auto p = wartosci.find(nazwa);
        const auto o = opcjonalne.find(nazwa);
        if (p == wartosci.end() && o == opcjonalne.end())
            return zle(QStringLiteral("Nieznany argument: \"%1\".").arg(nazwa));
        if (podane.contains(nazwa))
            return zle(QStringLiteral("Argument %1 podano dwa razy.").arg(nazwa));
        if (i + 1 >= a.size())
            return zle(QStringLiteral("Brak wartości argumentu %1.").arg(nazwa));
        podane << nazwa;
        const QString v = a[++i];
        if (p != wartosci.end())
            *p->second = v;
        else
            *o->second = v;
    }
    if (!zestawienie)
        return zle(QStringLiteral("Brak argumentu %1.").arg(kArgumentZestawienia));
    // Without --data-dir the directory the window would use.
    w.katalog = QDir::cleanPath(katalog.isEmpty() ? core::katalogDomyslny()
                                                  : start.absoluteFilePath(katalog));
    // Sender and addressee are parsed the same way, and an empty value is treated as not given.
    for (auto [tekst, cel, opis] : {std::tuple{&nadawca, &w.filtry.nadawca, "nadawcy"},
                                    std::tuple{&adresat, &w.filtry.adresat, "adresata"}}) {
        if (tekst->isEmpty())
            continue;
        *cel = numer(*tekst);
        if (!*cel)
            return zle(QStringLiteral("Błędny numer %1: \"%2\".").arg(opis, *tekst));
    }
    if (rodzaj) {
        // A kind made only of spaces is rejected; any other kind is kept as given, spaces
        // included.
        if (rodzaj->trimmed().isEmpty())
            return zle(QStringLiteral("Pusty rodzaj przesyłki (--kind)."));
        w.filtry.rodzaj = *rodzaj;
    }
    // The dates must come together or not at all.
    if (podane.contains("--from") != podane.contains("--to"))
        return zle(QStringLiteral("Przedział dat wymaga obu argumentów: --from i --to."));
    if (podane.contains("--from")) {
        const QDate dOd = QDate::fromString(od, Qt::ISODate);
        const QDate dDo = QDate::fromString(do_, Qt::ISODate);
        // Besides being valid, each date must be exactly ten characters, the full yyyy-mm-dd form.
        for (auto [d, t] : {std::pair{dOd, od}, std::pair{dDo, do_}})
            if (!d.isValid() || t.size() != 10)
                return zle(QStringLiteral("Błędna data: \"%1\" (oczekiwano rrrr-mm-dd).").arg(t));
        // Equal dates are allowed and give a one-day period.
        if (dOd > dDo)
            return zle(
                QStringLiteral("Data --from (%1) jest późniejsza niż --to (%2).").arg(od, do_));
        w.filtry.okres = Okres{dOd, dDo};
    }
    if (fraza) {
        // The window types the phrase in capitals; the search ignores case anyway.
        if (fraza->isEmpty())
            return zle(QStringLiteral("Pusta fraza (--phrase)."));
        w.filtry.fraza = fraza->toUpper();
    }
    // Without --in, the scope stays at Filtry's own default.
    if (podane.contains("--in")) {
        if (!fraza)
            return zle(QStringLiteral("Argument --in wymaga argumentu --phrase."));
        static const std::map<QString, ZakresFrazy> zakresy = {{"wszedzie", ZakresFrazy::Wszedzie},
                                                               {"nazwa", ZakresFrazy::Nazwa},
                                                               {"adres", ZakresFrazy::Adres}};
        // The match is exact and case-sensitive, so "Nazwa" is rejected.
        const auto z = zakresy.find(zakres);
        if (z == zakresy.end())
            return zle(QStringLiteral("Błędny zakres frazy: \"%1\" (wszedzie, nazwa lub adres).")
                           .arg(zakres));
        w.filtry.zakres = z->second;
    }
    // Exactly one target is required. --pdf together with --printer is rejected, and so is giving
    // none of the three.
    if (int(!pdf.isEmpty()) + int(bool(drukarka)) + int(!csv.isEmpty()) != 1)
        return zle(QStringLiteral("Podaj dokładnie jedno z: --pdf PLIK, --printer NAZWA albo "
                                  "--export-csv PLIK."));
    for (auto [podany, cel] : {std::pair{&pdf, &w.pdf}, std::pair{&csv, &w.csv}}) {
        if (podany->isEmpty())
            continue;
        *cel = QDir::cleanPath(start.absoluteFilePath(*podany));
        if (const QString b = raport::bladMiejscaZapisu(*cel); !b.isEmpty())
            return zle(b);
    }
    // When no printer is chosen, the name is empty, and bladDrukarki is still asked about it.
    w.drukarka = drukarka.value_or(QString());
    if (const QString b = raport::UslugaWydruku::bladDrukarki(w.drukarka); !b.isEmpty())
        return zle(b);
    return w;
}

bool trybZestawienia(int argc, char** argv)
{
    // Only the switch's presence is checked here; czytajArgumentyZestawienia does the full
    // checking.
    return core::maPrzelacznik(argc, argv, kArgumentZestawienia);
}

int drukujZestawienie(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    // Built over bledy and kept alive until drukuj has finished and the exit code is computed.
    core::KomunikatyDoStrumienia komunikaty(bledy);
    return core::kodWyjscia(drukuj(argumenty, wyjscie), bledy);
}

int uruchomZestawienie(int argc, char** argv)
{
    // drukujZestawienie is handed over as the work to run under the given application name.
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Vivurid korespondencji"),
                                  drukujZestawienie);
}

} // namespace vivurid
