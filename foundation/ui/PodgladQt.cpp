#include "PodgladQt.h"

#include "core/Komunikaty.h"
#include "raport/Eksport.h"
#include "raport/Renderer.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPaintEngine>
#include <QPrinter>

namespace ui {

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
    okno.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // Copies are the printer's business when printing from here, so one pass is painted.
    QObject::connect(&okno, &QPrintPreviewDialog::paintRequested, &okno, [&raport](QPrinter* p) {
        // Printed from here into a PDF file: the file is written whole under a temporary name
        // like every other PDF, never by Qt's engine straight over the chosen one.
        const auto wynik = doPlikuPdf(*p) ? raport::zapiszPdf(raport, p->outputFileName(),
                                                               p->copyCount())
                                          : raport::rysujRaport(*p, raport);
        if (!wynik.udany)
            core::komunikaty().blad(wynik.blad);
    });
    okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
    return okno.exec() == QDialog::Accepted;
}

} // namespace ui
