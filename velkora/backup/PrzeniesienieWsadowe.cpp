/*
 * Runs a move of the tables to or from a server from the command line, with no window.
 * czytajArgumenty collects the data directory, the --to-server connection string and the
 * --from-server flag into Argumenty, refusing unknown arguments, missing values and the two
 * directions together. przeniesWsadowo settles the data directory, then runs the move for the
 * chosen direction. The move's own kod becomes the exit code: the blad goes to the error stream
 * when kod is non-zero, and otherwise any folder goes to the output.
 */
#include "PrzeniesienieWsadowe.h"

#include "baza/Przeniesienie.h"
#include "core/BezOkna.h"
#include "printing/TrybBezOkna.h"
#include "raport/BezOkna.h"

#include <QDir>
#include <optional>

namespace velkora::przeniesienie {
namespace {

using druk::BladWsadowy;

struct Argumenty {
    QString katalog;
    // Whether this is set decides the direction at the call below.
    std::optional<QString> naSerwer; // the connection string of --to-server
    bool zSerwera = false;
};

std::variant<Argumenty, BladWsadowy> czytajArgumenty(const QStringList& a, const QDir& start)
{
    Argumenty wynik;
    // Builds the refusal for an option given without its value.
    const auto brak = [](const QString& arg) {
        return BladWsadowy{druk::kBladArgumentow,
                           QString::fromUtf8("Brak wartości argumentu %1.").arg(arg)};
    };
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == kArgumentZSerwera) {
            wynik.zSerwera = true;
        } else if (a[i] == kArgumentNaSerwer || a[i] == QLatin1String("--data-dir")) {
            // Both value-taking options share this check; an option that comes last, or an empty
            // value, is refused.
            if (i + 1 >= a.size() || a[i + 1].isEmpty())
                return brak(a[i]);
            // A repeated option keeps the last value given.
            if (a[i] == kArgumentNaSerwer)
                wynik.naSerwer = a[++i];
            else
                wynik.katalog = QDir::cleanPath(start.absoluteFilePath(a[++i]));
        } else {
            return BladWsadowy{druk::kBladArgumentow,
                               QStringLiteral("Nieznany argument: %1.").arg(a[i])};
        }
    }
    // Only the pair is refused; with neither option given, the move runs from the server.
    if (wynik.zSerwera && wynik.naSerwer)
        return BladWsadowy{druk::kBladArgumentow,
                           QString::fromUtf8("Argumentów %1 i %2 nie można podać razem.")
                               .arg(kArgumentNaSerwer, kArgumentZSerwera)};
    return wynik;
}

} // namespace

bool trybPrzeniesienia(int argc, char** argv)
{
    return core::maPrzelacznik(argc, argv, kArgumentNaSerwer) ||
           core::maPrzelacznik(argc, argv, kArgumentZSerwera);
}

int przeniesWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    const auto a = czytajArgumenty(argumenty, QDir::current());
    std::optional<BladWsadowy> blad;
    if (const auto* b = std::get_if<BladWsadowy>(&a))
        blad = *b;
    else
        blad = druk::ustalKatalogWsadowy(std::get<Argumenty>(a).katalog);
    if (blad) {
        bledy << blad->tekst << Qt::endl;
        return blad->kod;
    }
    const Argumenty& arg = std::get<Argumenty>(a);
    // Runs przeniesNaSerwer whenever a connection string was given, and przeniesZSerwera in every
    // other case.
    const baza::WynikPrzeniesienia w =
        arg.naSerwer ? baza::przeniesNaSerwer(*arg.naSerwer) : baza::przeniesZSerwera();
    if (w.kod != 0) {
        bledy << w.blad << Qt::endl;
        return w.kod;
    }
    // An empty folder prints nothing, so output is only written when the move names a folder.
    if (!w.folder.isEmpty())
        wyjscie << w.folder << Qt::endl;
    return 0;
}

int uruchomPrzeniesienieWsadowe(int argc, char** argv)
{
    // przeniesWsadowo is passed directly: unlike the backup, it has no wait argument to default.
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Velkora"), przeniesWsadowo);
}

} // namespace velkora::przeniesienie
