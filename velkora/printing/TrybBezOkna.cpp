/*
 * Prepares the process for window-less runs: it checks and selects the data directory, and makes a
 * relative PDF folder absolute.
 */
#include "TrybBezOkna.h"

#include "core/BezOkna.h"
#include "core/KatalogDanych.h"

#include <QFileInfo>

namespace velkora::druk {

std::optional<BladWsadowy> ustalKatalogWsadowy(const QString& podany)
{
    const QString katalog = podany.isEmpty() ? core::katalogDomyslny() : podany;
    // A non-empty message from brakBaz means the directory lacks its databases; it is returned as
    // an argument error, and the current data directory is left unchanged.
    if (const auto brak = core::brakBaz(katalog))
        return BladWsadowy{kBladArgumentow, *brak};
    core::ustalKatalogDanych({QStringLiteral("--data-dir"), katalog});
    return std::nullopt;
}

void ustalKatalogPdf(const QDir& start)
{
    const QString katalog = qEnvironmentVariable("VELKORA_PDF_DIR");
    if (!katalog.isEmpty() && QDir::isRelativePath(katalog))
        qputenv("VELKORA_PDF_DIR", QFile::encodeName(start.absoluteFilePath(katalog)));
}

} // namespace velkora::druk
