#pragma once
// Many rows into one table through one statement prepared on the engine itself: for bulk
// writers (the migration of a million register entries), where Qt's per-value binding cost
// more than the engine's own work. The values are bound as the engine stores them (whole
// numbers, reals, text, NULL) without passing through the Qt result layer. On the server the
// statement is prepared once through the driver, which keeps the rows in the caller's
// transaction there too. Given a table and its columns, the rows go to the server through COPY,
// its own bulk path.
#include "Schemat.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3_stmt;

namespace baza {
namespace detail {
class StrumienCopy;
}

class WstawianieSeryjne {
public:
    // sql: the statement with one ? per value, on the open connection db.
    WstawianieSeryjne(QSqlDatabase db, const QString& sql);
    // The named columns of table t, one value each a row in that order.
    WstawianieSeryjne(QSqlDatabase db, Tabela t, const QStringList& kolumny);
    ~WstawianieSeryjne();
    WstawianieSeryjne(const WstawianieSeryjne&) = delete;
    WstawianieSeryjne& operator=(const WstawianieSeryjne&) = delete;

    bool przygotowane() const
    {
        return instrukcja_ != nullptr || zapytanie_ != nullptr || copy_ != nullptr;
    }
    // Value i (from 0) of the next row: an invalid or null QVariant, or a null text, is NULL;
    // whole numbers and booleans are integers, doubles reals, anything else its text.
    bool ustaw(int i, const QVariant& wartosc);
    // Runs the statement with the values set and clears them for the next row.
    bool wykonaj();
    // After the last row: true once the engine took every row (a COPY ended and checked).
    // Rows not ended so fail the caller's transaction on the server.
    bool zakoncz();
    // The engine's words for the last failure.
    QString blad() const { return blad_; }

private:
    bool sprawdz(int kod);
    void przygotujSqlite(QSqlDatabase db, const QString& sql);

    sqlite3_stmt* instrukcja_ = nullptr;
    std::unique_ptr<QSqlQuery> zapytanie_;
    std::unique_ptr<detail::StrumienCopy> copy_;
    QVariantList wiersz_; // of the COPY
    QString blad_;
    // Text values stay alive until the row is written: the engine reads them without a copy.
    std::unique_ptr<QString[]> teksty_;
    int liczba_ = 0;
};

} // namespace baza
