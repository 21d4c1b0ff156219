/*
 * Runs serial label printing from the command line. czytajArgumenty parses and checks the switches
 * into Argumenty. drukujWsadowo then fixes the data directory, opens the address, group and label
 * tables, resolves the sheet type, its geometry and the addressees, loads the scheme, and drives
 * drukujSeryjnie into a PDF written sheet by sheet or into a printer job. Every failure becomes a
 * Blad whose code is the exit status, with its text on the error stream, where the lower layers'
 * messages also go through KomunikatyDoStrumienia.
 */
#include "EtykietyWsadowe.h"

#include "Arkusze.h"
#include "DrukEtykiet.h"
#include "GraniceArkusza.h"
#include "ImportKsiazki.h"
#include "LinieEtykiety.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/BezOkna.h"
#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/KomunikatyDoStrumienia.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "core/Ustawienia.h"
#include "raport/BezOkna.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "ui/ListaAdresow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <map>

namespace lamivet::wsadowo {
namespace {

// Every argument error carries kBladArgumentow, exit status 2.
Blad zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

QString natywna(const QString& s)
{
    return QDir::toNativeSeparators(s);
}

} // namespace

bool trybWsadowy(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgument);
}

std::variant<Argumenty, Blad> czytajArgumenty(const QStringList& a, const QDir& start)
{
    Argumenty w;
    QString grupa, poczatek;
    // Each value switch maps to where its text goes; group and start are kept as text here and
    // converted after the loop.
    const std::map<QString, QString*> wartosci = {
        {QStringLiteral("--data-dir"), &w.katalog}, {QStringLiteral("--sheet"), &w.arkusz},
        {QStringLiteral("--group"), &grupa},        {QStringLiteral("--book"), &w.ksiazka},
        {QStringLiteral("--scheme"), &w.schemat},   {QStringLiteral("--start"), &poczatek},
        {QStringLiteral("--pdf"), &w.pdf},          {QStringLiteral("--printer"), &w.drukarka},
    };
    std::map<QString, bool> podane;
    // Index 0 is the program. Every switch but kArgument takes the next argument as its value,
    // even one that looks like a switch: --sheet --pdf sets the sheet to "--pdf".
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == kArgument)
            continue;
        const auto it = wartosci.find(a[i]);
        if (it == wartosci.end())
            return zle(QStringLiteral("Nieznany argument: \"%1\".").arg(a[i]));
        if (podane[a[i]])
            return zle(QStringLiteral("Argument %1 podano więcej niż raz.").arg(a[i]));
        if (i + 1 >= a.size())
            return zle(QStringLiteral("Brak wartości argumentu %1.").arg(a[i]));
        podane[a[i]] = true;
        *it->second = a[++i];
    }
    // --data-dir is checked by presence and --sheet by its value, so an empty --sheet value counts
    // as missing.
    if (!podane[QStringLiteral("--data-dir")])
        return zle(QStringLiteral("Brak argumentu --data-dir."));
    if (w.arkusz.isEmpty())
        return zle(QStringLiteral("Brak argumentu --sheet."));
    // Equal flags mean both or neither was given; exactly one source of addressees and exactly one
    // destination are required.
    if (podane[QStringLiteral("--group")] == podane[QStringLiteral("--book")])
        return zle(QStringLiteral("Należy podać jeden z argumentów --group albo --book."));
    if (podane[QStringLiteral("--pdf")] == podane[QStringLiteral("--printer")])
        return zle(QStringLiteral("Należy podać jeden z argumentów --pdf albo --printer."));
    // Any text the print service returns about the printer name fails the arguments.
    if (const QString b = raport::UslugaWydruku::bladDrukarki(w.drukarka); !b.isEmpty())
        return zle(b);
    if (podane[QStringLiteral("--group")]) {
        bool ok = false;
        w.grupa = grupa.toLongLong(&ok);
        // Group numbers start at 1; 0, a negative number or a number followed by other text is
        // refused.
        if (!ok || w.grupa <= 0)
            return zle(QStringLiteral("Błędny numer grupy: \"%1\".").arg(grupa));
    }
    if (podane[QStringLiteral("--start")]) {
        bool ok = false;
        w.start = poczatek.toInt(&ok);
        // The start must be a position the page has. The check against the chosen sheet's own
        // count comes later, once the sheet is known.
        if (!ok || w.start < 1 || w.start > StronaEtykiet::kPozycjiStrony)
            return zle(QStringLiteral("Błędna pozycja początkowa: \"%1\".").arg(poczatek));
    }
    w.katalog = start.absoluteFilePath(w.katalog);
    if (!w.ksiazka.isEmpty())
        w.ksiazka = start.absoluteFilePath(w.ksiazka);
    if (podane[QStringLiteral("--pdf")]) {
        if (w.pdf.isEmpty())
            return zle(QStringLiteral("Pusta nazwa pliku PDF."));
        w.pdf = start.absoluteFilePath(w.pdf);
        if (const QString b = raport::bladMiejscaZapisu(w.pdf); !b.isEmpty())
            return zle(b);
    }
    // A scheme given as a path is taken from the caller's directory; a bare name from Config/.
    if (w.schemat.contains(QLatin1Char('/')) || w.schemat.contains(QLatin1Char('\\')))
        w.schemat = start.absoluteFilePath(w.schemat);
    return w;
}

