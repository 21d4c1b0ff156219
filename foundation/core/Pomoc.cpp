/*
 * Maps window classes to help pages and opens a page, offering to download it when it is missing.
 * stronyOkien holds the table, and wpis searches it by exact class name. stronaPomocy and
 * stronaPomocyWidgetu pick a page and fall back to the start page. plikPomocy and adresPomocy give
 * the local path and the address on the site. OtworzPomoc opens and downloads through
 * DostepDoPomocy and asks the user through komunikaty().
 */
#include "Pomoc.h"

#include "KatalogDanych.h"
#include "Komunikaty.h"

#include <QFile>
#include <QFileInfo>

namespace core {

std::span<const StronaOkna> stronyOkien()
{
    // Each window added later brings its page here and into data/pomoc/.
    static constexpr StronaOkna strony[] = {
        {"velkora::TfMain", "index.html"},
        {"velkora::TfListaAdresatow", "wybor.html"},
        {"ui::TfDane", "edytor.html"},
        {"ui::TfGrupa", "grupy.html"},
        {"ui::TfDialog", "listy.html"},
        {"ui::TfDodaj", "listy.html"},
        {"velkora::druk::TfDrukarka", "drukowanie.html"},
        {"velkora::druk::TfDataPrzelewu", "drukowanie.html"},
        {"velkora::druk::TfOpcjeKoperty", "koperty.html"},
        {"velkora::druk::TfSeria", "seryjny.html"},
        {"velkora::druk::TfMainZus", "zus.html"},
        {"velkora::druk::TfMainUS", "us.html"},
        {"velkora::druk::TfOpcjeBlankietu", "ustawienia_druku.html"},
        {"velkora::druk::TfWidokDruku", "ustawienia_druku.html"},
        {"velkora::druk::TfProfil", "ustawienia_druku.html"},
        {"velkora::druk::TfEdycjaListyDrukow", "ustawienia_druku.html"},
        {"velkora::TfOpcje", "opcje.html"},
        {"velkora::TfZaawansowane", "opcje.html"},
        {"velkora::ksiazka::PanelKsiazki", "ksiazka.html"},
        {"velkora::ksiazka::TfEdycjaKsiazki", "ksiazka.html"},
        {"velkora::ksiazka::TfTemp", "ksiazka.html"},
        {"velkora::ksiazka::TfPodpowiedz", "ksiazka.html"},
        {"velkora::ksiazka::TfPodgladKsiazki", "ksiazka_pliki.html"},
        {"velkora::ksiazka::TfRaport", "raporty.html"},
        {"velkora::kopia::TfKopia", "kopie.html"},
        {"velkora::csv::TfImportCsv", "csv.html"},
        {"vivurid::TfVederov", "vederov.html"},
        {"vivurid::TfAdresat", "przesylka.html"},
        {"lamivet::TfMain", "etykiety.html"},
        {"lamivet::TfTemp", "etykiety.html"},
        {"lamivet::TfEdytor", "edytor_etykiet.html"},
    };
    return strony;
}

namespace {

// Linear, case-sensitive match on the full class name; the first match wins, and nullptr means no
// entry.
const StronaOkna* wpis(const QString& klasa)
{
    for (const StronaOkna& s : stronyOkien())
        if (klasa == QLatin1String(s.okno))
            return &s;
    return nullptr;
}

} // namespace

QString stronaPomocy(const QString& klasaOkna)
{
    const StronaOkna* s = wpis(klasaOkna);
    return s ? QString::fromLatin1(s->strona) : kStronaStartowa;
}

QString stronaPomocyWidgetu(const QStringList& klasy)
{
    // Example: {"ui::Panel", "velkora::TfMain"} with the panel unlisted gives "index.html" from
    // TfMain. A ".html" entry wins at its own position, even before listed classes after it.
    for (const QString& k : klasy) {
        if (k.endsWith(QLatin1String(".html")))
            return k;
        if (const StronaOkna* s = wpis(k))
            return QString::fromLatin1(s->strona);
    }
    return kStronaStartowa;
}

QString plikPomocy(const QString& strona)
{
    return sciezkaDanych(kKatalogPomocy + '/' + strona);
}

QString adresPomocy(const QString& adresStrony, const QString& tytul, const QString& strona)
{
    if (adresStrony.trimmed().isEmpty())
        return {};
    QString adres = adresStrony.trimmed();
    if (!adres.endsWith('/'))
        adres += '/';
    // The whole address is lower-cased, the site and title included: site S, title "Velkora" and
    // page "ZUS.html" give "S/pliki_pomocy/velkora/zus.html".
    return (adres + "pliki_pomocy/" + tytul + '/' + strona).toLower();
}

void OtworzPomoc(const QString& sciezka, bool oferujPobranie, DostepDoPomocy& dostep,
                 const QString& adresStrony)
{
    if (QFile::exists(sciezka)) {
        dostep.otworz(sciezka);
        return;
    }
    const QString brak = "Brak pliku pomocy: " + sciezka;
    // Without a site the offer could only end in a failed download.
    const QString adres = adresPomocy(adresStrony, tytulAplikacji(), QFileInfo(sciezka).fileName());
    if (!oferujPobranie || adres.isEmpty()) {
        komunikaty().informacja(brak);
        return;
    }
    if (komunikaty().pytanie(brak + ". " +
                             "Czy chcesz pobrać plik ze strony internetowej producenta?") !=
        Odpowiedz::Tak)
        return;
    // The file's presence is checked after a download reported success too, before it is opened.
    if (!dostep.pobierz(adres, sciezka) || !QFile::exists(sciezka)) {
        komunikaty().informacja(kBladPobierania);
        return;
    }
    // The second pass runs with oferujPobranie false, so it either opens the page or reports it
    // missing; it never asks again and cannot loop.
    OtworzPomoc(sciezka, false, dostep, adresStrony);
}

} // namespace core
