#pragma once
// Every print job of the suite goes through this service: printer choice, copies, preview,
// and PDF files instead of paper when the environment variable VELKORA_PDF_DIR or the
// setting WydrukPDF/Katalog names a folder.
#include "raport/Raport.h"
#include "raport/Wynik.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace raport {

class UslugaWydruku {
public:
    // Printer by name; empty means the system's default printer.
    void ustawDrukarke(const QString& nazwa) { drukarka_ = nazwa; }
    const QString& drukarka() const { return drukarka_; }
    void ustawKopie(int kopie) { kopie_ = qMax(1, kopie); }
    int kopie() const { return kopie_; }

    // Shows the installed preview (Podglad.h); false when there is none or the person did
    // not print from it.
    bool pokazPodglad(const Raport& raport) const;
    // Prints the report, or writes it as the next PDF file of the PDF folder, never replacing
    // an earlier one (the path is in the result). A failure is also shown to the person.
    Wynik drukuj(const Raport& raport) const;

    // The folder jobs are written to as PDF, or empty when they go to a printer.
    static QString katalogPdf();
    // Names of the system's printers, for the printer choice.
    static QStringList drukarki();
    static QString drukarkaDomyslna();

private:
    Wynik naDrukarke(const Raport& raport) const;
    Wynik doKataloguPdf(const Raport& raport, const QString& katalog) const;
    // Chooses the printer and sets the job up on it; an error text when it cannot be used.
    QString przygotuj(QPrinter& drukarka, const Raport& raport) const;
    void ustawZadanie(QPrinter& drukarka, const Raport& raport) const;

    QString drukarka_;
    int kopie_ = 1;
};

} // namespace raport
