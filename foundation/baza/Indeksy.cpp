#include "Indeksy.h"

#include "Serwer.h"
#include "SprawdzeniePliku.h"
#include "Zapytania.h"

#include <QSqlQuery>
#include <optional>

namespace baza {
namespace {

QString cytuj(QString nazwa)
{
    return '"' + nazwa.replace('"', "\"\"") + '"';
}

// The number of rows, or of an index's entries, read the way chosen (NOT INDEXED, INDEXED BY).
std::optional<qint64> policz(QSqlDatabase& db, Tabela t, const QString& sposob)
{
    const QString n = nazwaTabeli(t);
    QSqlQuery q(db);
    if (OtworzZapytanie(q, QString("SELECT count(*) FROM %1.%1 %2").arg(n, sposob)) && nastepny(q))
        return q.value(0).toLongLong();
    return std::nullopt;
}

QStringList indeksy(QSqlDatabase& db, Tabela t)
{
    QStringList wynik;
    QSqlQuery q(db);
    if (OtworzZapytanie(q, "SELECT name FROM pragma_index_list(?, ?) WHERE partial = 0",
                        {nazwaTabeli(t), nazwaTabeli(t)}))
        while (nastepny(q))
            wynik << q.value(0).toString();
    return wynik;
}

QStringList kolumnyIndeksu(QSqlDatabase& db, Tabela t, const QString& indeks)
{
    QStringList wynik;
    QSqlQuery q(db);
    if (OtworzZapytanie(q, "SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno",
                        {indeks, nazwaTabeli(t)}))
        while (nastepny(q))
            wynik << q.value(0).toString();
    return wynik;
}

bool kluczemWiersza(QSqlDatabase& db, Tabela t, const QStringList& klucz)
{
    if (klucz.size() != 1)
        return false;
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, "SELECT name, type FROM pragma_table_info(?, ?) WHERE pk = 1",
                         {nazwaTabeli(t), nazwaTabeli(t)}))
        return false;
    return nastepny(q) && q.value(0).toString().compare(klucz[0], Qt::CaseInsensitive) == 0 &&
           q.value(1).toString().compare("INTEGER", Qt::CaseInsensitive) == 0 && !nastepny(q);
}

// A file that could not be attached was reported when the connection was opened.
bool dolaczona(QSqlDatabase& db, Tabela t)
{
    QSqlQuery q(db);
    return OtworzZapytanie(q, "SELECT 1 FROM pragma_database_list WHERE name = ?",
                           {nazwaTabeli(t)}) &&
           nastepny(q);
}

bool rowne(const QStringList& a, const QStringList& b)
{
    return a.join(',').compare(b.join(','), Qt::CaseInsensitive) == 0;
}

} // namespace

bool OdtworzIndeksy(QSqlDatabase db, Tabela t, const QStringList& kolumnyKlucza)
{
    // The server keeps its own tables and indexes whole (its write-ahead log); there is no file
    // of the workstation's to check.
    if (detail::naSerwerze(db))
        return true;
    if (!dolaczona(db, t))
        return false;
    const StanPliku stan = SprawdzPlik(db, t);
    if (stan == StanPliku::Uszkodzony || stan == StanPliku::Blad)
        return false;
    const std::optional<qint64> wierszy = policz(db, t, "NOT INDEXED");
    if (!wierszy)
        return false;

    // An index is rebuilt from the table's rows: always the key index, and any other whose
    // entries no longer match the rows one for one.
    const bool kluczWiersza = kluczemWiersza(db, t, kolumnyKlucza);
    bool jestKlucz = kluczWiersza;
    QStringList doOdbudowy;
    for (const QString& indeks : indeksy(db, t)) {
        const std::optional<qint64> wpisow = policz(db, t, "INDEXED BY " + cytuj(indeks));
        if (!wpisow)
            return false;
        const bool kluczowy = !kluczWiersza && rowne(kolumnyIndeksu(db, t, indeks), kolumnyKlucza);
        jestKlucz = jestKlucz || kluczowy;
        if (kluczowy || *wpisow != *wierszy)
            doOdbudowy << indeks;
    }

    const QString n = nazwaTabeli(t);
    QSqlQuery q(db);
    for (const QString& indeks : doOdbudowy)
        if (!OtworzZapytanie(q, QString("REINDEX %1.%2").arg(n, cytuj(indeks))))
            return false;
    if (jestKlucz)
        return true;
    return OtworzZapytanie(
        q, QString("CREATE UNIQUE INDEX %1.%2 ON %1(%3)")
               .arg(n, cytuj(n + '_' + kolumnyKlucza.join('_')), kolumnyKlucza.join(", ")));
}

const QList<IndeksStartowy>& indeksyStartowe()
{
    static const QList<IndeksStartowy> l = {{Tabela::Adresat, {"ID"}},
                                            {Tabela::Druki, {"ID"}},
                                            {Tabela::Nadawca, {"ID"}},
                                            {Tabela::Vederov, {"ID"}},
                                            {Tabela::Profil, {"Profil"}}};
    return l;
}

bool OdtworzIndeksyStartowe(QSqlDatabase db)
{
    if (detail::naSerwerze(db))
        return true;
    bool ok = true;
    QList<Tabela> pozostale = wszystkieTabele();
    for (const IndeksStartowy& i : indeksyStartowe()) {
        ok = OdtworzIndeksy(db, i.tabela, i.klucz) && ok;
        pozostale.removeOne(i.tabela);
    }
    // The files without a key index are checked all the same.
    for (Tabela t : pozostale) {
        if (!dolaczona(db, t))
            continue;
        const StanPliku stan = SprawdzPlik(db, t);
        ok = stan != StanPliku::Uszkodzony && stan != StanPliku::Blad && ok;
    }
    return ok;
}

} // namespace baza
