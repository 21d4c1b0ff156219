// The demo data directory: everything a program needs, written into an empty folder.
#include "DaneDemo.h"
#include "core/KatalogDanych.h"
#include "core/Nrb.h"
#include "core/Pomoc.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kZrodlo = QStringLiteral(ZRODLA "/data");

QStringList plikiFolderu(const QString& sciezka)
{
    return QDir(sciezka).entryList(QDir::Files, QDir::Name);
}

// One column of one table, read straight from its file.
QStringList kolumna(const QString& plik, const QString& zapytanie)
{
    QStringList wynik;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "kolumna");
        db.setDatabaseName(plik);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(zapytanie));
        while (q.next())
            wynik << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("kolumna");
    return wynik;
}

QStringList rachunki(const QString& plik, const QString& tabela)
{
    return kolumna(plik, "SELECT Rachunek FROM " + tabela);
}

class DaneDemo : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath("demo"); // not there yet
    QString blad;
};

TEST_F(DaneDemo, EmptyFolderGetsDataPicturesAndHelp)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    const QDir d(katalog);
    EXPECT_TRUE(d.exists("Bazy/adresat.db"));
    EXPECT_TRUE(d.exists("Bazy/nadawca.db"));
    EXPECT_TRUE(d.exists("Config/wplata.vek"));
    for (const char* folder : {"Mini", "Druki", "Symbole"}) {
        const QStringList pliki = plikiFolderu(kZrodlo + '/' + folder);
        EXPECT_FALSE(pliki.isEmpty()) << folder;
        EXPECT_EQ(plikiFolderu(d.filePath(folder)), pliki) << folder;
    }
    EXPECT_EQ(plikiFolderu(d.filePath(core::kKatalogPomocy)), plikiFolderu(kZrodlo + "/pomoc"));
    EXPECT_TRUE(QFile::exists(core::plikPomocy()));
    for (const core::StronaOkna& s : core::stronyOkien())
        EXPECT_TRUE(QFile::exists(core::plikPomocy(s.strona))) << s.strona;
    // Written whole under temporary names: none of those is left behind.
    for (const QString& folder : {QString("Mini"), core::kKatalogPomocy})
        EXPECT_EQ(QDir(d.filePath(folder)).entryList(QDir::Files | QDir::Hidden).size(),
                  plikiFolderu(d.filePath(folder)).size());
}

TEST_F(DaneDemo, EverySenderAndPartOfTheAddresseesHaveValidAccounts)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    const QStringList nadawcy = rachunki(katalog + "/Bazy/nadawca.db", "nadawca");
    const QStringList adresaci = rachunki(katalog + "/Bazy/adresat.db", "adresat");
    ASSERT_FALSE(nadawcy.isEmpty());
    for (const QString& r : nadawcy)
        EXPECT_TRUE(core::nrbPoprawny(r)) << r.toStdString();
    qsizetype zKontem = 0;
    for (const QString& r : adresaci) {
        if (r.isEmpty())
            continue;
        ++zKontem;
        EXPECT_TRUE(core::nrbPoprawny(r)) << r.toStdString();
        EXPECT_EQ(r, core::zapisNrb(QString(r).remove(' '))) << r.toStdString();
    }
    EXPECT_GT(zKontem, adresaci.size() / 4);
    EXPECT_LT(zKontem, adresaci.size());

    for (unsigned los : {0u, 1u, 7u, 4000000000u}) {
        const demo::KontoDemo k = demo::kontoDemo(los);
        EXPECT_FALSE(k.bank.isEmpty());
        EXPECT_TRUE(core::nrbPoprawny(k.rachunek)) << k.rachunek.toStdString();
    }
}

// Vivurid's kind filter offers "przesyłka polecona" and the forms' names: every demo entry is
// one of them, so each can be found.
TEST_F(DaneDemo, EveryRegisterEntryHasAKindTheFilterOffers)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    QStringList rodzaje =
        kolumna(katalog + "/Bazy/druki.db", "SELECT DISTINCT Blankiet FROM druki");
    rodzaje << QString::fromUtf8("przesyłka polecona");
    const QStringList zdarzenia =
        kolumna(katalog + "/Bazy/vederov.db", "SELECT DISTINCT Zdarzenie FROM vederov");
    EXPECT_GT(zdarzenia.size(), 3);
    for (const QString& z : zdarzenia)
        EXPECT_TRUE(rodzaje.contains(z)) << z.toStdString();
}

TEST_F(DaneDemo, OnlyFilesRefreshesPicturesAndHelpAndKeepsTheData)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    const QString strona = core::plikPomocy();
    const QString baza = katalog + "/Bazy/adresat.db";
    const qint64 rozmiarBazy = QFileInfo(baza).size();
    {
        QFile f(strona);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stara strona");
    }
    // Without --tylko-pliki a directory holding data is refused and left alone.
    EXPECT_FALSE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad));
    EXPECT_EQ(QFileInfo(strona).size(), 12);

    ASSERT_TRUE(
        demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo, .tylkoPliki = true}, &blad))
        << blad.toStdString();
    EXPECT_EQ(QFileInfo(strona).size(), QFileInfo(kZrodlo + "/pomoc/index.html").size());
    EXPECT_EQ(QFileInfo(baza).size(), rozmiarBazy);
}

TEST_F(DaneDemo, MissingSourceWritesNothing)
{
    blad.clear();
    EXPECT_FALSE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = tmp.filePath("brak")}, &blad));
    EXPECT_TRUE(blad.contains("brak katalogu")) << blad.toStdString();
    EXPECT_FALSE(QDir(katalog).exists("Bazy/adresat.db"));
    EXPECT_FALSE(QDir(katalog).exists("Mini"));
}

} // namespace
