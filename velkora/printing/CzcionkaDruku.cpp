#include "CzcionkaDruku.h"

#include "core/Ustawienia.h"

namespace velkora {
namespace {

const QString kIndeks = QStringLiteral("Opcje/CzcionkaIndeks");
const QString kNazwa = QStringLiteral("Opcje/CzcionkaNazwa");

} // namespace

ZapisanaCzcionka wczytajZapisanaCzcionke()
{
    const auto s = core::ustawienia();
    return {s->value(kIndeks, -1).toInt(), s->value(kNazwa).toString()};
}

void zapamietajCzcionke(int indeks, const QString& nazwa)
{
    const auto s = core::ustawienia();
    s->setValue(kIndeks, indeks);
    s->setValue(kNazwa, nazwa);
}

int wybierzCzcionke(const QStringList& rodziny, std::optional<int> indeks,
                    const ZapisanaCzcionka& zapisana)
{
    if (!indeks)
        return domyslnaCzcionka(rodziny);
    // Only an index we wrote ourselves is tied to the name: another user's or another
    // program's save means that index.
    if (*indeks == zapisana.indeks && !zapisana.nazwa.isEmpty()) {
        const qsizetype poNazwie = rodziny.indexOf(zapisana.nazwa);
        if (poNazwie >= 0)
            return int(poNazwie);
    }
    return *indeks >= 0 && *indeks < rodziny.size() ? *indeks : -1;
}

QString czcionkaDruku(const QString& wybrana)
{
    return wybrana.isEmpty() ? QStringLiteral("Arial") : wybrana;
}

} // namespace velkora
