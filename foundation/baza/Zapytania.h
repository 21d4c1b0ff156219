#pragma once
// Running statements with reported errors, and the statements on the address tables.
#include "Schemat.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

namespace baza {

// A statement and the values bound to its '?' placeholders, in order.
struct Zapytanie {
    QString sql;
    QVariantList wartosci;
};

// Closes the query, prepares the one statement, binds the values and runs it. On failure the
// error is shown through the message service in Polish, naming the file concerned (tekstBledu),
// the query stays closed (inactive) and the result is false; callers treat that like an empty
// result, or tell it from one with BledyBazy (BledySilnika.h).
bool OtworzZapytanie(QSqlQuery& q, const QString& sql, const QVariantList& wartosci = {});
inline bool OtworzZapytanie(QSqlQuery& q, const Zapytanie& z)
{
    return OtworzZapytanie(q, z.sql, z.wartosci);
}
// The next row of a query opened by OtworzZapytanie. A row that cannot be read (a damaged page
// met halfway through) is reported like OtworzZapytanie's failures, counts for BledyBazy and
// ends the rows: the query is closed and the result false, as at the end of the rows.
bool nastepny(QSqlQuery& q);
// Reports the failure of a query prepared or run by other means as OtworzZapytanie reports its
// own, and closes the query.
void zglosBlad(QSqlQuery& q);
// For callers that word their own message (Vivurid's "Błąd 3"): prepares and runs the statement
// as OtworzZapytanie does, reopening a broken server connection first, but reports nothing.
// std::nullopt when it runs; else the failure's text (tekstBleduZapytania, or why the server
// could not be reached again).
std::optional<QString> uruchomZapytanie(QSqlQuery& q, const Zapytanie& z);
// The Polish text of the query's failure: on the server its words, or that the connection broke
// and the operation was rolled back; on the files as tekstBledu.
QString tekstBleduZapytania(const QSqlQuery& q);
// A statement whose result nobody reads (BEGIN, COMMIT, a catalogue row): run and finished,
// failures reported as above.
bool wykonaj(QSqlDatabase db, const QString& sql, const QVariantList& wartosci = {});

// The text shown for a database error that cannot be tied to a statement: Polish, naming the
// data directory's Bazy folder (tekstBleduSilnika).
QString tekstBledu(const QSqlError& e);
bool bladBlokady(const QSqlError& e);
// The engine's result code behind the error (extended codes included), when it gave one.
std::optional<int> kodSilnika(const QSqlError& e);
// The engine's own words for the error.
QString tekstSilnika(const QSqlError& e);
// The same for an engine result code (extended codes too): busy or locked.
bool kodBlokady(int kodSilnika);
inline const QString kTekstBazaZajeta =
    QStringLiteral("Baza danych jest zajęta przez inny program. Spróbuj ponownie.");

// "Contains, ignoring case (Polish letters too)" over any of the columns: a condition in
// parentheses for a WHERE clause on db's engine, appending its bound values. No wildcards: every
// character of the pattern stands for itself. An empty column never matches, so an empty pattern
// finds the rows with a value in at least one column.
QString warunekZawiera(const QSqlDatabase& db, const QStringList& kolumny, const QString& wzorzec,
                       QVariantList& wartosci);
// The same condition for searches that scan whole tables (Vivurid's phrase, the address search):
// on the SQLite files one call of zawiera() per row, no text upper-cased whole; on the server a
// case-insensitive LIKE that the trigram indexes serve.
QString warunekFrazy(const QSqlDatabase& db, const QStringList& kolumny, const QString& wzorzec,
                     QVariantList& wartosci);

// The statements of the address tables; rows come in table (ID) order unless told otherwise.
Zapytanie wszyscyNadawcy();
// The list of one group: ordered by ID, Firma, Kod_pocztowy, Miasto.
Zapytanie adresaciGrupy(qint64 grupa);
// One record of any table by its number.
Zapytanie rekordWgNumeru(Tabela t, qint64 id);
Zapytanie grupaWgNazwy(const QString& nazwa);
// The addressees of the group(s) of that name, with the group's columns after theirs
// (its ID as ID_1), ordered by Firma, Kod_pocztowy, Miasto, ID.
Zapytanie adresaciGrupyWgNazwy(const QString& nazwa);

} // namespace baza
