/*
 * Scans admin.vek's lines for the two hint keys, each followed by its value line, and applies the
 * result to the program's shared hint handling.
 */
#include "PodpowiedziLamiveta.h"

#include "ui/Podpowiedzi.h"

namespace lamivet {

UstawieniaPodpowiedzi podpowiedziZOpcji(const std::optional<QStringList>& linie)
{
    UstawieniaPodpowiedzi u;
    if (!linie)
        return u;
    for (qsizetype i = 0; i < linie->size(); ++i) {
        // value() gives an empty string past the end. A key on the last line therefore turns hints
        // off or sets 2 seconds.
        const QString nastepna = linie->value(i + 1);
        if ((*linie)[i] == QLatin1String("[HINT]")) {
            u.wlaczone = nastepna == QLatin1String("1");
            // The value line is skipped so it is not read as a key; a key seen again overrides the
            // earlier one.
            ++i;
        } else if ((*linie)[i] == QLatin1String("[HINT TIMEOUT]")) {
            bool ok = false;
            const int s = nastepna.trimmed().toInt(&ok);
            // "3" gives 3000 ms, "0" gives 500 ms, and "x" gives 2000 ms.
            u.czasMs = !ok ? 2000 : s == 0 ? 500 : s * 1000;
            ++i;
        }
    }
    return u;
}

void ustawPodpowiedziLamiveta(const std::optional<QStringList>& linie)
{
    const UstawieniaPodpowiedzi u = podpowiedziZOpcji(linie);
    // The shared hint handling counts whole seconds, position 0 being half a second.
    ui::ustawPodpowiedzi(u.wlaczone, u.czasMs == 500 ? 0 : u.czasMs / 1000);
}

} // namespace lamivet
