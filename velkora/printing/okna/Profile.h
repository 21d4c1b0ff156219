#pragma once
// The profile dialog's operations on profil.db and parametr.db, with their questions.
#include "baza/ProfileDrukow.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace velkora::druk {

inline const QString kProfilZajety =
    QString::fromUtf8("Profil o tej nazwie jest zarejestrowany. Proszę podać inną.");
inline const QString kJedynyProfil = QString::fromUtf8("Nie można usunąć jedynego profilu");
inline const QString kCzyNaPewnoUsunac = QString::fromUtf8("Czy na pewno usunąć ?");
QString pytanieOUsuniecieProfilu(const QString& nazwa);

// The profile new profiles are copied from: the first n = 1, 2, ... whose placement rows join at
// least two forms; 0 when there is none (baza's).
using baza::profilWzorcowy;

// A new profile with a copy of the template profile's placement rows, all visible. A taken name
// gives kProfilZajety and nothing; nothing either after a reported database error.
std::optional<qint64> dodajProfil(QSqlDatabase db, const QString& nazwa);
// False when the database refused (a taken name breaks the unique index) and said so.
bool zmienNazweProfilu(QSqlDatabase db, const QString& stara, const QString& nowa);

// "&Usuń" after its questions. Profile 1's placement rows stay: they are the template.
enum class UsuwanieProfilu {
    Nic,      // cancelled, declined, or the only profile
    Pierwszy, // the first profile is to be selected and the dialog closed (deleted or No)
};
UsuwanieProfilu usunProfil(QSqlDatabase db, const QString& nazwa);

} // namespace velkora::druk
