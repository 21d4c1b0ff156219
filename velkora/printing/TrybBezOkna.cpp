#include "TrybBezOkna.h"

#include "core/KatalogDanych.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velkora::druk {

std::optional<BladWsadowy> ustalKatalogWsadowy(const QString& podany)
{
    const QString katalog = podany.isEmpty() ? QCoreApplication::applicationDirPath() : podany;
    // A mistyped directory must not become a fresh empty data set.
    if (!QFileInfo(QDir(katalog).filePath(QStringLiteral("Bazy"))).isDir())
        return BladWsadowy{kBladArgumentow,
                           QStringLiteral("Katalog danych %1 nie istnieje lub nie zawiera baz.")
                               .arg(QDir::toNativeSeparators(katalog))};
    core::ustalKatalogDanych(podany.isEmpty() ? QStringList()
                                              : QStringList{QStringLiteral("--data-dir"), podany},
                             core::ZrodloKatalogu::PlikWykonywalny);
    return std::nullopt;
}

void ustalKatalogPdf(const QDir& start)
{
    const QString katalog = qEnvironmentVariable("VELKORA_PDF_DIR");
    if (!katalog.isEmpty() && QDir::isRelativePath(katalog))
        qputenv("VELKORA_PDF_DIR", QFile::encodeName(start.absoluteFilePath(katalog)));
}

} // namespace velkora::druk
