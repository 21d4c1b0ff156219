#include "Indeksy.h"

#include "Zapytania.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"

#include <QDir>
#include <QSqlQuery>
#include <optional>

namespace baza {
namespace {

QString cytuj(QString nazwa)
{
    return '"' + nazwa.replace('"', "\"\"") + '"';
}

enum class Wynik { Ok, Uszkodzony, Blad };

// Counting walks every page of the b-tree, and with cell_size_check on (see Polaczenie) each
// page's header and cells are validated as it is read: garbage or a missing page shows up as
// SQLITE_CORRUPT. This is a fraction of the cost of quick_check on the register table.
Wynik policz(QSqlDatabase& db, Tabela t, const QString& sposob, qint64& liczba, QString& blad)
{
    const QString n = nazwaTabeli(t);
    QSqlQuery q(db);
    if (q.exec(QString("SELECT count(*) FROM %1.%1 %2").arg(n, sposob)) && q.next()) {
        liczba = q.value(0).toLongLong();
        return Wynik::Ok;
    }
    blad = tekstBledu(q.lastError());
    return plikUszkodzony(q.lastError()) ? Wynik::Uszkodzony : Wynik::Blad;
}

QStringList indeksy(QSqlDatabase& db, Tabela t)
{
    QStringList wynik;
    QSqlQuery q(db);
    if (OtworzZapytanie(q, "SELECT name FROM pragma_index_list(?, ?) WHERE partial = 0",
                        {nazwaTabeli(t), nazwaTabeli(t)}))
        while (q.next())
            wynik << q.value(0).toString();
    return wynik;
}

QStringList kolumnyIndeksu(QSqlDatabase& db, Tabela t, const QString& indeks)
{
    QStringList wynik;
    QSqlQuery q(db);
    if (OtworzZapytanie(q, "SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno",
                        {indeks, nazwaTabeli(t)}))
        while (q.next())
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
    return q.next() && q.value(0).toString().compare(klucz[0], Qt::CaseInsensitive) == 0 &&
           q.value(1).toString().compare("INTEGER", Qt::CaseInsensitive) == 0 && !q.next();
}

// A file that could not be attached was reported when the connection was opened.
bool dolaczona(QSqlDatabase& db, Tabela t)
{
    QSqlQuery q(db);
    return OtworzZapytanie(q, "SELECT 1 FROM pragma_database_list WHERE name = ?",
                           {nazwaTabeli(t)}) &&
           q.next();
}

bool rowne(const QStringList& a, const QStringList& b)
{
    return a.join(',').compare(b.join(','), Qt::CaseInsensitive) == 0;
}

} // namespace

QString tekstUszkodzenia(Tabela t, const QString& szczegoly)
{
    return QString("Plik bazy danych %1 jest uszkodzony i nie może być używany.\n"
                   "Plik pozostawiono bez zmian; przywróć go z kopii zapasowej.\n\n%2")
        .arg(QDir::toNativeSeparators(core::sciezkaDanych(plikTabeli(t))), szczegoly);
}

bool plikUszkodzony(const QSqlError& e)
{
    const std::optional<int> kod = kodSilnika(e);
    return kod &&
           ((*kod & 0xff) == 11 /* SQLITE_CORRUPT */ || (*kod & 0xff) == 26 /* SQLITE_NOTADB */);
}

bool OdtworzIndeksy(QSqlDatabase db, Tabela t, const QStringList& kolumnyKlucza)
{
    if (!dolaczona(db, t))
        return false;
    auto zglos = [t](Wynik w, const QString& blad) {
        core::komunikaty().blad(w == Wynik::Uszkodzony ? tekstUszkodzenia(t, blad) : blad);
        return false;
    };
    QString blad;
    qint64 wierszy = 0;
    if (Wynik w = policz(db, t, "NOT INDEXED", wierszy, blad); w != Wynik::Ok)
        return zglos(w, blad);

    // An index is rebuilt from the table's rows: always the key index, and any other whose
    // entries no longer match the rows one for one.
    const bool kluczWiersza = kluczemWiersza(db, t, kolumnyKlucza);
    bool jestKlucz = kluczWiersza;
    QStringList doOdbudowy;
    for (const QString& indeks : indeksy(db, t)) {
        qint64 wpisow = 0;
        if (Wynik w = policz(db, t, "INDEXED BY " + cytuj(indeks), wpisow, blad); w != Wynik::Ok)
            return zglos(w, blad);
        const bool kluczowy = !kluczWiersza && rowne(kolumnyIndeksu(db, t, indeks), kolumnyKlucza);
        jestKlucz = jestKlucz || kluczowy;
        if (kluczowy || wpisow != wierszy)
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
    bool ok = true;
    for (const IndeksStartowy& i : indeksyStartowe())
        ok = OdtworzIndeksy(db, i.tabela, i.klucz) && ok;
    return ok;
}

} // namespace baza
