/*
 * Builds the statements for printer profiles and their form placement rows, and runs the edits to
 * them. The query builders only return a Zapytanie (SQL text plus bound values) for the caller to
 * open. The other functions open their own QSqlQuery. Writes that take several statements
 * (wstawProfil, usunProfil, zapiszUmieszczenie) hold a Transakcja, reuse one query object, finish
 * it before zatwierdz, and return failure at the first step that fails. Single writes go through
 * wykonajZapis.
 */
#include "ProfileDrukow.h"

#include "Baza.h"
#include "KatalogDrukow.h"

namespace baza {
namespace {

// Reads column 0 of the first row as a number. A query that fails to open and one that gives no
// row both yield std::nullopt, so callers cannot tell them apart.
std::optional<qint64> liczba(QSqlDatabase db, const Zapytanie& z)
{
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, z) || !nastepny(q))
        return std::nullopt;
    return q.value(0).toLongLong();
}

} // namespace

Zapytanie zapytanieProfili()
{
    return {QStringLiteral("SELECT * FROM profil ORDER BY Profil ASC"), {}};
}

Zapytanie zapytanieIdProfilu(const QString& nazwa)
{
    // ID is the row's own key on both engines, so this is table order.
    return {QStringLiteral("SELECT ID FROM profil WHERE Profil = ? ORDER BY ID LIMIT 1"), {nazwa}};
}

Zapytanie zapytanieDrukow(qint64 profil, bool tylkoWidoczne)
{
    QString sql = QStringLiteral(
        "SELECT d.*, p.ID AS ID_1, p.ID_Profil, p.ID_Druk, p.\"Left\", p.\"Top\", p.Width, "
        "p.Height, p.Visible FROM druki d, parametr p WHERE p.ID_Druk = d.ID");
    QVariantList wartosci;
    // A profile of 0 adds no profile condition, so each form comes once for every profile that has
    // a placement row for it.
    if (profil != 0) {
        sql += QStringLiteral(" AND p.ID_Profil = ?");
        wartosci << profil;
    }
    if (tylkoWidoczne)
        sql += QStringLiteral(" AND p.Visible = 1");
    sql += QStringLiteral(" ORDER BY d.Blankiet, d.Typ ASC");
    return {sql, wartosci};
}

std::optional<qint64> istniejacyProfil(QSqlDatabase db, const QString& nazwa)
{
    return liczba(db, zapytanieIdProfilu(nazwa));
}

qint64 profilWzorcowy(QSqlDatabase db)
{
    // Profiles 1 up to the highest ID_Profil are tried in turn, and a failed count counts as 0.
    // With an empty parametr the coalesce gives 0 and the loop never runs. Example: maximum 3,
    // profile 1 covering one form and profile 2 covering two forms gives 2.
    const qint64 ostatni =
        liczba(db, {QStringLiteral("SELECT coalesce(MAX(ID_Profil), 0) FROM parametr"), {}})
            .value_or(0);
    for (qint64 n = 1; n <= ostatni; ++n)
        if (liczba(db, {QStringLiteral("SELECT COUNT(*) FROM druki d, parametr p "
                                       "WHERE p.ID_Profil = ? AND d.ID = p.ID_Druk"),
                        {n}})
                .value_or(0) >= 2)
            return n;
    return 0;
}

std::optional<qint64> wstawProfil(QSqlDatabase db, const QString& nazwa, qint64 wzor)
{
    Transakcja t(db);
    QSqlQuery q(db);
    if (!t.rozpoczeta() ||
        !OtworzZapytanie(q, QStringLiteral("INSERT INTO profil (Profil) VALUES (?)"), {nazwa}))
        return std::nullopt;
    // The key is read before the query object is reused for the copy. Each copied row gets Visible
    // 1, whatever the template row held.
    const qint64 id = q.lastInsertId().toLongLong();
    // The copies keep the template's row order (ID, the rows' own key on both engines).
    if (!OtworzZapytanie(
            q,
            QStringLiteral("INSERT INTO parametr (ID_Profil, ID_Druk, \"Left\", \"Top\", Width, "
                           "Height, Visible) SELECT ?, d.ID, p.\"Left\", p.\"Top\", p.Width, "
                           "p.Height, 1 FROM druki d, parametr p WHERE p.ID_Profil = ? AND "
                           "d.ID = p.ID_Druk ORDER BY p.ID"),
            {id, wzor}))
        return std::nullopt;
    q.finish();
    if (!t.zatwierdz())
        return std::nullopt;
    return id;
}

bool zmienNazweProfilu(QSqlDatabase db, qint64 id, const QString& nowa)
{
    // The result is true even when no row has that ID, because has_value only reports that the
    // statement ran.
    return wykonajZapis(db, QStringLiteral("UPDATE profil SET Profil = ? WHERE ID = ?"),
                        {nowa, id})
        .has_value();
}

qint64 liczbaProfili(QSqlDatabase db)
{
    return liczba(db, {QStringLiteral("SELECT COUNT(*) FROM profil"), {}}).value_or(0);
}

bool usunProfil(QSqlDatabase db, qint64 id)
{
    Transakcja t(db);
    QSqlQuery q(db);
    if (!t.rozpoczeta() ||
        !OtworzZapytanie(q, QStringLiteral("DELETE FROM profil WHERE ID = ?"), {id}))
        return false;
    // When id is kProfilWzorcowy, only the profile row is deleted and its placement rows stay.
    if (id != kProfilWzorcowy &&
        !OtworzZapytanie(q, QStringLiteral("DELETE FROM parametr WHERE ID_Profil = ?"), {id}))
        return false;
    q.finish();
    return t.zatwierdz();
}

bool zapiszUmieszczenie(QSqlDatabase db, qint64 druk, qint64 profil,
                        const std::array<int, 4>& indeksy,
                        const QList<std::pair<int, bool>>& opcje)
{
    Transakcja t(db);
    if (!t.rozpoczeta())
        return false;
    QSqlQuery q(db);
    if (!OtworzZapytanie(
            q,
            QStringLiteral("UPDATE parametr SET \"Left\" = ?, \"Top\" = ?, "
                           "Width = ?, Height = ? WHERE ID = (SELECT ID FROM "
                           "parametr WHERE ID_Druk = ? AND ID_Profil = ? "
                           "ORDER BY ID LIMIT 1)"),
            {indeksy[0], indeksy[1], indeksy[2], indeksy[3], druk, profil}))
        return false;
    // Each option runs its own UPDATE on the same query. For example, option 3 with true writes 1
    // to Opcja_3, and option 11 is skipped without a message.
    for (const auto& [opcja, wartosc] : opcje) {
        // The column name comes from a number 1..10, never from text.
        if (opcja < 1 || opcja > 10)
            continue;
        if (!OtworzZapytanie(q, QStringLiteral("UPDATE druki SET Opcja_%1 = ? WHERE ID = ?").arg(opcja),
                             {int(wartosc), druk}))
            return false;
    }
    q.finish();
    return t.zatwierdz();
}

bool przelaczWidocznosc(QSqlDatabase db, qint64 idParametru)
{
    // Any nonzero Visible becomes 0 and 0 becomes 1. As with the rename, an ID that matches no row
    // still returns true.
    return wykonajZapis(db,
                        QStringLiteral("UPDATE parametr SET Visible = CASE WHEN Visible <> 0 THEN "
                                       "0 ELSE 1 END WHERE ID = ?"),
                        {idParametru})
        .has_value();
}

} // namespace baza
