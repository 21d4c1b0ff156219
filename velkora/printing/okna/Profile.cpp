/*
 * Runs the profile dialog's add, rename and delete: each checks the name against the existing
 * profiles, asks its questions through core::komunikaty and then calls the baza profile functions.
 */
#include "Profile.h"

#include "baza/ProfileDrukow.h"
#include "core/Komunikaty.h"

namespace velkora::druk {

QString pytanieOUsuniecieProfilu(const QString& nazwa)
{
    return QString::fromUtf8("Czy usunąć profil o nazwie : ") + nazwa + QStringLiteral(" ?");
}

std::optional<qint64> dodajProfil(QSqlDatabase db, const QString& nazwa)
{
    // A taken name is reported and nothing is inserted; otherwise the new profile is copied from
    // profilWzorcowy.
    if (baza::istniejacyProfil(db, nazwa)) {
        core::komunikaty().informacja(kProfilZajety);
        return std::nullopt;
    }
    return baza::wstawProfil(db, nazwa, baza::profilWzorcowy(db));
}

bool zmienNazweProfilu(QSqlDatabase db, const QString& stara, const QString& nowa)
{
    const std::optional<qint64> id = baza::istniejacyProfil(db, stara);
    // An unknown old name gives false without any rename attempt.
    return id && baza::zmienNazweProfilu(db, *id, nowa);
}

UsuwanieProfilu usunProfil(QSqlDatabase db, const QString& nazwa)
{
    auto& k = core::komunikaty();
    switch (k.pytanie(pytanieOUsuniecieProfilu(nazwa), core::RodzajPytania::TakNieAnuluj,
                      core::Odpowiedz::Tak)) {
    case core::Odpowiedz::Tak:
        break;
    case core::Odpowiedz::Nie:
        // No deletes nothing but still asks for the first profile to be selected and the dialog
        // closed.
        return UsuwanieProfilu::Pierwszy;
    default:
        return UsuwanieProfilu::Nic;
    }
    // The second question defaults to No, so only an explicit Yes goes on.
    if (k.pytanie(kCzyNaPewnoUsunac, core::RodzajPytania::TakNie, core::Odpowiedz::Nie) !=
        core::Odpowiedz::Tak)
        return UsuwanieProfilu::Nic;
    // With fewer than two profiles the delete is refused, after both questions were answered.
    if (baza::liczbaProfili(db) < 2) {
        k.informacja(kJedynyProfil);
        return UsuwanieProfilu::Nic;
    }
    const std::optional<qint64> id = baza::istniejacyProfil(db, nazwa);
    if (!id)
        return UsuwanieProfilu::Nic;
    return baza::usunProfil(db, *id) ? UsuwanieProfilu::Pierwszy : UsuwanieProfilu::Nic;
}

} // namespace velkora::druk
