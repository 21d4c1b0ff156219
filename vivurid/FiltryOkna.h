#pragma once
// From what the register window shows (switches, chosen lines, dates, phrase) to the filters of
// the list and the header of the listing.
#include "KonfiguracjaVivurid.h"
#include "Zestawienie.h"

namespace vivurid {

inline const QString kWersjaVivurid = QStringLiteral("5.11.04");
inline const QString kZnaleziono = QString::fromUtf8("Znaleziono przesyłek: ");
// While the entries are being counted.
inline const QString kLiczenie = QString::fromUtf8("Znaleziono przesyłek: liczenie...");
inline const QString kPodpowiedzWzorca = QString::fromUtf8(
    "Aby ta opcja była uwzględniona podczas wyszukiwania w Vederovze, należy wprowadzić wzorzec.");
inline const QString kPytanieZakonczenie = QString::fromUtf8("Czy zakończyć pracę programu ?");
inline const QString kPytanieDruk = QString::fromUtf8("Czy rozpocząć drukowanie?");

struct StanOkna {
    Przelaczniki przelaczniki;
    QString liniaNadawcy, liniaAdresata; // the chosen lines; empty: none
    QString rodzaj;                      // the chosen kind; empty: none
    Okres okres;
    QString fraza;
    ZakresFrazy zakres = ZakresFrazy::Wszedzie;
};

Filtry filtryOkna(const StanOkna& s);
NaglowekZestawienia naglowekOkna(const StanOkna& s);
// "Vivurid korespondencji ver.:5.11.04"
QString tytulOkna();
// The kinds: "przesyłka polecona" and the forms' names, once each, sorted.
QStringList listaRodzajow(const QStringList& blankiety);

} // namespace vivurid
