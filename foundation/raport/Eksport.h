#pragma once
// Output to files without a printer: a report as PDF, a page as an image.
#include "raport/Raport.h"
#include "raport/Renderer.h"
#include "raport/Wynik.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace raport {

// Writes the report as a PDF file, the whole report `kopie` times over, each page on its own
// paper size. The file is written under a temporary name in the same folder and replaces the
// file `sciezka` only once complete: a failed or killed write leaves the earlier file as it was.
// The result names the file by its absolute path.
Wynik zapiszPdf(const Raport& raport, const QString& sciezka, int kopie = 1);
// The same for a report whose pages are made one at a time: `pisz` hands each page to the
// function it gets as soon as it is made (false: the page could not be written, stop), so
// memory does not grow with the number of pages. A failure `pisz` returns fails the whole.
using PisanieStron = std::function<Wynik(const std::function<bool(const Strona&)>& strona)>;
Wynik zapiszPdfStronami(const QString& tytul, const PisanieStron& pisz, const QString& sciezka);
// The PDF of the pages `pisz` hands over, written into a device open for writing: the failure
// of a page or of the painter; whether the device took every byte is for its owner to tell.
Wynik piszPdf(const QString& tytul, const PisanieStron& pisz, QIODevice& urzadzenie);
// The same as a new file named by the first of `nazwy` (names in one folder) that is free when
// the file is complete; no file is ever replaced.
Wynik zapiszPdfNowy(const Raport& raport, const QStringList& nazwy, int kopie = 1);
Wynik zapiszPdfNowy(const QString& tytul, const PisanieStron& pisz, const QStringList& nazwy);
// The report's pages, the whole report `kopie` times over, as a page source.
PisanieStron stronyRaportu(const Raport& raport, int kopie = 1);
// The same into a device already open for writing; a write the device did not take fails the
// whole. The message names `opis`.
Wynik zapiszPdf(const Raport& raport, QIODevice& plik, const QString& opis, int kopie = 1);
// "Nie można zapisać pliku ..." with the reason, as the writers above report it.
QString bladZapisu(const QString& opis, const QString& powod);
// The refusal of the writers above when something other than a regular file stands at
// `sciezka` (a folder, a device, a pipe): putting a file in its place would be wrong; or when
// the folder it names does not exist. Empty when the path is free or a regular file.
QString bladMiejscaZapisu(const QString& sciezka);

// The page on white paper at `dpi` dots per inch.
QImage renderujObraz(const Strona& strona, int dpi);
Wynik zapiszPng(const Strona& strona, int dpi, const QString& sciezka);

} // namespace raport
