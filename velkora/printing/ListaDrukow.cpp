/*
 * Reads the printer profile names and a profile's form rows with baza's statement builders.
 * WczytajProfil first turns the profile name into its ID with idProfilu, then maps each result
 * record to a WierszDruku. A statement that fails to open gives an empty list rather than an
 * error.
 */
#include "ListaDrukow.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace velkora::druk {

QStringList WczytajProfile(QSqlDatabase db)
{
    QSqlQuery q(db);
    QStringList nazwy;
    if (baza::OtworzZapytanie(q, zapytanieProfili()))
        while (baza::nastepny(q))
            nazwy << q.value(QStringLiteral("Profil")).toString();
    return nazwy;
}

qint64 idProfilu(QSqlDatabase db, const QString& nazwa)
{
    QSqlQuery q(db);
    // Gives 0 both when the statement fails and when it returns no row; otherwise the first row's
    // first column.
    return baza::OtworzZapytanie(q, zapytanieIdProfilu(nazwa)) && baza::nastepny(q)
               ? q.value(0).toLongLong()
               : 0;
}

WierszDruku wierszDruku(const QSqlRecord& r)
{
    // Columns are read by name, and a column the record lacks yields an invalid QVariant, so its
    // field becomes 0, empty or false.
    const auto v = [&](const char* pole) { return r.value(QString::fromLatin1(pole)); };
    WierszDruku w;
    w.ID = v("ID").toLongLong();
    w.Blankiet = v("Blankiet").toString();
    w.Typ = v("Typ").toString();
    w.Obrazek = v("Obrazek").toString();
    // Columns Opcja_1 to Opcja_10 fill opcje[0] to opcje[9].
    for (size_t i = 0; i < w.opcje.size(); ++i)
        w.opcje[i] = r.value(QStringLiteral("Opcja_%1").arg(i + 1)).toBool();
    w.ID_1 = v("ID_1").toLongLong();
    w.ID_Profil = v("ID_Profil").toLongLong();
    w.ID_Druk = v("ID_Druk").toLongLong();
    w.Left = v("Left").toInt();
    w.Top = v("Top").toInt();
    w.Width = v("Width").toInt();
    w.Height = v("Height").toInt();
    w.Visible = v("Visible").toBool();
    return w;
}

QList<WierszDruku> WczytajProfil(QSqlDatabase db, const QString& profil, bool tylkoWidoczne)
{
    QSqlQuery q(db);
    QList<WierszDruku> wiersze;
    // An unknown name passes ID 0 to the statement.
    if (!baza::OtworzZapytanie(q, zapytanieDrukow(idProfilu(db, profil), tylkoWidoczne)))
        return wiersze;
    while (baza::nastepny(q))
        wiersze << wierszDruku(q.record());
    return wiersze;
}

std::optional<WierszDruku> wierszPoPrzeladowaniu(const QList<WierszDruku>& wiersze, qint64 druk)
{
    // The first row whose ID matches wins. For rows with IDs 3 and 7 and druk 5, the result is the
    // row with ID 7, being the last.
    for (const WierszDruku& w : wiersze)
        if (w.ID == druk)
            return w;
    if (wiersze.isEmpty())
        return std::nullopt;
    return wiersze.last();
}

// Form 9 gets "korespondencja", forms 11, 13 and 14 get "zawartość", and every other number, 12
// included, gets "wpłata za".
QString podpisTytulu(qint64 druk)
{
    if (druk == 9)
        return QStringLiteral("korespondencja :");
    if (druk == 11 || druk == 13 || druk == 14)
        return QStringLiteral("zawartość :");
    return QStringLiteral("wpłata za :");
}

} // namespace velkora::druk
