/*
 * Helpers for window-less runs: whether a data directory holds a Bazy folder, and whether a switch
 * appears exactly among the arguments.
 */
#include "BezOkna.h"

#include <QDir>
#include <QFileInfo>

namespace core {

std::optional<QString> brakBaz(const QString& katalog)
{
    if (QFileInfo(QDir(katalog).filePath(QStringLiteral("Bazy"))).isDir())
        return std::nullopt;
    return QStringLiteral("Katalog danych %1 nie istnieje lub nie zawiera baz.")
        .arg(QDir::toNativeSeparators(katalog));
}

bool maPrzelacznik(int argc, char** argv, const QString& przelacznik)
{
    // argv[0] is skipped; the match is exact, so --print-form=x does not count as --print-form.
    for (int i = 1; i < argc; ++i)
        if (przelacznik == QString::fromLocal8Bit(argv[i]))
            return true;
    return false;
}

} // namespace core
