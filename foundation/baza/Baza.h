#pragma once
// The one database connection of a program and the transaction of one operation.
#include "Schemat.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

struct sqlite3;

namespace baza {

// A program's connection: an in-memory main database with Bazy/<table>.db of each table it uses
// attached under the table's name, so unqualified names and joins across files work.
// The Qt connection lives as long as this object; queries on it must be gone before it is.
class Polaczenie {
public:
    // Without a name the connection is Qt's default one, so a plain QSqlQuery uses it.
    explicit Polaczenie(
        const QString& nazwa = QString::fromLatin1(QSqlDatabase::defaultConnection));
    ~Polaczenie();
    Polaczenie(const Polaczenie&) = delete;
    Polaczenie& operator=(const Polaczenie&) = delete;

    // Opens the connection to the server of the data directory's setting (UstawienieSerwera.h),
    // or else attaches the tables' files in the data directory, in both cases creating
    // missing tables with their schema. A file that cannot be read is reported through the
    // message service and left as it is; the others are still attached. So is an empty (0-byte)
    // file while the other tables hold data: its data is lost, and it is not attached, so that
    // nothing is written into it. False on any failure.
    // Opening first takes the lock of Bazy/ and finishes or undoes what a killed backup, restore
    // or migration left (Odzyskiwanie.h).
    bool otworz(const QList<Tabela>& tabele = wszystkieTabele());
    // A server that cannot be reached makes otworz() ask whether to try again (kPytanieOPonowienie)
    // instead of only saying so: a window must not open on no tables.
    void ustawPonawianie(bool ponawiaj) { ponawiaj_ = ponawiaj; }
    // The tables the last otworz() created empty because their file or table was missing.
    const QList<Tabela>& utworzone() const { return utworzone_; }
    void zamknij();
    bool otwarte() const { return uchwyt_ != nullptr || serwer_; }

    QSqlDatabase db() const;
    // The SQLite handle; nullptr on a server.
    sqlite3* uchwyt() const { return uchwyt_; }

    // How long a statement waits for another program's lock before it fails.
    void ustawLimitOczekiwania(int milisekundy);
    int limitOczekiwania() const { return limitMs_; }

    // True once any insert, update or delete ran through this connection since it was opened
    // (creating missing tables does not count) or since the last reset.
    bool daneZmienione() const;
    void zerujZmianeDanych();

private:
    // Attaches the table's file: whether it holds the table, std::nullopt after a reported
    // failure.
    std::optional<bool> dolacz(QSqlDatabase& db, Tabela t);
    // Creates the table in its attached file (unless another program just did).
    bool utworz(QSqlDatabase& db, Tabela t);

    qint64 zmiany() const;

    QString nazwa_;
    QList<Tabela> utworzone_;
    bool serwer_ = false;
    bool ponawiaj_ = false;
    sqlite3* uchwyt_ = nullptr;
    int limitMs_ = 5000;
    qint64 zmianyNaStarcie_ = 0;
};

inline const QString kPytanieOPonowienie =
    QStringLiteral("Spróbować ponownie połączyć się z serwerem?");

// Before a window opens: when the data directory's tables are on a server, one connection made
// and closed, asking whether to try again while the server cannot be reached. False when it
// could not be made (the program ends); true at once on the SQLite files.
bool polaczenieStartowe();

// The transaction of one operation: everything or nothing. Rolled back unless zatwierdz()
// succeeded. Inside a transaction already open on the connection it joins that one and
// leaves commit and rollback to its owner.
class Transakcja {
public:
    explicit Transakcja(QSqlDatabase db);
    ~Transakcja();
    Transakcja(const Transakcja&) = delete;
    Transakcja& operator=(const Transakcja&) = delete;

    // False when BEGIN failed (already reported); the operation must not go on.
    bool rozpoczeta() const { return rozpoczeta_; }
    // Commits; on failure reports, rolls back and returns false.
    bool zatwierdz();

private:
    bool naTymSamymPolaczeniu() const;

    QSqlDatabase db_;
    quint64 pokolenie_ = 0;
    bool rozpoczeta_ = false;
    bool wlasna_ = false;
    bool zakonczona_ = false;
};

// The table's counter raised so that no number up to ostatni is ever given (never lowered):
// rows carried over with their numbers keep them to themselves. False after a reported failure.
bool podniesLicznik(QSqlDatabase db, Tabela t, qint64 ostatni);

// One write statement as one transaction (joining one already open): the number of rows it
// touched, or std::nullopt after a reported failure.
std::optional<int> wykonajZapis(QSqlDatabase db, const QString& sql,
                                const QVariantList& wartosci = {});

} // namespace baza
