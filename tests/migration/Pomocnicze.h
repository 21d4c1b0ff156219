#pragma once
// Shared by the migration tests: the state of Bazy/ (to prove nothing changed) and reading back
// the rows of a migrated file.
#include "StanFolderu.h"
#include "baza/Schemat.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

// The rows of a table in our new file, ordered by ID, every column in table order.
inline QList<QVariantList> wierszeTabeli(const QString& katalog, baza::Tabela t,
                                         const QString& warunek = "1")
{
    QList<QVariantList> w;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "odczyt_testu");
        db.setDatabaseName(QDir(katalog).filePath(baza::plikTabeli(t)));
        db.open();
        QSqlQuery q(db);
        q.exec(QString("SELECT * FROM %1 WHERE %2 ORDER BY ID").arg(baza::nazwaTabeli(t), warunek));
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i);
            w << r;
        }
    }
    QSqlDatabase::removeDatabase("odczyt_testu");
    return w;
}

inline qint64 kolejnyNumer(const QString& katalog, baza::Tabela t)
{
    qint64 n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "numer_testu");
        db.setDatabaseName(QDir(katalog).filePath(baza::plikTabeli(t)));
        db.open();
        QSqlQuery q(db);
        // A new row with every column at its default: the table numbers it.
        q.exec(QString("INSERT INTO %1 DEFAULT VALUES").arg(baza::nazwaTabeli(t)));
        n = q.lastInsertId().toLongLong();
    }
    QSqlDatabase::removeDatabase("numer_testu");
    return n;
}
