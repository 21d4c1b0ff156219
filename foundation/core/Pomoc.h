#pragma once
// The help: HTML pages under Pomoc/ in the data directory, a page for each window, and the offer
// to download a missing page when a help site is set. The platform side (the help window, the
// download) comes through DostepDoPomocy, so the decisions can be tested without either.
#include <QString>
#include <QStringList>
#include <span>

namespace core {

class DostepDoPomocy {
public:
    virtual ~DostepDoPomocy() = default;
    // Shows the page in the help window.
    virtual void otworz(const QString& sciezka) = 0;
    // Downloads adres into sciezka; false when anything failed (nothing is then left there).
    virtual bool pobierz(const QString& adres, const QString& sciezka) = 0;
};

inline const QString kKatalogPomocy = QStringLiteral("Pomoc");
inline const QString kStronaStartowa = QStringLiteral("index.html");
inline const QString kBladPobierania = QStringLiteral("Błąd podczas ściągania pliku");

// A window (its class name with namespaces, as Qt's meta-object gives it) and its help page.
// Every page a window names is shipped; a window not listed gets the start page.
struct StronaOkna {
    const char* okno;
    const char* strona;
};
std::span<const StronaOkna> stronyOkien();

// The help page of a window class; the start page for windows without their own.
QString stronaPomocy(const QString& klasaOkna);

// The page for F1 on a widget, given its class and its parents' classes, innermost first: the
// first with a page of its own, so a panel inside a window (the dispatch book in Velkora's main
// window) and a dialog without a page answer with the page of what holds them. An entry ending
// in ".html" is a page a widget names itself for its present state (kWlasnoscPomocy), and counts
// as found.
QString stronaPomocyWidgetu(const QStringList& klasy);
// The widget property naming such a page (the book's panel in summary mode, Qt's print preview).
inline constexpr const char* kWlasnoscPomocy = "stronaPomocy";
inline const QString kStronaPodgladu = QStringLiteral("podglad.html");

// A help page in the data directory.
QString plikPomocy(const QString& strona = kStronaStartowa);

// Where a help page lies under the maker's site, all in lower case; empty when no site is set.
QString adresPomocy(const QString& adresStrony, const QString& tytul, const QString& strona);

// OtworzPomoc: shows the page, or reports why not. A missing page is offered for download
// from adresStrony (the maker's site) only when asked for and a site is set.
void OtworzPomoc(const QString& sciezka, bool oferujPobranie, DostepDoPomocy& dostep,
                 const QString& adresStrony);

} // namespace core
