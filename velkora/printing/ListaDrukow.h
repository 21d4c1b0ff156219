#pragma once
// The printer profiles and the list of forms of a profile: the statements behind the PROFIL
// combo, ListaDrukow and the visibility editor, and the rows they give.
#include "baza/ProfileDrukow.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <array>
#include <optional>

namespace velkora::druk {

// The statements are baza's (ProfileDrukow.h): WczytajProfile's, the profile's ID, and
// WczytajProfil's (Q_DRUKI, tylkoWidoczne) and Q_LISTA_DRUKOW's (all).
using baza::zapytanieDrukow;
using baza::zapytanieIdProfilu;
using baza::zapytanieProfili;

// One joined row.
struct WierszDruku {
    qint64 ID = 0;
    QString Blankiet, Typ, Obrazek;
    std::array<bool, 10> opcje{}; // Opcja_1 .. Opcja_10
    qint64 ID_1 = 0, ID_Profil = 0, ID_Druk = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

// The row of zapytanieDrukow's result.
WierszDruku wierszDruku(const QSqlRecord& r);

QStringList WczytajProfile(QSqlDatabase db);
// 0 when no profile has that name (the list then shows the forms of all profiles).
qint64 idProfilu(QSqlDatabase db, const QString& nazwa);
QList<WierszDruku> WczytajProfil(QSqlDatabase db, const QString& profil, bool tylkoWidoczne = true);
// The row that becomes current after a reload: the one of form `druk`, else the last one.
std::optional<WierszDruku> wierszPoPrzeladowaniu(const QList<WierszDruku>& wiersze, qint64 druk);

// Caption above the title box for the current form.
QString podpisTytulu(qint64 druk);

} // namespace velkora::druk
