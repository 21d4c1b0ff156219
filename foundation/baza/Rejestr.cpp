/*
 * Reads, adds, stores and deletes entries of the vederov register, and builds the sent-mail report
 * statement. wartosci gives the six bound values in the order of kolumnyWpisu, which both the
 * INSERT from sqlDodaniaWpisu and the UPDATE in zapiszWpis rely on; the UPDATE appends the entry's
 * ID as its seventh value. Data is written through core::dataDoBazy and read back through
 * core::dataZBazy.
 */
#include "Rejestr.h"

#include "Operacje.h"
#include "TabeleAdresowe.h"
#include "core/Formaty.h"

namespace baza {
namespace {

// The order must match kolumnyWpisu and the SET list of zapiszWpis; ID is left out so an insert
// lets the table number the row.
QVariantList wartosci(const WpisRejestru& w)
{
    return {w.ID_adresat,
            w.ID_nadawca,
            core::dataDoBazy(w.Data),
            detail::tekst(w.Zdarzenie),
            detail::tekst(w.Kwota),
            detail::tekst(w.Uwagi)};
}

} // namespace

QStringList kolumnyWpisu()
{
    return {"ID_adresat", "ID_nadawca", "Data", "Zdarzenie", "Kwota", "Uwagi"};
}

QString sqlDodaniaWpisu()
{
    const QStringList k = kolumnyWpisu();
    // Six columns give "VALUES (?, ?, ?, ?, ?, ?)", one placeholder per column.
    return QString("INSERT INTO vederov (%1) VALUES (%2)")
        .arg(k.join(", "), QStringList(k.size(), "?").join(", "));
}

std::optional<WpisRejestru> wczytajWpis(QSqlDatabase db, qint64 id)
{
    QSqlQuery q(db);
    if (!OtworzZapytanie(q,
                         "SELECT ID, ID_adresat, ID_nadawca, Data, Zdarzenie, Kwota, Uwagi "
                         "FROM vederov WHERE ID = ?",
                         {id}) ||
        !nastepny(q))
        return std::nullopt;
    // A stored Data that dataZBazy cannot read becomes a null QDateTime instead of failing the
    // load.
    return WpisRejestru{
        q.value(0).toLongLong(), q.value(1).toLongLong(),
        q.value(2).toLongLong(), core::dataZBazy(q.value(3).toString()).value_or(QDateTime()),
        q.value(4).toString(),   q.value(5).toString(),
        q.value(6).toString()};
}

std::optional<qint64> dodajWpis(QSqlDatabase db, const WpisRejestru& w)
{
    return detail::wstaw(db, sqlDodaniaWpisu(), wartosci(w));
}

bool zapiszWpis(QSqlDatabase db, const WpisRejestru& w)
{
    return detail::zmienIstniejacy(
        db,
        "UPDATE vederov SET ID_adresat = ?, ID_nadawca = ?, Data = ?, Zdarzenie = ?, "
        "Kwota = ?, Uwagi = ? WHERE ID = ?",
        wartosci(w) << w.ID);
}

bool usunWpis(QSqlDatabase db, qint64 id)
{
    return usunRekord(db, Tabela::Vederov, id);
}

QString sqlRaportuWyslanych(bool doAdresata)
{
    // For example, doAdresata true filters by v.ID_adresat and joins nadawca through v.ID_nadawca,
    // so each row names the sender.
    const QString tabela = doAdresata ? QStringLiteral("nadawca") : QStringLiteral("adresat");
    const QString wlasny = doAdresata ? QStringLiteral("ID_adresat") : QStringLiteral("ID_nadawca");
    const QString drugi = doAdresata ? QStringLiteral("ID_nadawca") : QStringLiteral("ID_adresat");
    // TRIM only drops spaces at the ends left by empty first or last parts; spaces between parts
    // stay.
    return QStringLiteral(
               "SELECT TRIM(s.Firma || ' ' || s.Nazwisko || ' ' || s.Imie), "
               "TRIM(s.Ulica || ' ' || s.Nr_posesji || ' ' || s.Nr_lokalu), "
               "TRIM(s.Kod_pocztowy || ' ' || s.Miasto), "
               "v.Data, v.Zdarzenie, v.Kwota, v.Uwagi, v.ID "
               "FROM vederov v JOIN %1 s ON s.ID = v.%3 "
               "WHERE v.%2 = ? ORDER BY v.Data DESC, v.ID DESC")
        .arg(tabela, wlasny, drugi);
}

} // namespace baza