namespace {

// The data directory of the run; a mistyped one must not become a fresh empty data set.
std::optional<Blad> ustalKatalog(const QString& katalog)
{
    // A directory that lacks its databases is refused before it becomes the data directory.
    if (const auto brak = core::brakBaz(katalog))
        return zle(*brak);
    core::ustawKatalogDanych(katalog);
    return std::nullopt;
}

std::variant<QList<qint64>, Blad> adresaci(QSqlDatabase db, const Argumenty& a)
{
    if (!a.ksiazka.isEmpty()) {
        if (const auto b = core::bladPlikuDoOdczytu(a.ksiazka))
            return zle(QString::fromUtf8("Plik książki nadawczej %1: %2")
                           .arg(natywna(a.ksiazka), b->tekst));
        // A damaged line refuses the whole book, as Velkora's printed book does.
        const AdresaciKsiazki k = adresaciKsiazki(a.ksiazka);
        // The message names the book and what its reading reported. The status is 1, a data fault
        // rather than an argument fault.
        if (!k.odczyt.kompletny())
            return Blad{kBladWydruku, core::kn::komunikat(a.ksiazka, k.odczyt) +
                                          QString::fromUtf8(" Etykiet nie wydrukowano.")};
        return k.adresaci;
    }
    bool jest = false;
    // The group must be among the loaded groups; a number that fits no group is a bad argument
    // rather than an empty run.
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db, false))
        jest = jest || g.ID == a.grupa;
    if (!jest)
        return zle(QStringLiteral("Nieznana grupa nr %1.").arg(a.grupa));
    QList<qint64> ids;
    for (const QString& l :
         ui::listaGrupy(db, a.grupa, ui::trybSortowania(QStringLiteral("nazwa"))).linie)
        ids << core::numerZLinii(l);
    return ids;
}

