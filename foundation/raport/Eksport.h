#pragma once
// Output to files without a printer: a report as PDF, a page as an image.
#include "raport/Raport.h"
#include "raport/Wynik.h"

#include <QImage>
#include <QString>

class QFile;
class QIODevice;

namespace raport {

// Writes the report as a PDF file (replacing a file of that name), the whole report
// `kopie` times over, each page on its own paper size.
Wynik zapiszPdf(const Raport& raport, const QString& sciezka, int kopie = 1);
// The same into a device already open for writing; the message names `opis`.
Wynik zapiszPdf(const Raport& raport, QIODevice& plik, const QString& opis, int kopie = 1);
// The same into a file already open for writing, which is then closed, and removed when
// writing failed (no half-written PDF stays behind).
Wynik zapiszPdfIZamknij(const Raport& raport, QFile& plik, const QString& opis, int kopie = 1);
// "Nie można zapisać pliku ..." with the reason, as the writers above report it.
QString bladZapisu(const QString& opis, const QString& powod);

// The page on white paper at `dpi` dots per inch.
QImage renderujObraz(const Strona& strona, int dpi);
Wynik zapiszPng(const Strona& strona, int dpi, const QString& sciezka);

} // namespace raport
