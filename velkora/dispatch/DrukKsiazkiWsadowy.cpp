/*
 * Prints a saved dispatch book without a window. czytajArgumentyKsiazki turns the command line
 * into ArgumentyKsiazki. drukuj then checks the book in one full read, opens the sender table (and
 * the register table with --register) and looks up the sender. It streams the pages to a PDF file
 * or a printer, which reads the book again, and with --register reads it a third time for the
 * entries. Every refusal is a BladWsadowy: kBladArgumentow for bad input, kBladWydruku for
 * failures while working. drukujKsiazkeWsadowo turns it into the exit code.
 */
#include "DrukKsiazkiWsadowy.h"

#include "PlikKsiazki.h"
#include "RejestrKsiazki.h"
#include "UkladKsiazki.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/BezOkna.h"
#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/OpcjeProgramu.h"
#include "core/PlikTekstowy.h"
#include "core/Ustawienia.h"
#include "printing/TrybBezOkna.h"
#include "printing/WartosciKarty.h"
#include "raport/BezOkna.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlQuery>

namespace velkora::druk {
namespace {

using Blad = BladWsadowy;
using Argumenty = ArgumentyKsiazki;

// Refusals of the input itself, reported with kBladArgumentow.
Blad zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

// Failures after the input was accepted; callers pass an empty text where the failure was already
// told.
Blad nieudany(const QString& tekst)
{
    return {kBladWydruku, tekst};
}

std::variant<core::RekordAdresowy, Blad> nadawca(QSqlDatabase db, qint64 id)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The storage layer has told what failed.
    if (!baza::OtworzZapytanie(q, baza::rekordWgNumeru(baza::Tabela::Nadawca, id)))
        return nieudany({});
    // A query that stops on an error is a print failure, while a clean query with no row means the
    // number given was wrong, so it is an argument error.
    if (!baza::nastepny(q)) {
        if (q.lastError().isValid())
            return nieudany({});
        return zle(QStringLiteral("Nieznany nadawca nr %1.").arg(id));
    }
    return baza::rekordZWiersza(q.record());
}

// The whole book read once: a line that cannot be read, an unreadable or empty file refuse it.
std::optional<Blad> sprawdzKsiazke(const QString& sciezka)
{
    const QString plik = QDir::toNativeSeparators(sciezka);
    ksiazka::CzytnikKsiazki czytnik(sciezka);
    ksiazka::Wiersz w;
    int wierszy = 0;
    // The loop only counts the rows; the reader's file error and bad line are checked after it.
    while (czytnik.nastepny(w))
        ++wierszy;
    if (!czytnik.bladPliku().isEmpty())
        return nieudany(
            QString::fromUtf8("Nie można odczytać pliku \"%1\".\n%2").arg(plik, czytnik.bladPliku()));
    // Half a book must not reach the post office as the whole.
    if (czytnik.zlaLinia() > 0)
        return nieudany(QString::fromUtf8("Błędna linia nr %2 w pliku \"%1\"; książki nie "
                                          "wydrukowano.")
                            .arg(plik)
                            .arg(czytnik.zlaLinia()));
    // This is reached only after a clean read, so zero here means a truly empty book.
    if (wierszy == 0)
        return nieudany(ksiazka::kKsiazkaPusta);
    return std::nullopt;
}

// All entries or none: --register is the ask, so the options' question does not apply.
bool zapiszWRejestrze(QSqlDatabase db, const QString& sciezka, qint64 nadawca)
{
    // Every return before zatwierdz leaves the transaction uncommitted, so no partial set of
    // entries is committed.
    baza::Transakcja transakcja(db);
    if (!transakcja.rozpoczeta())
        return false;
    const rejestr::KontekstRejestru k{db, {.automatyczne = true, .potwierdzenie = false}, false};
    ksiazka::CzytnikKsiazki czytnik(sciezka);
    // The entries count only when the whole book is reported added and this third read ended with
    // no bad line and no file error.
    if (!ksiazka::DodajDoVederovuKsiazkeNadawcza(
             k, [&](ksiazka::Wiersz& w) { return czytnik.nastepny(w); }, nadawca, {})
             .pelny ||
        czytnik.zlaLinia() > 0 || !czytnik.bladPliku().isEmpty())
        return false;
    return transakcja.zatwierdz();
}

std::optional<Blad> drukuj(const QStringList& argumenty, QTextStream& wyjscie)
{
    // This is captured before the data directory is set, because relative arguments refer to where
    // the caller stood.
    const QDir start = QDir::current();
    auto odczyt = czytajArgumentyKsiazki(argumenty, start);
    if (const Blad* b = std::get_if<Blad>(&odczyt))
        return *b;
    const Argumenty& a = std::get<Argumenty>(odczyt);
    if (auto b = ustalKatalogWsadowy(a.katalog))
        return b;
    ustalKatalogPdf(start);

    // The book is read line by line in each pass (check, pages, register), never held whole.
    const QString plik = QDir::toNativeSeparators(a.plik);
    if (auto b = sprawdzKsiazke(a.plik))
        return b;

    // The register table is opened only when --register asks for it.
    QList<baza::Tabela> tabele = {baza::Tabela::Nadawca};
    if (a.rejestr)
        tabele << baza::Tabela::Vederov;
    baza::Polaczenie polaczenie(QStringLiteral("druk_ksiazki"));
    if (!polaczenie.otworz(tabele))
        return nieudany(QStringLiteral("Nie można otworzyć baz danych w %1.")
                            .arg(QDir::toNativeSeparators(core::katalogDanych())));
    const auto n = nadawca(polaczenie.db(), a.nadawca);
    if (const Blad* b = std::get_if<Blad>(&n))
        return *b;

    // With --pobrania kopiaRobocza is 2, otherwise 1; the date line takes the same "Data: " form
    // as tekstDaty.
    const ksiazka::UstawieniaWydrukuKsiazki u = ksiazka::ustawieniaWydruku(
        core::wczytajOpcjeProgramu(), a.pobrania ? 2 : 1,
        wartosciKarty(std::get<core::RekordAdresowy>(n)),
        a.data.isValid() ? QStringLiteral("Data: ") + core::formatujDate(a.data) : QString());
    // Pages go out one at a time as they are laid out, each sheet of a page `--copies` times.
    std::optional<ksiazka::CzytnikKsiazki> czytnik;
    const raport::PisanieStron strony = [&](const std::function<bool(const raport::Strona&)>& s) {
        czytnik.emplace(a.plik);
        const raport::Wynik w = ksiazka::stronyKsiazki(
            [&](ksiazka::Wiersz& r) { return czytnik->nastepny(r); }, u, a.kopie)(s);
        // A file changed since it was checked must not print as the whole book.
        if (w.udany && (czytnik->zlaLinia() > 0 || !czytnik->bladPliku().isEmpty()))
            return raport::Wynik::porazka(
                QString::fromUtf8("Plik książki \"%1\" zmienił się podczas drukowania.").arg(plik));
        return w;
    };
    const QString tytul = QStringLiteral("Velkora");

    QString wydruk;
    if (!a.pdf.isEmpty()) {
        const raport::Wynik w = raport::zapiszPdfStronami(tytul, strony, a.pdf);
        if (!w.udany)
            return nieudany(w.blad);
        wydruk = QDir::toNativeSeparators(w.sciezka);
    } else {
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(a.drukarka);
        // The service has told the failure.
        const raport::Wynik w = usluga.drukujStronami(tytul, raport::Strona::a4(), strony);
        if (!w.udany)
            return nieudany({});
        wydruk = QDir::toNativeSeparators(w.sciezka);
    }
    // Either branch may return a path, which is written to wyjscie; an empty path writes nothing.
    if (!wydruk.isEmpty())
        wyjscie << wydruk << Qt::endl;
    // The register comes after the print, so its failure still says the book was printed and names
    // the PDF when there is one.
    if (a.rejestr && !zapiszWRejestrze(polaczenie.db(), a.plik, a.nadawca))
        return nieudany(QString::fromUtf8("Wydrukowano książkę \"%1\"%2, ale nie zapisano jej w "
                                          "rejestrze korespondencji.")
                            .arg(plik, wydruk.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" (plik %1)").arg(wydruk)));
    return std::nullopt;
}

} // namespace

