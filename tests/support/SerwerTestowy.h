#pragma once
// The tests' own PostgreSQL server (scripts/postgres_testowy.sh, a CTest fixture): CTest names
// its file in VELKORA_TEST_SERWER for the server runs of a test binary; without it the same
// cases run on the SQLite files.
#include <QString>
#include <optional>

// The connection string of the server's maintenance database, when this is a server run.
std::optional<QString> serwerTestowy();

// A fresh database on the test server for one fixture, dropped (with any connections still on
// it) when the object goes. By default it is made as an office is told to make it (Polish ICU
// locale); `opcje` replaces the locale part of CREATE DATABASE.
class BazaNaSerwerze {
public:
    explicit BazaNaSerwerze(const QString& opcje = {});
    ~BazaNaSerwerze();
    BazaNaSerwerze(const BazaNaSerwerze&) = delete;
    BazaNaSerwerze& operator=(const BazaNaSerwerze&) = delete;

    bool utworzona() const { return !polaczenie_.isEmpty(); }
    // Its connection string ("host=... dbname=velkora_test_... user=velkora").
    const QString& polaczenie() const { return polaczenie_; }
    const QString& nazwa() const { return nazwa_; }
    // Runs one statement on the maintenance database; false on failure.
    static bool wykonajNaSerwerze(const QString& sql);

private:
    QString nazwa_, polaczenie_;
};
