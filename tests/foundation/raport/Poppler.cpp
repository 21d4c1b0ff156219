/*
 * Runs the pdfinfo and pdftotext command-line tools on a PDF file and parses their standard output
 * with regular expressions into a page count, page sizes, plain text and word boxes. Every query
 * goes through uruchom, which turns any failed run into nullopt; callers map that to -1, an empty
 * list or an empty string. dostepny lets tests check that both tools are on the PATH before
 * calling the rest.
 */
#include "Poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace poppler {

bool dostepny()
{
    // Both tools must be found; one alone is not enough, since the helpers below use both.
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::optional<QString> uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess proces;
    proces.start(program, argumenty);
    // Waits at most 30 seconds. A timeout, a crash or a nonzero exit code all give nullopt, so
    // error output is never parsed as a result.
    if (!proces.waitForFinished(30000) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(proces.readAllStandardOutput());
}

int liczbaStron(const QString& pdf)
{
    const auto info = uruchom(QStringLiteral("pdfinfo"), {pdf});
    // A failed run becomes an empty string, so no Pages line matches and the result is -1.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.value_or(""));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<QSizeF> rozmiaryStron(const QString& pdf)
{
    // pdfinfo prints per-page sizes only for a page range, so the -l bound comes from liczbaStron,
    // which is a separate pdfinfo run made first.
    const auto info = uruchom(QStringLiteral("pdfinfo"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QString::number(liczbaStron(pdf)), pdf});
    QList<QSizeF> rozmiary;
    // Each "Page N size: W x H" line adds one size in file order. For example, "Page 1 size:
    // 841.89 x 595.28" gives QSizeF(841.89, 595.28).
    const QRegularExpression wzor(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = wzor.globalMatch(info.value_or("")); it.hasNext();) {
        const auto m = it.next();
        rozmiary << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return rozmiary;
}

QString tekst(const QString& pdf)
{
    // The trailing "-" sends the text to standard output instead of to a file.
    return uruchom(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .value_or(QString());
}

QList<QPair<QString, QRectF>> slowa(const QString& pdf, int strona)
{
    QStringList argumenty{QStringLiteral("-bbox")};
    // A zero or negative page leaves out -f and -l, so words from every page are read.
    if (strona > 0)
        argumenty << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l")
                  << QString::number(strona);
    const auto html =
        uruchom(QStringLiteral("pdftotext"), argumenty << pdf << QStringLiteral("-"))
            .value_or(QString());
    // The attributes must appear in exactly this order. The captured word text is taken as it
    // stands, with nothing unescaped.
    const QRegularExpression wzor(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QPair<QString, QRectF>> wynik;
    for (auto it = wzor.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF od(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF doRogu(m.captured(3).toDouble(), m.captured(4).toDouble());
        // The first corner is (xMin, yMin) and the second is (xMax, yMax), so the width is xMax -
        // xMin.
        wynik.append({m.captured(5), QRectF(od, doRogu)});
    }
    return wynik;
}

} // namespace poppler
