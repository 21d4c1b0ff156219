#pragma once
// poppler-utils run on a written PDF; tests skip when the tools are not installed.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace poppler {

bool dostepny();
// Standard output of a poppler tool, or nothing when it failed.
std::optional<QString> uruchom(const QString& program, const QStringList& argumenty);
// "pdfinfo -f 1 -l N" lines: number of pages and each page's size in points.
int liczbaStron(const QString& pdf);
QList<QSizeF> rozmiaryStron(const QString& pdf); // in points, one per page
QString tekst(const QString& pdf);
// Boxes of the words (pdftotext -bbox) of page `strona` (from 1; 0: every page, in order), in
// points from the top left corner.
QList<QPair<QString, QRectF>> slowa(const QString& pdf, int strona = 0);

} // namespace poppler

#define POMIN_BEZ_POPPLERA()                                                                       \
    if (!poppler::dostepny())                                                                      \
    GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed"
