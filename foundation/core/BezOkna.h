#pragma once
// What the window-less modes of the three programs share: finding their switch among the
// arguments and turning the way a run ended into its exit code.
#include <QString>
#include <QTextStream>
#include <optional>

namespace core {

// Whether `przelacznik` (such as "--print-form") stands among the program's arguments.
bool maPrzelacznik(int argc, char** argv, const QString& przelacznik);

// The refusal of a data directory that holds no Bazy/ (a mistyped one must not become a fresh,
// empty data set); nothing when it holds the data.
std::optional<QString> brakBaz(const QString& katalog);

// 0 for a run without a failure; otherwise the failure's code, its text (when there is one)
// written to `bledy`. Blad has `int kod` and `QString tekst`.
template <typename Blad> int kodWyjscia(const std::optional<Blad>& blad, QTextStream& bledy)
{
    if (!blad)
        return 0;
    if (!blad->tekst.isEmpty())
        bledy << blad->tekst << Qt::endl;
    return blad->kod;
}

} // namespace core