// The scheme named (a missing one is a bad argument) or default.cfg (missing: the start
// values). A fault in it fails the run: labels half in one scheme would be wasted sheets.
std::optional<Blad> wczytajSchematWsadowo(Probka& probka, const QString& nazwa)
{
    const QString plik = plikSchematu(nazwa);
    if (const auto b = core::bladPlikuDoOdczytu(plik)) {
        // Only an absent default.cfg is tolerated, and the probe then keeps its start values.
        if (nazwa.isEmpty() && !b->istnieje)
            return std::nullopt;
        // A scheme named wrongly is a bad argument; default.cfg gone wrong is the data's fault.
        return Blad{nazwa.isEmpty() ? kBladWydruku : kBladArgumentow,
                    QStringLiteral("Schemat %1: %2").arg(natywna(plik), b->tekst)};
    }
    const auto linie = czytajPlikSchematu(plik);
    if (!linie)
        return Blad{kBladWydruku, QString::fromUtf8("Nie można odczytać schematu %1.\n%2")
                                      .arg(natywna(plik), core::powodBleduOdczytu(plik))};
    ListySchematu listy;
    if (const auto b = wczytajSchemat(*linie, probka, listy))
        return Blad{kBladWydruku,
                    QStringLiteral("%1: %2").arg(natywna(plik), komunikatSchematu(*b))};
    return std::nullopt;
}

} // namespace

