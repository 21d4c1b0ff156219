#pragma once
// Record operations on the address tables (nadawca, adresat) and the groups.
#include "Schemat.h"
#include "core/RekordAdresowy.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>
#include <utility>

namespace baza {

// t is Tabela::Nadawca or Tabela::Adresat. Each write is one transaction; a failure is reported
// through the message service and changes nothing.

// A number that no longer exists gives std::nullopt and no message.
std::optional<core::RekordAdresowy> wczytajRekord(QSqlDatabase db, Tabela t, qint64 id);

// Reads records one number at a time through one prepared statement: for serial work that
// reads thousands of them in an order of its own (label runs), where preparing the statement
// anew for each cost more than the reading. Told the numbers to come, it reads them a batch
// at a time: on a server each statement is a round trip, and one per label added seconds to a
// mailing.
class CzytnikRekordow {
public:
    CzytnikRekordow(QSqlDatabase db, Tabela t);
    // The numbers about to be read, in their order (others are still read one at a time).
    void zapowiedz(const QList<qint64>& kolejne);
    // As wczytajRekord.
    std::optional<core::RekordAdresowy> wczytaj(qint64 id);

private:
    std::optional<core::RekordAdresowy> wczytajJeden(qint64 id);
    // The batch of announced numbers from position od on; false after a reported failure.
    bool wczytajPartie(qsizetype od);
    // The record of the query's current row.
    core::RekordAdresowy rekordWiersza(const QSqlQuery& q);

    QSqlQuery q_, partia_;
    bool przygotowane_ = false;
    bool partiaPrzygotowana_ = false;
    QList<int> kolumny_; // ID, Grupa, the text columns, Visible: positions in the row
    QList<qint64> kolejne_;
    QHash<qint64, qsizetype> pozycje_;
    // The current batch: every number in it, with std::nullopt for those with no row.
    QHash<qint64, std::optional<core::RekordAdresowy>> wczytane_;
};
// The record of a row of a statement that selects the address columns (SELECT * and the like).
core::RekordAdresowy rekordZWiersza(const QSqlRecord& w);
// The INSERT of every column but ID (Grupa, the text columns, Visible) and its values in that
// order, for writers that prepare it once for many rows.
QStringList kolumnyRekordu();
QString sqlDodaniaRekordu(Tabela t);
QVariantList wartosciRekordu(const core::RekordAdresowy& r);
// Inserts every column but ID; the table gives the number, which is returned.
std::optional<qint64> dodajRekord(QSqlDatabase db, Tabela t, const core::RekordAdresowy& r);
// Stores every column of the record with number r.ID; false when it no longer exists
// (no message) or on an error (reported).
bool zapiszRekord(QSqlDatabase db, Tabela t, const core::RekordAdresowy& r);
bool usunRekord(QSqlDatabase db, Tabela t, qint64 id);

// Groups in table order; withdrawn ones (Aktualny false) only when asked for.
QList<core::RekordGrupy> wczytajGrupy(QSqlDatabase db, bool tylkoAktualne = true);
// The ID of the first group of that name, withdrawn ones included; 0 when none.
qint64 idGrupy(QSqlDatabase db, const QString& nazwa);
// The name of group id; std::nullopt when there is none or after a reported failure.
std::optional<QString> nazwaGrupy(QSqlDatabase db, qint64 id);
// The distinct bank and account pairs of the visible senders.
QList<std::pair<QString, QString>> rachunkiNadawcow(QSqlDatabase db);
// A new current group; the number is returned.
std::optional<qint64> dodajGrupe(QSqlDatabase db, const QString& nazwa);
bool ustawAktualny(QSqlDatabase db, qint64 id, bool aktualny);

} // namespace baza
