/*
 * Reads the test server's connection string from the file that VELKORA_TEST_SERWER names, and
 * gives each fixture a throwaway database on that server. The constructor picks a name from the
 * process id and a shared atomic counter, creates the database through the maintenance connection,
 * and only then stores a connection string pointing at it. The destructor drops the database only
 * when that string was set, so a failed creation leaves nothing to drop.
 */
#include "SerwerTestowy.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cstdio>

std::optional<QString> serwerTestowy()
{
    const QString plik = qEnvironmentVariable("VELKORA_TEST_SERWER");
    if (plik.isEmpty())
        return std::nullopt;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool BazaNaSerwerze::wykonajNaSerwerze(const QString& sql)
{
    const std::optional<QString> serwer = serwerTestowy();
    if (!serwer)
        return false;
    const QString nazwa = "serwer-testowy";
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nazwa);
        db.setConnectOptions(*serwer);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        }
        db.close();
    }
    // The connection is closed and its QSqlDatabase handle leaves scope before removeDatabase,
    // since Qt warns and keeps the connection while a handle still refers to it.
    QSqlDatabase::removeDatabase(nazwa);
    return ok;
}

BazaNaSerwerze::BazaNaSerwerze(const QString& opcje)
{
    const std::optional<QString> serwer = serwerTestowy();
    if (!serwer)
        return;
    static std::atomic<int> licznik{0};
    nazwa_ = QString("velkora_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++licznik);
    const QString jezyk =
        opcje.isEmpty() ? "LOCALE_PROVIDER icu ICU_LOCALE 'pl' LOCALE 'C.UTF-8'" : opcje;
    if (!wykonajNaSerwerze(QString("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' %2")
                               .arg(nazwa_, jezyk)))
        return;
    polaczenie_ = QString(*serwer).replace("dbname=postgres", "dbname=" + nazwa_);
}

BazaNaSerwerze::~BazaNaSerwerze()
{
    if (utworzona())
        wykonajNaSerwerze(QString("DROP DATABASE %1 WITH (FORCE)").arg(nazwa_));
}
