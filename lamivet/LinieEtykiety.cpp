#include "LinieEtykiety.h"

#include "core/Formaty.h"
#include "core/Kwoty.h"

namespace lamivet {

PolaLinii linieAdresata(const core::RekordAdresowy& r)
{
    bool calkowity = false;
    // A whole-number flat goes after " / ": "7" or "07" gives "Main 3 / 7". Anything else stays as
    // typed after two blanks: "7a" gives "Main 3  7a".
    const qint64 lokal = r.Nr_lokalu.trimmed().toLongLong(&calkowity);
    const QString ulica = calkowity ? r.Ulica + " " + r.Nr_posesji + " / " + QString::number(lokal)
                                    : r.Ulica + " " + r.Nr_posesji + "  " + r.Nr_lokalu;
    return {(r.Imie + " " + r.Nazwisko).trimmed(), r.Firma.trimmed(), ulica.trimmed(),
            (r.Kod_pocztowy + " " + r.Miasto).trimmed(),
            (r.Panstwo.isEmpty() ? r.Wojewodztwo : r.Panstwo).trimmed()};
}

QString naglowek(const QString& zwrot, const QString& pole1)
{
    return zwrot + "  " + pole1.trimmed();
}

PolaLinii tekstyPodgladu(const PolaLinii& pola, const std::array<bool, kLinii>& wlaczone,
                         const QString& zwrot)
{
    PolaLinii t;
    t[0] = wlaczone[0] ? naglowek(zwrot, pola[0]) : QString();
    for (int j = 1; j < kLinii; ++j)
        t[j] = wlaczone[j] ? pola[j] : QString();
    if (t[1].isEmpty())
        t[1] = naglowek(zwrot, pola[0]);
    return t;
}

std::optional<Pobranie> pobranie(const QString& linia2)
{
    const auto kwota = core::parsujLiczbe(linia2);
    // A number outside kwotaWZakresie is refused the same way as text that is no number.
    if (!kwota || !core::kwotaWZakresie(*kwota))
        return std::nullopt;
    return Pobranie{"POBRANIE : " + core::formatujLiczbe(*kwota, 2), core::KwotaSlownie(*kwota)};
}

} // namespace lamivet
