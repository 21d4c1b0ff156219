/*
 * Keeps the built-in label sheets as texts and runs the statements on the etykiety table. Every
 * write passes the eight texts through detail::tekst in the column order of kKolumny. Reads return
 * them as strings together with the row's ID. odnowPustyKatalogEtykiet looks at a local file's
 * declared column types. When the table uses number columns and holds no rows, it drops the table
 * and recreates it in one transaction.
 */
#include "KatalogEtykiet.h"

#include "Baza.h"
#include "Operacje.h"
#include "Schemat.h"
#include "Serwer.h"
#include "Zapytania.h"

#include <QSqlQuery>

namespace baza {

// Values keep a comma as the decimal mark, as texts the editor writes. Nothing here turns them
// into numbers.
const QList<QStringList>& katalogEtykiet()
{
    // Margins measured on the sheets: rows start at the top margin and follow without a gap;
    // columns touch unless the second offset says otherwise.
    static const QList<QStringList> k = {
        {"A4 2x7", "99,10", "38,10", "14", "2", "15,15", "4,65", "106,25"},
        {"A4 2x8", "105,00", "37,00", "16", "2", "0,50", "0,00", "105,00"},
        {"A4 3x7", "70,00", "42,30", "21", "3", "0,45", "0,00", "70,00"},
        {"A4 3x8", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"},
        {"A4 3x11", "70,00", "25,40", "33", "3", "8,80", "0,00", "70,00"},
        {"A4 4x10", "48,50", "25,40", "40", "4", "21,50", "8,00", "56,50"},
    };
    return k;
}

namespace {

// Shared column order for the insert, the select and wartosci. The UPDATE in zmienEtykiety names
// the same columns by hand in the same order, so a change here must be made there too.
const QString kKolumny = QStringLiteral(
    "Nazwa, Szerokosc, Wysokosc, Ilosc_etykiet, Ilosc_kolumn, Gorny_margines, Lewy_margines_1, "
    "Lewy_margines_2");

QVariantList wartosci(const QStringList& pola)
{
    QVariantList w;
    // One bound value per field, in the order the fields are given.
    for (const QString& t : pola)
        w << detail::tekst(t);
    return w;
}

} // namespace

bool wypelnijKatalogEtykiet(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // One query object serves every sheet. The first failing insert ends the fill with false.
    for (const QStringList& r : katalogEtykiet())
        if (!OtworzZapytanie(q, "INSERT INTO etykiety (" + kKolumny + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             wartosci(r)))
            return false;
    return true;
}

QList<WierszEtykiet> wierszeEtykiet(QSqlDatabase db)
{
    QList<WierszEtykiet> wynik;
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, "SELECT ID, " + kKolumny + " FROM etykiety ORDER BY ID"))
        return wynik;
    while (nastepny(q)) {
        WierszEtykiet w{q.value(0).toLongLong(), {}};
        // Result columns 1 to 8 are the fields after ID, in kKolumny order.
        for (int i = 1; i <= 8; ++i)
            w.pola << q.value(i).toString();
        wynik << w;
    }
    return wynik;
}

std::optional<qint64> wstawEtykiety(QSqlDatabase db, const QStringList& pola)
{
    return detail::wstaw(db, "INSERT INTO etykiety (" + kKolumny + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         wartosci(pola));
}

bool zmienEtykiety(QSqlDatabase db, qint64 id, const QStringList& pola)
{
    QVariantList w = wartosci(pola);
    // The key binds to the last placeholder, the WHERE.
    w << id;
    return detail::zmienIstniejacy(
        db,
        "UPDATE etykiety SET Nazwa = ?, Szerokosc = ?, Wysokosc = ?, Ilosc_etykiet = ?, "
        "Ilosc_kolumn = ?, Gorny_margines = ?, Lewy_margines_1 = ?, Lewy_margines_2 = ? "
        "WHERE ID = ?",
        w);
}

bool usunEtykiety(QSqlDatabase db, qint64 id)
{
    return detail::zmienIstniejacy(db, "DELETE FROM etykiety WHERE ID = ?", {id});
}

bool odnowPustyKatalogEtykiet(QSqlDatabase db)
{
    // An earlier version's number columns exist only in files it made; a server's table is
    // always this version's.
    if (detail::naSerwerze(db))
        return true;
    QSqlQuery q(db);
    bool liczbowe = false;
    // In table_info rows, column 1 is the name and column 2 the declared type. Any column other
    // than ID whose type is not TEXT, say Szerokosc declared REAL, marks the older layout.
    if (!OtworzZapytanie(q, "PRAGMA etykiety.table_info(etykiety)"))
        return false;
    while (nastepny(q))
        if (q.value(1).toString() != QLatin1String("ID") &&
            q.value(2).toString().compare(QLatin1String("TEXT"), Qt::CaseInsensitive) != 0)
            liczbowe = true;
    if (!liczbowe)
        return true;
    if (!OtworzZapytanie(q, "SELECT count(*) FROM etykiety.etykiety") || !nastepny(q))
        return false;
    const bool pusta = q.value(0).toLongLong() == 0;
    // The count statement is ended first, since an unfinished read on the file would make the DROP
    // fail as locked.
    q.finish();
    if (!pusta)
        return true;
    // The drop and the recreation through detail::utworzTabele share one transaction. The new
    // table exists only if zatwierdz succeeds.
    Transakcja t(db);
    if (!t.rozpoczeta() || !OtworzZapytanie(q, "DROP TABLE etykiety.etykiety"))
        return false;
    q.finish();
    if (!detail::utworzTabele(db, Tabela::Etykiety))
        return false;
    return t.zatwierdz();
}

} // namespace baza
