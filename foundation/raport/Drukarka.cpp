#include "Drukarka.h"

#include "Jednostki.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace raport {
namespace {

// Paper sizes of queues are rounded to points by their descriptions: a tenth of a millimetre
// apart is the same paper.
bool tenSamRozmiar(const QSizeF& a, const QSizeF& b)
{
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

QString liczbaMm(double mm)
{
    return QString::number(std::round(mm * 10) / 10, 'g', 6);
}

// A custom size as CUPS names it, width and height upright.
QString rozmiarWlasny(const QSizeF& mm)
{
    return QStringLiteral("Custom.%1x%2mm").arg(liczbaMm(mm.width()), liczbaMm(mm.height()));
}

} // namespace

QStringList drukarkiSystemu()
{
    return QPrinterInfo::availablePrinterNames();
}

QString drukarkaDomyslnaSystemu()
{
    return QPrinterInfo::defaultPrinterName();
}

QString bladNazwyDrukarki(const QString& nazwa)
{
    const QStringList nazwy = drukarkiSystemu();
    if (nazwy.contains(nazwa))
        return {};
    return QStringLiteral("Nie ma drukarki \"%1\". Drukarki w systemie: %2.")
        .arg(nazwa, nazwy.isEmpty() ? QStringLiteral("brak") : nazwy.join(QStringLiteral(", ")));
}

OpisDrukarki opisDrukarki(const QString& nazwa)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nazwa);
    if (info.isNull())
        return {QStringLiteral("Niedostępna"), {}, {}};
    QString stan;
    if (!drukarkaPrzyjmujeZadania(nazwa)) {
        stan = QStringLiteral("Nie przyjmuje zadań");
    } else {
        switch (info.state()) {
        case QPrinter::Idle:
            stan = QStringLiteral("Gotowa");
            break;
        case QPrinter::Active:
            stan = QStringLiteral("Drukuje");
            break;
        case QPrinter::Aborted:
        case QPrinter::Error:
            stan = QStringLiteral("Błąd");
            break;
        }
    }
    return {stan, info.makeAndModel(), info.location()};
}

QString opisPapieru(const Strona& s)
{
    const QSizeF r = s.rozmiar();
    return QStringLiteral("%1 x %2 mm").arg(qRound(naMm(r.width()))).arg(qRound(naMm(r.height())));
}

QString bladPapieru(const Strona& s)
{
    return QStringLiteral("Nie można ustawić papieru %1 na drukarce.").arg(opisPapieru(s));
}

QString odmowaDrukarki(const QString& nazwa, const QString& powod)
{
    return QStringLiteral("Drukarka \"%1\" nie przyjęła wydruku. %2").arg(nazwa, powod).trimmed();
}

QString papierDrukarki(const QString& nazwa, const Strona& strona)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nazwa);
    if (info.isNull())
        return {};
    const QSizeF mm = strona.format().size(QPageSize::Millimeter);
    const QList<QPageSize> papiery = info.supportedPageSizes();
    // A queue that lists no paper (a driverless one not yet asked) is told the paper's own
    // name and left to choose.
    if (papiery.isEmpty())
        return strona.format().id() != QPageSize::Custom ? strona.format().key()
                                                         : rozmiarWlasny(mm);
    for (const QPageSize& papier : papiery) {
        // A borderless variant promises edges a form does not need; the plain size is the
        // paper in the tray.
        if (papier.key().endsWith(QLatin1String(".Fullbleed")))
            continue;
        if (tenSamRozmiar(papier.size(QPageSize::Millimeter), mm))
            return papier.key();
    }
    if (!info.supportsCustomPageSizes())
        return {};
    const QSizeF min = info.minimumPhysicalPageSize().size(QPageSize::Millimeter);
    const QSizeF max = info.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    if (!max.isEmpty() && (mm.width() > max.width() + 0.5 || mm.height() > max.height() + 0.5))
        return {};
    if (mm.width() < min.width() - 0.5 || mm.height() < min.height() - 0.5)
        return {};
    return rozmiarWlasny(mm);
}

bool ustawPapierDrukarki(QPrinter& drukarka, const Strona& strona)
{
    // Full-page mode first: a page layout without margins is refused by a queue whose
    // printer has unprintable margins, while in full-page mode the origin is the paper's
    // corner whatever the margins are, and the margins no longer matter.
    drukarka.setFullPage(true);
    const bool papier = drukarka.setPageSize(strona.format());
    drukarka.setPageOrientation(strona.orientacja());
    drukarka.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QPageLayout uklad = drukarka.pageLayout();
    return papier && tenSamRozmiar(uklad.pageSize().size(QPageSize::Millimeter),
                                   strona.format().size(QPageSize::Millimeter)) &&
           uklad.orientation() == strona.orientacja();
}

} // namespace raport
