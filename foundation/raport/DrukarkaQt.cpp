// Jobs on printers where no CUPS scheduler is asked (Windows): Qt's printer in full-page mode.
#include "Drukarka.h"

#include "Renderer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace raport {

// True when Qt knows a printer by this name; the printer itself is not asked whether it is ready.
bool drukarkaPrzyjmujeZadania(const QString& nazwa)
{
    return !QPrinterInfo::printerInfo(nazwa).isNull();
}

Wynik drukujNaDrukarce(const QString& nazwa, const QString& tytul, int kopie,
                       const Strona& pierwsza, const PisanieStron& pisz)
{
    // An unknown name is reported as a name error before any QPrinter is made.
    if (QPrinterInfo::printerInfo(nazwa).isNull())
        return Wynik::porazka(bladNazwyDrukarki(nazwa));
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setPrinterName(nazwa);
    const auto odmowa = [&](const QString& powod) {
        return Wynik::porazka(odmowaDrukarki(nazwa, powod));
    };
    // A printer that is invalid, or whose output would not go to the native spooler, is refused
    // here.
    if (!drukarka.isValid() || drukarka.outputFormat() != QPrinter::NativeFormat)
        return Wynik::porazka(
            QStringLiteral("Drukarka \"%1\" nie jest gotowa do drukowania.").arg(nazwa));
    // The first page's paper is set before painting begins; RysowanieStron changes the paper for
    // later pages.
    if (!ustawPapierDrukarki(drukarka, pierwsza))
        return odmowa(bladPapieru(pierwsza));
    drukarka.setDocName(tytul);
    drukarka.setCopyCount(kopie);
    drukarka.setCollateCopies(true);
    // Copies a printer cannot make itself are painted one after another.
    const int powtorzenia = drukarka.supportsMultipleCopies() ? 1 : kopie;
    if (powtorzenia > 1)
        drukarka.setCopyCount(1);
    RysowanieStron rysowanie(drukarka);
    Wynik wynik = Wynik::sukces();
    for (int kopia = 0; kopia < powtorzenia && wynik.udany; ++kopia)
        wynik = pisz([&rysowanie](const Strona& s) { return rysowanie.dodaj(s); });
    // The job is ended even after a failed pass, so the painter is always closed.
    const Wynik koniec = rysowanie.zakoncz();
    if (wynik.udany)
        wynik = koniec;
    // A job that painted cleanly is still refused when the printer reports an error state.
    if (!wynik.udany || drukarka.printerState() == QPrinter::Error)
        return odmowa(wynik.blad);
    return Wynik::sukces();
}

} // namespace raport
