#pragma once
// Every print job of the suite goes through this service: printer choice, copies, preview,
// and PDF files instead of paper when the environment variable VELKORA_PDF_DIR or the
// setting WydrukPDF/Katalog names a folder.
#include "raport/Eksport.h"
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
    // The same for a long printout whose pages are made as they are shown (Podglad::pokazStrony);
    // true when the person asked to print it.
    bool pokazPodgladStron(const QString& tytul, int stron,
                           const std::function<Strona(int)>& strona) const;
    // Prints the report, or writes it as the next PDF file of the PDF folder, never replacing
    // an earlier one (the path is in the result). A failure is also shown to the person. In a
    // window, a sheet of its own size that the printer lacks may go onto A4 at the same
    // places, when the person agrees.
    Wynik drukuj(const Raport& raport) const;
    // The same for pages made one at a time (`pisz`, as for zapiszPdfStronami), all on the
    // paper of `wzor`, so that a long job never holds all its pages.
    Wynik drukujStronami(const QString& tytul, const Strona& wzor, const PisanieStron& pisz) const;

    // The folder jobs are written to as PDF, or empty when they go to a printer.
    static QString katalogPdf();
    // Names of the system's printers, for the printer choice.
    static QStringList drukarki();
    static QString drukarkaDomyslna();
    // Empty when jobs for the printer `nazwa` can go out: no name (the default printer), the
    // PDF folder in use, or a queue of that name; otherwise the refusal naming the queues.
    static QString bladDrukarki(const QString& nazwa);

    // The printer jobs go to: the chosen one, or the system's default.
    QString drukarkaZadania() const;
    // Prints the report on that printer whatever the PDF folder says (a print from the
    // preview window, where the person chose the printer); the failure is not shown.
    Wynik naDrukarke(const Raport& raport) const;

private:
    Wynik doKataloguPdf(const QString& tytul, const PisanieStron& pisz, const QString& katalog) const;
    Wynik wyslij(const QString& tytul, const Strona& wzor, const PisanieStron& pisz) const;
    // Chooses the printer and sets the job up on it; an error text when it cannot be used.
    QString przygotuj(QPrinter& drukarka, const Raport& raport) const;
    void ustawZadanie(QPrinter& drukarka, const Raport& raport) const;

    QString drukarka_;
    int kopie_ = 1;
};

} // namespace raport
