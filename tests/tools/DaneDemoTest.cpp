// The demo data directory: everything a program needs, written into an empty folder, its tables
// in the SQLite files or on the server its setting names.
#include "DaneDemo.h"
#include "KatalogTestowy.h"
#include "SerwerTestowy.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/KatalogDanych.h"
#include "core/Nrb.h"
#include "core/Pomoc.h"
#include "core/RekordAdresowy.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QString kZrodlo = QStringLiteral(ZRODLA "/data");

QStringList plikiFolderu(const QString& sciezka)
{
    return QDir(sciezka).entryList(QDir::Files, QDir::Name);
}

// One column of a query on the data directory's tables, on whichever engine holds them.
QStringList kolumna(const QString& zapytanie)
{
    QStringList wynik;
    baza::Polaczenie p("kolumna");
    EXPECT_TRUE(p.otworz());
    QSqlQuery q(p.db());
    EXPECT_TRUE(q.exec(zapytanie)) << zapytanie.toStdString();
    while (q.next())
        wynik << q.value(0).toString();
    return wynik;
}

QStringList rachunki(const QString& tabela)
{
    return kolumna("SELECT Rachunek FROM " + tabela);
}

class DaneDemo : public ::testing::Test {
protected:
    KatalogTestowy tmp;
    const QString katalog = tmp.katalog();
    QString blad;
};

TEST_F(DaneDemo, EmptyFolderGetsDataPicturesAndHelp)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    const QDir d(katalog);
    EXPECT_EQ(kolumna("SELECT count(*) FROM adresat"), QStringList{"40"});
    EXPECT_EQ(kolumna("SELECT count(*) FROM nadawca"), QStringList{"5"});
    // On a server no table file is made beside it.
    EXPECT_EQ(d.exists("Bazy/adresat.db"), !serwerTestowy());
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
    const QStringList nadawcy = rachunki("nadawca");
    const QStringList adresaci = rachunki("adresat");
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
    QStringList rodzaje = kolumna("SELECT DISTINCT Blankiet FROM druki");
    rodzaje << QString::fromUtf8("przesyłka polecona");
    const QStringList zdarzenia = kolumna("SELECT DISTINCT Zdarzenie FROM vederov");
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
    EXPECT_FALSE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = tmp.sciezka("brak")}, &blad));
    EXPECT_TRUE(blad.contains("brak katalogu")) << blad.toStdString();
    EXPECT_FALSE(QDir(katalog).exists("Bazy/adresat.db"));
    EXPECT_FALSE(QDir(katalog).exists("Mini"));
}

// A directory holding a clerk's rows is refused, naming where they are, and left as it was;
// --nadpisz replaces them in one go: the demo's own numbers again (its register entries refer
// to them), and a new record numbered past every number given before.
TEST_F(DaneDemo, OverwriteReplacesTheRowsAndRefusalNamesWhereTheyAre)
{
    ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    const QString zapytanie = "SELECT ID || ' ' || Nazwisko FROM adresat ORDER BY ID";
    const QStringList demoAdresaci = kolumna(zapytanie);
    qint64 obcy = 0;
    {
        baza::Polaczenie p("dopisanie");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy r;
        r.Grupa = 1;
        r.Nazwisko = QString::fromUtf8("Dopisany przez urzędnika");
        obcy = baza::dodajRekord(p.db(), baza::Tabela::Adresat, r).value_or(0);
        ASSERT_GT(obcy, 40);
    }

    EXPECT_FALSE(demo::zapiszDaneDemo({.katalog = katalog, .zrodlo = kZrodlo}, &blad));
    const QString adresat = serwerTestowy() ? "tabela adresat na serwerze" : "Bazy/adresat.db";
    for (const QString& miejsce : {adresat, QString("Config/wplata.vek")})
        EXPECT_TRUE(blad.contains(miejsce)) << blad.toStdString();
    EXPECT_EQ(kolumna("SELECT count(*) FROM adresat"), QStringList{"41"});

    ASSERT_TRUE(
        demo::zapiszDaneDemo({.katalog = katalog, .nadpisz = true, .zrodlo = kZrodlo}, &blad))
        << blad.toStdString();
    EXPECT_EQ(kolumna(zapytanie), demoAdresaci);
    EXPECT_EQ(kolumna("SELECT count(*) FROM nadawca"), QStringList{"5"});
    EXPECT_EQ(kolumna("SELECT count(*) FROM vederov WHERE ID_adresat NOT IN "
                      "(SELECT ID FROM adresat)"),
              QStringList{"0"});
    baza::Polaczenie p("po");
    ASSERT_TRUE(p.otworz());
    EXPECT_GT(baza::dodajRekord(p.db(), baza::Tabela::Adresat, {}).value_or(0), obcy);
}

} // namespace
