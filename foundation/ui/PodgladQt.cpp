#include "PodgladQt.h"

#include "core/Komunikaty.h"
#include "core/Pomoc.h"
#include "raport/Eksport.h"
#include "raport/Renderer.h"
#include "raport/UslugaWydruku.h"
#include "uPodgladStron.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ui {

bool naPodglad(const QPrinter& drukarka)
{
    // While the preview pages are made the printer paints through the preview's own engine.
    const QPaintEngine* silnik = drukarka.paintEngine();
    return silnik && silnik->type() == QPaintEngine::Picture;
}

bool doPlikuPdf(const QPrinter& drukarka)
{
    // While the preview pages are made the printer paints through the preview's own engine.
    const QPaintEngine* silnik = drukarka.paintEngine();
    return drukarka.outputFormat() == QPrinter::PdfFormat &&
           !drukarka.outputFileName().isEmpty() && silnik &&
           silnik->type() == QPaintEngine::Pdf;
}

bool PodgladQt::pokaz(const raport::Raport& raport, QPrinter& drukarka)
{
    QPrintPreviewDialog okno(&drukarka, QApplication::activeWindow());
    // F1 there opens the preview's page, not that of the window that printed.
    okno.setProperty(core::kWlasnoscPomocy, core::kStronaPodgladu);
    okno.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    QObject::connect(&okno, &QPrintPreviewDialog::paintRequested, &okno, [&raport](QPrinter* p) {
        raport::Wynik wynik;
        if (naPodglad(*p)) {
            wynik = raport::rysujRaport(*p, raport);
        } else if (doPlikuPdf(*p)) {
            // Printed from here into a PDF file: the file is written whole under a temporary
            // name like every other PDF, never by Qt's engine straight over the chosen one.
            wynik = raport::zapiszPdf(raport, p->outputFileName(), p->copyCount());
        } else {
            // On the printer the person chose, as every job of the suite goes to a printer.
            raport::UslugaWydruku usluga;
            usluga.ustawDrukarke(p->printerName());
            usluga.ustawKopie(p->copyCount());
            wynik = usluga.naDrukarke(raport);
        }
        if (!wynik.udany && !wynik.blad.isEmpty())
            core::komunikaty().blad(wynik.blad);
    });
    okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
    return okno.exec() == QDialog::Accepted;
}

bool PodgladQt::pokazStrony(const QString& tytul, int stron,
                            const std::function<raport::Strona(int)>& strona)
{
    TfPodgladStron okno(tytul, stron, strona, QApplication::activeWindow());
    okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
    okno.exec();
    return okno.drukowac();
}

} // namespace ui