int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    core::KomunikatyDoStrumienia komunikaty(bledy);
    const auto blad = [&](const Blad& b) {
        if (!b.tekst.isEmpty())
            bledy << b.tekst << Qt::endl;
        return b.kod;
    };
    const auto arg = czytajArgumenty(argumenty, QDir::current());
    if (const Blad* b = std::get_if<Blad>(&arg))
        return blad(*b);
    const Argumenty& a = std::get<Argumenty>(arg);
    if (auto b = ustalKatalog(a.katalog))
        return blad(*b);

    baza::Polaczenie polaczenie(QStringLiteral("lamivet_wsadowo"));
    if (!polaczenie.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy, baza::Tabela::Etykiety}))
        return blad({kBladWydruku, QStringLiteral("Nie można otworzyć baz danych w katalogu %1.")
                                       .arg(natywna(a.katalog))});
    // The sheet is found by its exact list entry: name, two blanks, width x height mm.
    const auto typ = arkuszWgWpisu(wczytajArkusze(polaczenie.db()), a.arkusz);
    if (!typ)
        return blad(zle(QStringLiteral("Nieznany typ arkusza: \"%1\".").arg(a.arkusz)));
    if (const auto odmowa = odmowaArkusza(*typ))
        return blad({kBladWydruku, *odmowa});
    const auto g = geometria(*typ);
    const auto ilosc = core::parsujLiczbe(typ->Ilosc_etykiet);
    const auto szer = core::parsujLiczbe(typ->Szerokosc);
    const auto wys = core::parsujLiczbe(typ->Wysokosc);
    // The count is cut to whole labels and capped at the page's positions. A count that is not a
    // number gives 0 and refuses the sheet.
    const int naArkusz = ilosc ? std::min(int(*ilosc), StronaEtykiet::kPozycjiStrony) : 0;
    if (!g || !szer || !wys || naArkusz < 1)
        return blad({kBladWydruku,
                     QStringLiteral("Typu arkusza \"%1\" nie można rozmieścić.").arg(a.arkusz)});
    // Start 10 on a sheet of 8 fits the page but not the sheet, so it is refused with status 2.
    if (a.start > naArkusz)
        return blad(zle(QStringLiteral("Pozycja początkowa %1 nie mieści się na arkuszu (%2 "
                                       "etykiet).")
                            .arg(a.start)
                            .arg(naArkusz)));
    const auto lista = adresaci(polaczenie.db(), a);
    if (const Blad* b = std::get_if<Blad>(&lista))
        return blad(*b);
    const QList<qint64>& ids = std::get<QList<qint64>>(lista);

    Probka probka = probkaStartowa();
    if (const auto b = wczytajSchematWsadowo(probka, a.schemat))
        return blad(*b);
    // In this mode the scheme's flags are the switches: no person is there to set them.
    for (int j = 0; j < kLinii; ++j)
        probka.wlaczone[j] =
            probka.flagi[j] == QLatin1String("1") ||
            (probka.flagi[j].startsWith(QLatin1String("Label")) && probka.wlaczone[j]);
    // The lines now on are those whose flag is "1", plus those whose flag begins with Label and
    // were already on. Any other flag has switched its line off.
    probka.WymiaryEtykiet(wymiaryProbki(*szer, *wys), QPoint(8, 12));
    // The salutation is the first line of Config/tytul.vek; a missing or empty file gives "Sz.
    // P.".
    const QString zwrot =
        core::wczytajLinie(core::sciezkaDanych(QStringLiteral("Config/tytul.vek")))
            .value_or(QStringList())
            .value(0, QStringLiteral("Sz. P."));

    StronaEtykiet strona;
    raport::Raport raport;
    raport.tytul = core::tytulAplikacji();
    KrokiSeryjne kroki;
    baza::CzytnikRekordow czytnik(polaczenie.db(), baza::Tabela::Adresat);
    czytnik.zapowiedz(ids);
    int pominieci = 0;
    // A record gone since the list was made is counted and skipped. The count is reported only at
    // the end of a successful run.
    kroki.wczytaj = [&](qint64 id) {
        const auto r = czytnik.wczytaj(id);
        if (!r) {
            ++pominieci;
            return false;
        }
        // Each line's text follows the line switches and the salutation, and Kerning then runs on
        // the probe with the new texts.
        const PolaLinii t = tekstyPodgladu(linieAdresata(*r), probka.wlaczone, zwrot);
        for (int j = 0; j < kLinii; ++j)
            probka.linie[j].tekst = t[j];
        probka.Kerning();
        return true;
    };
    // Marks position q with the probe as last loaded, so wczytaj must come before each zaznacz,
    // which is the order drukujSeryjnie uses.
    kroki.zaznacz = [&](int q) { strona.PrzygotowanieDoDruku(q, *g, probka); };
    kroki.wyczysc = [&] { strona.ClearDrukowanie(); };
    const QString brak = QString::fromUtf8("Brak adresatów do wydrukowania.");
    // Said before any file or job is begun: nobody to print is not a write that failed.
    if (std::none_of(ids.begin(), ids.end(), [&](qint64 id) { return czytnik.wczytaj(id); }))
        return blad({kBladWydruku, brak});
    raport::Wynik w;
    if (!a.pdf.isEmpty()) {
        // Each sheet is written as soon as it is laid out: a mailing of thousands of sheets
        // takes no more memory than one.
        w = raport::zapiszPdfStronami(
            raport.tytul,
            [&](const std::function<bool(const raport::Strona&)>& dalej) {
                // dalej exists only during this callback, so kroki.drukuj is bound to it here.
                // Each full sheet's page is handed on, and false from dalej stops the run.
                kroki.drukuj = [&] { return dalej(strona.strona()); };
                // A run that prints no page is a failure carrying the brak text.
                return drukujSeryjnie(ids, naArkusz, kroki, a.start) > 0
                           ? raport::Wynik::sukces()
                           : raport::Wynik::porazka(brak);
            },
            a.pdf);
    } else {
        // Sheets go to the printer as they are laid out, as into the file.
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(a.drukarka);
        w = usluga.drukujStronami(
            raport.tytul, strona.strona(),
            [&](const std::function<bool(const raport::Strona&)>& dalej) {
                kroki.drukuj = [&] { return dalej(strona.strona()); };
                return drukujSeryjnie(ids, naArkusz, kroki, a.start) > 0
                           ? raport::Wynik::sukces()
                           : raport::Wynik::porazka(brak);
            });
    }
    // The print service has told its failure through the message service already.
    if (!w.udany)
        return blad({kBladWydruku, a.pdf.isEmpty() ? QString() : w.blad});
    if (!a.pdf.isEmpty())
        wyjscie << natywna(w.sciezka) << Qt::endl;
    if (pominieci > 0)
        bledy << kPominieciAdresaci.arg(pominieci) << Qt::endl;
    return 0;
}

// Hands the run to uruchomBezOkna under the name Lamivet, with drukujWsadowo as the work.
int uruchom(int argc, char** argv)
{
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Lamivet"), drukujWsadowo);
}

} // namespace lamivet::wsadowo
