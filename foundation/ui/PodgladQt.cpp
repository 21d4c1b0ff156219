#include "PodgladQt.h"

#include "core/Komunikaty.h"
#include "raport/Renderer.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ui {

bool PodgladQt::pokaz(const raport::Raport& raport, QPrinter& drukarka)
{
    QPrintPreviewDialog okno(&drukarka, QApplication::activeWindow());
    okno.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // Copies are the printer's business when printing from here, so one pass is painted.
    QObject::connect(&okno, &QPrintPreviewDialog::paintRequested, &okno, [&raport](QPrinter* p) {
        if (const auto wynik = raport::rysujRaport(*p, raport); !wynik.udany)
            core::komunikaty().blad(wynik.blad);
    });
    okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
    return okno.exec() == QDialog::Accepted;
}

} // namespace ui
