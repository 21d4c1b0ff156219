#include "Profile.h"

#include "baza/Baza.h"
#include "baza/KatalogDrukow.h"
#include "baza/Zapytania.h"
#include "core/Komunikaty.h"
#include "printing/ListaDrukow.h"

namespace velkora::druk {
namespace {

std::optional<qint64> liczba(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    QSqlQuery q(db);
    if (!baza::OtworzZapytanie(q, sql, wartosci) || !baza::nastepny(q))
        return std::nullopt;
    return q.value(0).toLongLong();
}

std::optional<qint64> istniejacyProfil(QSqlDatabase db, const QString& nazwa)
{
    const baza::Zapytanie z = zapytanieIdProfilu(nazwa);
    return liczba(db, z.sql, z.wartosci);
}

} // namespace

QString pytanieOUsuniecieProfilu(const QString& nazwa)
{
    return QString::fromUtf8("Czy usunąć profil o nazwie : ") + nazwa + QStringLiteral(" ?");
}

qint64 profilWzorcowy(QSqlDatabase db)
{
    const qint64 ostatni =
        liczba(db, QStringLiteral("SELECT IFNULL(MAX(ID_Profil), 0) FROM parametr"), {})
            .value_or(0);
    for (qint64 n = 1; n <= ostatni; ++n)
        if (liczba(db,
                   QStringLiteral("SELECT COUNT(*) FROM druki d, parametr p "
                                  "WHERE p.ID_Profil = ? AND d.ID = p.ID_Druk"),
                   {n})
                .value_or(0) >= 2)
            return n;
    return 0;
}

std::optional<qint64> dodajProfil(QSqlDatabase db, const QString& nazwa)
{
    if (istniejacyProfil(db, nazwa)) {
        core::komunikaty().informacja(kProfilZajety);
        return std::nullopt;
    }
    const qint64 wzor = profilWzorcowy(db);
    baza::Transakcja t(db);
    QSqlQuery q(db);
    if (!t.rozpoczeta() ||
        !baza::OtworzZapytanie(q, QStringLiteral("INSERT INTO profil (Profil) VALUES (?)"),
                               {nazwa}))
        return std::nullopt;
    const qint64 id = q.lastInsertId().toLongLong();
    if (!baza::OtworzZapytanie(
            q,
            QStringLiteral("INSERT INTO parametr (ID_Profil, ID_Druk, \"Left\", \"Top\", Width, "
                           "Height, Visible) SELECT ?, d.ID, p.\"Left\", p.\"Top\", p.Width, "
                           "p.Height, 1 FROM druki d, parametr p WHERE p.ID_Profil = ? AND "
                           "d.ID = p.ID_Druk ORDER BY p.rowid"),
            {id, wzor}))
        return std::nullopt;
    q.finish();
    if (!t.zatwierdz())
        return std::nullopt;
    return id;
}

bool zmienNazweProfilu(QSqlDatabase db, const QString& stara, const QString& nowa)
{
    const std::optional<qint64> id = istniejacyProfil(db, stara);
    if (!id)
        return false;
    return baza::wykonajZapis(db, QStringLiteral("UPDATE profil SET Profil = ? WHERE ID = ?"),
                              {nowa, *id})
        .has_value();
}

UsuwanieProfilu usunProfil(QSqlDatabase db, const QString& nazwa)
{
    auto& k = core::komunikaty();
    switch (k.pytanie(pytanieOUsuniecieProfilu(nazwa), core::RodzajPytania::TakNieAnuluj,
                      core::Odpowiedz::Tak)) {
    case core::Odpowiedz::Tak:
        break;
    case core::Odpowiedz::Nie:
        return UsuwanieProfilu::Pierwszy;
    default:
        return UsuwanieProfilu::Nic;
    }
    if (k.pytanie(kCzyNaPewnoUsunac, core::RodzajPytania::TakNie, core::Odpowiedz::Nie) !=
        core::Odpowiedz::Tak)
        return UsuwanieProfilu::Nic;
    if (liczba(db, QStringLiteral("SELECT COUNT(*) FROM profil"), {}).value_or(0) < 2) {
        k.informacja(kJedynyProfil);
        return UsuwanieProfilu::Nic;
    }
    const std::optional<qint64> id = istniejacyProfil(db, nazwa);
    if (!id)
        return UsuwanieProfilu::Nic;
    baza::Transakcja t(db);
    QSqlQuery q(db);
    if (!t.rozpoczeta() ||
        !baza::OtworzZapytanie(q, QStringLiteral("DELETE FROM profil WHERE ID = ?"), {*id}))
        return UsuwanieProfilu::Nic;
    if (*id != baza::kProfilWzorcowy &&
        !baza::OtworzZapytanie(q, QStringLiteral("DELETE FROM parametr WHERE ID_Profil = ?"),
                               {*id}))
        return UsuwanieProfilu::Nic;
    q.finish();
    return t.zatwierdz() ? UsuwanieProfilu::Pierwszy : UsuwanieProfilu::Nic;
}

} // namespace velkora::druk
