/*
 * Converts the pipe-separated filter into Qt's form and opens a file dialog with it to pick an
 * existing logo picture.
 */
#include "PlikLogo.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace velkora {
namespace {

const char* const kFiltr =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
    "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

} // namespace

QString filtrQt(const QString& filtr)
{
    // Removes a trailing "(…)" and the spaces around it, so the description shows only the
    // patterns from the part that follows it.
    static const QRegularExpression wzorceWOpisie(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wynik;
    // Parts are taken in pairs, and an odd last part with no patterns is dropped. Example:
    // "Bitmaps (*.bmp)|*.bmp" loses "(*.bmp)", then gets it back from the second part, giving
    // "Bitmaps (*.bmp)".
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString opis = czesci[i];
        opis.remove(wzorceWOpisie);
        // ';' turns into a space: "*.bmp;*.ico" gives "*.bmp *.ico", and empty entries vanish.
        const QString wzorce = czesci[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(' ');
        wynik << opis + QStringLiteral(" (") + wzorce + QLatin1Char(')');
    }
    return wynik.join(QStringLiteral(";;"));
}

QString wybierzPlikLogo(QWidget* rodzic)
{
    QFileDialog okno(rodzic, QString(), QCoreApplication::applicationDirPath(),
                     filtrQt(QLatin1String(kFiltr)));
    okno.setFileMode(QFileDialog::ExistingFile);
    okno.setDefaultSuffix(QStringLiteral("bmp"));
    // An accepted dialog with no file selected counts as a cancel.
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return QString();
    return okno.selectedFiles().constFirst();
}

} // namespace velkora
