/*
 * Checks a window start's command line before any window opens. Every argument must be --data-dir
 * with its value, a known Qt option (with its value where it takes one), or one of the plain
 * arguments the program allows. bladArgumentowOkna builds the refusal. sprawdzArgumentyOkna
 * decodes argv, prints the refusal and gives exit code 2.
 */
#include "ArgumentyOkna.h"

#include <QTextStream>
#include <cstdio>

namespace core {
namespace {

// Qt's own options (QGuiApplication, QApplication, the xcb platform), taken with one dash or two.
const QStringList& opcjeQtZWartoscia()
{
    static const QStringList o = {"platform",      "platformpluginpath",
                                  "platformtheme", "plugin",
                                  "qmljsdebugger", "qwindowgeometry",
                                  "qwindowtitle",  "qwindowicon",
                                  "style",         "stylesheet",
                                  "session",       "display",
                                  "geometry",      "name",
                                  "title",         "visual",
                                  "dialogs",       "fontengine"};
    return o;
}

const QStringList& opcjeQtBezWartosci()
{
    static const QStringList o = {"reverse", "widgetcount", "nograb",
                                  "dograb",  "sync",        "testability"};
    return o;
}

} // namespace

std::optional<QString> bladArgumentowOkna(const QStringList& a, const OpisArgumentow& opis)
{
    // The refusal carries a usage line: for program X with no plain arguments and no modes it ends
    // "Użycie: X [--data-dir KATALOG] otwiera okno programu."
    const auto odmowa = [&](const QString& co) {
        QString t = co + QStringLiteral("\nUżycie: %1 [--data-dir KATALOG]").arg(opis.program);
        if (opis.pozycyjne > 0)
            t += QStringLiteral(" [GRUPA ADRESAT]");
        t += QStringLiteral(" otwiera okno programu");
        if (!opis.tryby.isEmpty())
            t += QStringLiteral("; tryby bez okna: ") + opis.tryby.join(QStringLiteral(", "));
        return t + QLatin1Char('.');
    };
    int pozycyjne = 0;
    // Index 0 is the program itself.
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& s = a[i];
        if (s == QLatin1String("--data-dir")) {
            // The value is consumed by advancing i; a trailing --data-dir with nothing after it is
            // refused.
            if (++i >= a.size())
                return odmowa(QStringLiteral("Brak wartości argumentu --data-dir."));
            continue;
        }
        if (s.startsWith(QLatin1String("--data-dir=")))
            continue;
        // A lone '-' is no switch and counts as a plain argument.
        if (s.startsWith(QLatin1Char('-')) && s.size() > 1) {
            // One or two leading dashes are stripped, so -style and --style name the same option.
            const QString nazwa = s.mid(s.startsWith(QLatin1String("--")) ? 2 : 1);
            if (opcjeQtBezWartosci().contains(nazwa))
                continue;
            if (opcjeQtZWartoscia().contains(nazwa)) {
                if (++i >= a.size())
                    return odmowa(QStringLiteral("Brak wartości argumentu %1.").arg(s));
                continue;
            }
            return odmowa(QStringLiteral("Nieznany argument: \"%1\".").arg(s));
        }
        // Plain arguments are counted: with pozycyjne 2, the third one is refused.
        if (++pozycyjne > opis.pozycyjne)
            return odmowa(QStringLiteral("Nieznany argument: \"%1\".").arg(s));
    }
    return std::nullopt;
}

int sprawdzArgumentyOkna(int argc, char** argv, const OpisArgumentow& opis)
{
    QStringList a;
    for (int i = 0; i < argc; ++i)
        a << QString::fromLocal8Bit(argv[i]);
    const auto blad = bladArgumentowOkna(a, opis);
    if (!blad)
        return 0;
    QTextStream bledy(stderr);
    bledy << *blad << Qt::endl;
    return 2;
}

} // namespace core
