#pragma once
// Opening the help file pomoc.chm, with the offer to download it when it is missing. The
// platform side (the viewer, the download) comes through DostepDoPomocy, so the decisions can
// be tested without either.
#include <QString>

namespace core {

class DostepDoPomocy {
public:
    virtual ~DostepDoPomocy() = default;
    // Opens the file with the system's viewer.
    virtual void otworz(const QString& sciezka) = 0;
    // Downloads adres into sciezka; false when anything failed (nothing is then left there).
    virtual bool pobierz(const QString& adres, const QString& sciezka) = 0;
};

inline const QString kPomocAktywna = QStringLiteral(
    "Okno pomocy jest aktywne. W celu przełączenia proszę skorzystać z kombinacji klawiszy "
    "<Alt+Tab>");
inline const QString kBladPobierania = QStringLiteral("Błąd podczas ściągania pliku");

// The help file of the data directory.
QString plikPomocy();

// Where the help of a program lies under the maker's site, all in lower case; empty when no
// site is set.
QString adresPomocy(const QString& adresStrony, const QString& tytul);

// Whether a viewer holds the file: it cannot be opened for writing with sharing allowed.
// Windows viewers lock the file this way; elsewhere only a write-protected file counts.
bool pomocZajeta(const QString& sciezka);

// OtworzPomoc: opens the help, or reports why not, offering a download from adresStrony
// (the maker's site; empty means there is none to download from).
void OtworzPomoc(const QString& sciezka, bool oferujPobranie, DostepDoPomocy& dostep,
                 const QString& adresStrony);

} // namespace core
