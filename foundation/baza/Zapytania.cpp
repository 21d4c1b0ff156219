/*
 * Runs statements on either a PostgreSQL server or the SQLite files and turns their failures into
 * Polish messages. naSerwerze looks at the query's driver to choose how an error is worded. Server
 * errors are worded by whether the connection broke. File errors are worded by the engine's result
 * code and the tables the statement touches. OtworzZapytanie and uruchomZapytanie both finish the
 * query, let detail::przywrocPolaczenie reconnect, then run through uruchom; the first reports
 * failures via zglosBlad, the second returns their text. The rest builds per-engine WHERE
 * conditions and fixed statements on the address tables.
 */
#include "Zapytania.h"

#include "BledySilnika.h"
#include "Serwer.h"
#include "Uchwyt.h"

#include <QSqlDriver>

namespace baza {

// The file named is that of the tables the statement touches.
namespace {

// True only when the query has a driver and that driver reports PostgreSQL; a query without a
// driver takes the files' path.
bool naSerwerze(const QSqlQuery& q)
{
    return q.driver() && q.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

QString tekstBleduSerwera(const QSqlQuery& q)
{
    const QString slowa = tekstSilnika(q.lastError());
    // The engine's words get one of two wrappings, depending on whether the driver's connection
    // was broken.
    return detail::polaczeniePrzerwane(q.driver()) ? detail::tekstPrzerwania(slowa)
                                                   : detail::tekstBleduSerwera(slowa);
}

} // namespace

QString tekstBleduZapytania(const QSqlQuery& q)
{
    return naSerwerze(q) ? tekstBleduSerwera(q) : tekstBledu(q.lastError());
}

void zglosBlad(QSqlQuery& q)
{
    // Taken before finish() so that the code and text reported are those of the failure itself.
    const QSqlError e = q.lastError();
    if (naSerwerze(q)) {
        const QString tekst = tekstBleduSerwera(q);
        q.finish();
        detail::zglosBlad(tekst);
        return;
    }
    // The engine handle is taken while the query is still open, for naming the tables below.
    sqlite3* h = detail::uchwytSqlite(q.driver());
    const std::optional<int> kod = kodSilnika(e);
    const QString tekst = tekstSilnika(e);
    q.finish();
    // Without a numeric native code the failure is worded as a plain SQLITE_ERROR naming the Bazy
    // folder, not particular tables.
    if (!kod) {
        detail::zglosBlad(tekstBleduSilnika(SQLITE_ERROR, tekst, folderBaz()));
        return;
    }
    // With a code, the message names the tables found from the statement's text through the engine
    // handle.
    detail::zglosBladInstrukcji(h, *kod, tekst, detail::tabeleInstrukcji(h, q.lastQuery()));
}

namespace {

// The statement run with its values bound. Without values it runs as it is: the server cannot
// prepare BEGIN or COMMIT.
bool uruchom(QSqlQuery& q, const QString& sql, const QVariantList& wartosci)
{
    if (wartosci.isEmpty())
        return q.exec(sql);
    // Values are bound by position in list order, so wartosci must match the '?' marks one for
    // one.
    if (!q.prepare(sql))
        return false;
    for (const QVariant& w : wartosci)
        q.addBindValue(w);
    return q.exec();
}

} // namespace

bool OtworzZapytanie(QSqlQuery& q, const QString& sql, const QVariantList& wartosci)
{
    // A reused query drops its previous result before running anew.
    q.finish();
    // When the connection cannot be restored, the statement is not run and the result is false.
    if (!detail::przywrocPolaczenie(q.driver()))
        return false;
    if (uruchom(q, sql, wartosci))
        return true;
    zglosBlad(q);
    return false;
}

std::optional<QString> uruchomZapytanie(QSqlQuery& q, const Zapytanie& z)
{
    q.finish();
    QString blad;
    // The reconnection failure's text becomes the result instead of being reported.
    if (!detail::przywrocPolaczenie(q.driver(), &blad))
        return blad;
    if (uruchom(q, z.sql, z.wartosci))
        return std::nullopt;
    return tekstBleduZapytania(q);
}

bool nastepny(QSqlQuery& q)
{
    if (q.next())
        return true;
    // next() is false both at the end of rows and on a read failure; only an active query holding
    // a valid error is reported.
    if (q.isActive() && q.lastError().isValid())
        zglosBlad(q);
    // Finished in both cases, so a query whose rows ended is closed.
    q.finish();
    return false;
}

std::optional<int> kodSilnika(const QSqlError& e)
{
    bool liczba = false;
    // The native code arrives as text; anything that is not a whole number, empty included, gives
    // no code.
    const int kod = e.nativeErrorCode().toInt(&liczba);
    return liczba ? std::optional<int>(kod) : std::nullopt;
}

QString tekstSilnika(const QSqlError& e)
{
    // Falls back to the general text when the driver gave no database text.
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

bool wykonaj(QSqlDatabase db, const QString& sql, const QVariantList& wartosci)
{
    QSqlQuery q(db);
    return OtworzZapytanie(q, sql, wartosci);
}

bool bladBlokady(const QSqlError& e)
{
    const std::optional<int> kod = kodSilnika(e);
    return kod && kodBlokady(*kod);
}

bool kodBlokady(int kodSilnika)
{
    // Extended result codes keep the primary code in the low byte: 261 & 0xff gives 5.
    const int kod = kodSilnika & 0xff;
    return kod == 5 /* SQLITE_BUSY */ || kod == 6 /* SQLITE_LOCKED */;
}

QString tekstBledu(const QSqlError& e)
{
    // A missing code is worded as SQLITE_ERROR.
    return tekstBleduSilnika(kodSilnika(e).value_or(SQLITE_ERROR), tekstSilnika(e), folderBaz());
}

namespace {

// ILIKE lower-cases both sides by the column's Polish collation; the pattern's own % and _
// stand for themselves.
QString warunekNaSerwerze(const QStringList& kolumny, const QString& wzorzec,
                          QVariantList& wartosci)
{
    QString dokladny = wzorzec;
    // Backslash goes first, so the escapes added for % and _ are not doubled again: 50%_a becomes
    // 50\%\_a.
    dokladny.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    QStringList czesci;
    for (const QString& k : kolumny) {
        // The non-empty test keeps an empty pattern, whose '%%' matches anything, from finding
        // rows with every column empty.
        czesci << QString("(%1 <> '' AND %1 ILIKE ?)").arg(k);
        // One bound value per column, in the order of the placeholders.
        wartosci << '%' + dokladny + '%';
    }
    return '(' + czesci.join(" OR ") + ')';
}

} // namespace

QString warunekZawiera(const QSqlDatabase& db, const QStringList& kolumny, const QString& wzorzec,
                       QVariantList& wartosci)
{
    if (detail::naSerwerze(db))
        return warunekNaSerwerze(kolumny, wzorzec, wartosci);
    QStringList czesci;
    for (const QString& k : kolumny) {
        // instr over upper() of both sides finds the pattern as a plain substring, with no
        // wildcards; the pattern is bound once per column.
        czesci << QString("(%1 <> '' AND instr(upper(%1), upper(?)) > 0)").arg(k);
        wartosci << wzorzec;
    }
    return '(' + czesci.join(" OR ") + ')';
}

QString warunekFrazy(const QSqlDatabase& db, const QStringList& kolumny, const QString& wzorzec,
                     QVariantList& wartosci)
{
    if (detail::naSerwerze(db))
        return warunekNaSerwerze(kolumny, wzorzec, wartosci);
    // A single bound pattern comes first, then every column; the condition holds when zawiera
    // returns 1.
    wartosci << wzorzec;
    return QString("(zawiera(?, %1) = 1)").arg(kolumny.join(", "));
}

Zapytanie wszyscyNadawcy()
{
    // No values, so uruchom runs the text directly without preparing it.
    return {"SELECT * FROM nadawca ORDER BY ID", {}};
}

Zapytanie adresaciGrupy(qint64 grupa)
{
    return {"SELECT * FROM adresat WHERE Grupa = ? ORDER BY ID, Firma, Kod_pocztowy, Miasto",
            {grupa}};
}

Zapytanie rekordWgNumeru(Tabela t, qint64 id)
{
    // The table name is spliced into the text because a placeholder cannot stand for a table; only
    // the ID is bound.
    return {QString("SELECT * FROM %1 WHERE ID = ?").arg(nazwaTabeli(t)), {id}};
}

Zapytanie grupaWgNazwy(const QString& nazwa)
{
    return {"SELECT * FROM grupy WHERE Nazwa_grupy = ? ORDER BY ID", {nazwa}};
}

Zapytanie adresaciGrupyWgNazwy(const QString& nazwa)
{
    // grupy.ID is renamed ID_1 so that it does not clash with adresat.ID among the row's field
    // names.
    return {"SELECT adresat.*, grupy.ID AS ID_1, grupy.Nazwa_grupy, grupy.Aktualny "
            "FROM adresat, grupy WHERE grupy.Nazwa_grupy = ? AND adresat.Grupa = grupy.ID "
            "ORDER BY adresat.Firma, adresat.Kod_pocztowy, adresat.Miasto, adresat.ID",
            {nazwa}};
}

} // namespace baza
