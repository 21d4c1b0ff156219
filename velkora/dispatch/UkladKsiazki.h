#pragma once
// The printed dispatch book: the A4 sheet the post office stamps, drawn whole by the report
// layer (frame, lines, headings, data), ten rows a page, the page twice on the sheet. Plain code
// on the page model; items carry the names tests and the window look them up by.
#include "Ksiazka.h"
#include "core/OpcjeProgramu.h"
#include "raport/Eksport.h"
#include "raport/Raport.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace velkora::ksiazka {

inline constexpr int kWierszyNaStronie = 10;
// The lower copy is the upper one moved down by this much.
inline constexpr double kPrzesuniecieKopiiMm = 148.7;
inline const QString kKsiazkaPusta = QString::fromUtf8("Książka Nadawcza jest pusta.");

// What one printing of the book reads besides its rows.
struct UstawieniaWydrukuKsiazki {
    // The sender card as shown (rows 0..10: name line, firm, street, postal code and town, ...,
    // account at 6).
    QStringList kartaNadawcy;
    int kopiaRobocza = 1;   // 1 standard, 2 pobrania (adds the account line)
    bool zamiana = false;   // "zamień kolumny <Nr nadawczy> - <Uwagi>"
    bool dwieKopie = false; // the lower copy prints too (ile_standard / ile_pobranie = "2")
    QString data;           // "Data: dd.mm.yyyy" or empty
};

// Whether the lower copy prints: the box of the active working copy (item index, 0 = "1").
bool dwieKopieNaArkuszu(int kopiaRobocza, int ileStandard, int ilePobranie);

// The settings of a printing from the program options: the column swap and the copies box of
// the working copy.
UstawieniaWydrukuKsiazki ustawieniaWydruku(const core::OpcjeProgramu& o, int kopiaRobocza,
                                           const QStringList& kartaNadawcy, const QString& data);

// The element name of a copy (0 upper, 1 lower): the lower one ends in "_2".
QString nazwaWKopii(const QString& nazwa, int kopia);
// Row slot names: "Lp3", "Adresat3", ...
QString nazwaWiersza(const QString& pole, int k);

// The sender line: its parts joined by two spaces.
QString tekstNadawcy(const QStringList& karta);
// Working copy 2's account line above it ("nr rachunku bankowego: ..."); empty in copy 1.
QString tekstRachunkuNadawcy(const QStringList& karta, int kopiaRobocza);
// Kilograms and grams of a weight cell; both empty when it does not parse.
std::pair<QString, QString> kgIGramy(const QString& masa);
// An amount cell as added to the running totals: 0 when empty or not a number.
double wartoscKomorki(const QString& tekst);
// Text and size of the wide column: one line when shorter than `jednaLinia`, else the first 15
// characters, a line break and characters 16..50.
std::pair<QString, double> tekstSzerokiejKolumny(const QString& tekst, int jednaLinia);

// Number of pages of a book of n rows (an empty book gives one page).
int liczbaStron(int n);
// Page p (from 0) of the book with the totals carried over from the earlier pages; the totals
// are advanced by this page's rows.
raport::Strona stronaKsiazki(const QList<Wiersz>& wiersze, int p, const UstawieniaWydrukuKsiazki& u,
                             double& sumaWartosci, double& sumaOplat);
// The book's pages from its rows as they come, ten to a page with the totals carried from page
// to page, each page handed on `arkusze` times (the sheets of it the printer gives): a book of
// any length holds one page. An empty book is one empty page.
raport::PisanieStron stronyKsiazki(const NastepnyWiersz& nastepny,
                                   const UstawieniaWydrukuKsiazki& u, int arkusze);
// Every page as one job named `tytul`.
raport::Raport raportKsiazki(const QList<Wiersz>& wiersze, const UstawieniaWydrukuKsiazki& u,
                             const QString& tytul);

// Each page `arkusze` times over, as that many sheets of it come out of the printer.
raport::Raport powielArkusze(raport::Raport r, int arkusze);

} // namespace velkora::ksiazka