std::variant<ArgumentyKsiazki, BladWsadowy> czytajArgumentyKsiazki(const QStringList& a,
                                                                   const QDir& start)
{
    Argumenty w;
    QString data, kopie;
    bool jestData = false, jestKopie = false;
    // The loop starts at 1 because a[0] is the program.
    for (int i = 1; i < a.size(); ++i) {
        const QString& nazwa = a[i];
        if (nazwa == QLatin1String("--pobrania")) {
            w.pobrania = true;
            continue;
        }
        if (nazwa == QLatin1String("--register")) {
            w.rejestr = true;
            continue;
        }
        // Every other name takes the next argument as its value. A missing or empty value is
        // refused before the name is checked, so an unknown last argument reports a missing value.
        if (i + 1 >= a.size() || a[i + 1].isEmpty())
            return zle(QStringLiteral("Brak wartości argumentu %1.").arg(nazwa));
        const QString& wartosc = a[++i];
        // The program works in the data directory; the caller meant where it stood.
        const QString sciezka = QDir::cleanPath(start.absoluteFilePath(wartosc));
        if (nazwa == QLatin1String("--data-dir")) {
            w.katalog = sciezka;
        } else if (nazwa == kArgumentKsiazki) {
            w.plik = sciezka;
        } else if (nazwa == QLatin1String("--pdf")) {
            w.pdf = sciezka;
        } else if (nazwa == QLatin1String("--printer")) {
            // The printer name is kept as typed, not resolved as a path.
            w.drukarka = wartosc;
        } else if (nazwa == QLatin1String("--sender")) {
            bool ok = false;
            w.nadawca = wartosc.toLongLong(&ok);
            // Zero and negatives are refused, so the 0 checked later can only mean that --sender
            // was never given.
            if (!ok || w.nadawca <= 0)
                return zle(QStringLiteral("Błędny numer nadawcy: \"%1\".").arg(wartosc));
        } else if (nazwa == QLatin1String("--date")) {
            // The date and the copies are kept as text and parsed after the loop, so a later
            // repeat overrides an earlier one.
            data = wartosc, jestData = true;
        } else if (nazwa == QLatin1String("--copies")) {
            kopie = wartosc, jestKopie = true;
        } else {
            return zle(QStringLiteral("Nieznany argument: %1.").arg(nazwa));
        }
    }
    if (w.plik.isEmpty())
        return zle(QStringLiteral("Podaj plik książki: %1 PLIK.kn.").arg(kArgumentKsiazki));
    if (w.nadawca == 0)
        return zle(QStringLiteral("Podaj numer nadawcy: --sender NUMER."));
    if (!w.pdf.isEmpty() && !w.drukarka.isEmpty())
        return zle(QStringLiteral("Podaj albo --pdf, albo --printer, nie oba."));
    if (const QString b = raport::UslugaWydruku::bladDrukarki(w.drukarka); !b.isEmpty())
        return zle(b);
    if (jestData) {
        // Exactly the form the window prints: dd.mm.yyyy.
        w.data = QDate::fromString(data, QStringLiteral("dd.MM.yyyy"));
        if (!w.data.isValid())
            return zle(QStringLiteral("Błędna data: \"%1\" (dd.mm.rrrr).").arg(data));
    }
    if (jestKopie) {
        bool ok = false;
        w.kopie = kopie.toInt(&ok);
        // Example: "0", "100" and "2x" are refused; "1" through "99" pass.
        if (!ok || w.kopie < 1 || w.kopie > 99)
            return zle(QStringLiteral("Błędna liczba kopii: \"%1\" (1-99).").arg(kopie));
    }
    if (const auto b = core::bladPlikuDoOdczytu(w.plik))
        return zle(
            QStringLiteral("Plik książki %1: %2").arg(QDir::toNativeSeparators(w.plik), b->tekst));
    // bladMiejscaZapisu is called even without --pdf, but its answer matters only when a PDF path
    // was given.
    if (const QString blad = raport::bladMiejscaZapisu(w.pdf); !w.pdf.isEmpty() && !blad.isEmpty())
        return zle(blad);
    return w;
}

bool trybKsiazki(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgumentKsiazki);
}

int drukujKsiazkeWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    // This object lives for the whole drukuj call, during which failures are returned with empty
    // texts because they were told already.
    KomunikatyDoStrumienia komunikaty(bledy);
    return core::kodWyjscia(drukuj(argumenty, wyjscie), bledy);
}

int uruchomDrukKsiazki(int argc, char** argv)
{
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Velkora"), drukujKsiazkeWsadowo);
}

} // namespace velkora::druk
