/*
 * Runs one backup generation from the command line, with no window. The arguments are read into an
 * absolute data directory, druk::ustalKatalogWsadowy settles that directory, and ZapiszKopie makes
 * the generation. On success the generation folder is printed first, then each of its files, one
 * per line. Any refusal or failure writes its text to the error stream and returns its code.
 */
#include "KopiaWsadowa.h"

#include "Kopie.h"
#include "core/BezOkna.h"
#include "core/Ustawienia.h"
#include "printing/TrybBezOkna.h"
#include "raport/BezOkna.h"

#include <QCoreApplication>
#include <QDir>

namespace velkora::kopia {
namespace {

using druk::BladWsadowy;

// The data directory asked for (absolute), or the refusal.
std::variant<QString, BladWsadowy> czytajArgumenty(const QStringList& a, const QDir& start)
{
    // Stays empty when no --data-dir is given; a later --data-dir replaces an earlier one.
    QString katalog;
    // Index 0 is skipped, as it holds the program's own path.
    for (int i = 1; i < a.size(); ++i) {
        // The backup switch is accepted in any position, and repeats are accepted too.
        if (a[i] == kArgumentKopii)
            continue;
        if (a[i] != QLatin1String("--data-dir"))
            return BladWsadowy{druk::kBladArgumentow,
                               QStringLiteral("Nieznany argument: %1.").arg(a[i])};
        // A trailing or empty value is refused, so "Velkora --backup --data-dir" exits with
        // kBladArgumentow.
        if (i + 1 >= a.size() || a[i + 1].isEmpty())
            return BladWsadowy{druk::kBladArgumentow,
                               QString::fromUtf8("Brak wartości argumentu %1.").arg(a[i])};
        // The value is resolved against start and cleaned, and ++i consumes it: from /home/x,
        // "../d/" gives /home/d.
        katalog = QDir::cleanPath(start.absoluteFilePath(a[++i]));
    }
    return katalog;
}

} // namespace

bool trybKopii(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgumentKopii);
}

int kopiujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
                  int czekajMs)
{
    const auto katalog = czytajArgumenty(argumenty, QDir::current());
    std::optional<BladWsadowy> blad;
    if (const auto* b = std::get_if<BladWsadowy>(&katalog))
        blad = *b;
    else
        blad = druk::ustalKatalogWsadowy(std::get<QString>(katalog));
    if (blad) {
        bledy << blad->tekst << Qt::endl;
        return blad->kod;
    }
    // An empty Postep, so nothing reports progress.
    const WynikKopii w = ZapiszKopie({}, czekajMs);
    if (!w.udana) {
        bledy << tekstNieudanejKopii(w.blad) << Qt::endl;
        return druk::kBladWydruku;
    }
    wyjscie << w.folder << Qt::endl;
    for (const QString& plik : w.pliki)
        wyjscie << plik << Qt::endl;
    return 0;
}

int uruchomKopieWsadowa(int argc, char** argv)
{
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Velkora"),
                                  [](const QStringList& a, QTextStream& w, QTextStream& b) {
                                      return kopiujWsadowo(a, w, b);
                                  });
}

} // namespace velkora::kopia
