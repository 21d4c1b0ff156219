#pragma once
// Config/config.vek: the sender, group, addressee and form chosen last, restored at start.
#include <QList>
#include <QString>
#include <QStringList>

namespace velkora {

struct KonfiguracjaVek {
    qint64 nadawca = 0;
    qint64 grupa = 0;
    qint64 adresat = 0;
    qint64 druk = 0;
};

enum class SekcjaKonfiguracji { Nadawca, Grupa, Adresat, Druk };

struct KrokKonfiguracji {
    SekcjaKonfiguracji sekcja;
    qint64 id;
    bool operator==(const KrokKonfiguracji&) const = default;
};

// What LoadConfig restores, in file order. The lines are walked in rounds of [NADAWCA], [GRUPA],
// [ADRESAT], [DRUK] (each optional, section names in any case); [DRUK] ends the walk. A value
// that is not a number reads as 0, a line past the end as empty.
QList<KrokKonfiguracji> krokiKonfiguracji(const QStringList& linie);
// The same for the file; a missing file restores nothing.
QList<KrokKonfiguracji> wczytajKonfiguracje(const QString& sciezka);

QStringList linieKonfiguracji(const KonfiguracjaVek& k);
// Writes Config/config.vek in the data directory, creating Config/ if needed.
bool zapiszKonfiguracje(const KonfiguracjaVek& k);

// The walk over the list of forms: the first row whose ID is id, else the last row (-1 for an
// empty list); znaleziony tells which.
struct WierszDruku {
    int wiersz = -1;
    bool znaleziony = false;
    bool operator==(const WierszDruku&) const = default;
};
WierszDruku znajdzDruk(const QList<qint64>& idDrukow, qint64 id);

} // namespace velkora
