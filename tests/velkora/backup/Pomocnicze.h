#pragma once
// A data directory with every table, a marker addressee whose firm names the state of the data,
// and readers of the tables in any file or folder.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "SerwerTestowy.h"
#include "backup/Kopie.h"
#include "backup/ZestawKopii.h"
#include "baza/Baza.h"
#include "core/KatalogDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <gtest/gtest.h>

class DaneKopii : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::ustawWypelnianieKatalogu([](QSqlDatabase&, baza::Tabela) { return true; });
        ASSERT_TRUE(polaczenie.otworz());
        for (const char* sql :
             {"INSERT INTO adresat (ID) VALUES (1)", "INSERT INTO nadawca (ID) VALUES (1)",
              "INSERT INTO grupy (ID) VALUES (1)", "INSERT INTO vederov (ID) VALUES (1)"})
            ASSERT_TRUE(baza::wykonajZapis(db(), sql));
    }
    void TearDown() override { baza::ustawWypelnianieKatalogu(nullptr); }
    QSqlDatabase db() const { return polaczenie.db(); }

    void ustawStan(const QString& stan)
    {
        // The tables clerks fill all carry it, so a file restored from the wrong place shows.
        for (const char* sql : {"UPDATE adresat SET Firma = ? WHERE ID = 1",
                                "UPDATE nadawca SET Firma = ? WHERE ID = 1",
                                "UPDATE grupy SET Nazwa_grupy = ? WHERE ID = 1",
                                "UPDATE vederov SET Uwagi = ? WHERE ID = 1"})
            ASSERT_TRUE(baza::wykonajZapis(db(), sql, {stan}));
    }

    // The marker as the program reads it now, on either engine.
    QString zywy() const
    {
        QSqlQuery q(db());
        if (!q.exec("SELECT Firma FROM adresat WHERE ID = 1") || !q.next())
            return "?";
        return q.value(0).toString();
    }
    // Restores generation nr with the program's connection closed, as the window does (on a
    // server the program's own shared lock would refuse it), and opens it again.
    velkora::kopia::WynikOdtworzenia odtworz(int nr)
    {
        polaczenie.zamknij();
        const velkora::kopia::WynikOdtworzenia w = velkora::kopia::OdtworzBazy(nr);
        EXPECT_TRUE(polaczenie.otworz());
        return w;
    }
    static bool naSerwerze() { return serwerTestowy().has_value(); }

    // The marker in Bazy/adresat.db (folder empty) or in a generation folder ("Bazy/002").
    static QString stan(const QString& folder = "Bazy")
    {
        return wiersze(core::sciezkaDanych(folder + "/adresat.db"), "SELECT Firma FROM adresat "
                                                                    "WHERE ID = 1")
            .value(0);
    }

    // Every row of the table a file holds, as text; empty when it cannot be read.
    static QStringList zawartosc(const QString& plik)
    {
        return wiersze(plik, "SELECT * FROM " + QFileInfo(plik).baseName() + " ORDER BY 1");
    }

    static QStringList wiersze(const QString& plik, const QString& sql)
    {
        const QString nazwa = QUuid::createUuid().toString();
        QStringList w;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", nazwa);
            d.setDatabaseName(plik);
            d.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (d.open()) {
                QSqlQuery q(d);
                q.exec(sql);
                while (q.next()) {
                    QStringList pola;
                    for (int i = 0; i < q.record().count(); ++i)
                        pola << q.value(i).toString();
                    w << pola.join('|');
                }
            }
        }
        QSqlDatabase::removeDatabase(nazwa);
        return w;
    }

    // The rows of every live table of the set.
    static QList<QStringList> zywe()
    {
        QList<QStringList> w;
        for (baza::Tabela t : velkora::kopia::zestawKopii())
            w << zawartosc(core::sciezkaDanych(baza::plikTabeli(t)));
        return w;
    }

    // What Bazy/ holds besides the table files: the generations and anything left behind.
    static QStringList folderyBaz()
    {
        return QDir(core::sciezkaDanych("Bazy"))
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static void zapiszBajty(const QString& plik, const QByteArray& bajty)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::Polaczenie polaczenie{"kopie"};
};
