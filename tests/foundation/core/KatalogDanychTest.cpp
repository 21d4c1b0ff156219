// Which data directory a program works on, and the one a first window start makes.
#include "core/KatalogDanych.h"

#include "core/DaneWspolne.h"
#include "core/Pomoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace core;

namespace {

QString zUkosnikiem(const QString& k)
{
    return QDir::cleanPath(k) + '/';
}

// Each source present or absent; the executable's folder counts only when it holds Bazy/.
TEST(KatalogDanych, OrderOfTheSources)
{
    QTemporaryDir tmp;
    const QString przenosny = tmp.filePath("przenosny"), instalacja = tmp.filePath("usr/bin");
    ASSERT_TRUE(QDir().mkpath(przenosny + "/Bazy"));
    ASSERT_TRUE(QDir().mkpath(instalacja));
    const QString arg = tmp.filePath("arg"), sys = "/srv/biuro", uzyt = tmp.filePath("home");

    const struct {
        const char* opis;
        MiejscaKatalogu miejsca;
        QString katalog;
        ZrodloKatalogu zrodlo;
    } przypadki[] = {
        {"all", {arg, sys, przenosny, uzyt}, arg, ZrodloKatalogu::Argument},
        {"no argument", {{}, sys, przenosny, uzyt}, sys, ZrodloKatalogu::Systemowy},
        {"portable copy", {{}, {}, przenosny, uzyt}, przenosny, ZrodloKatalogu::Program},
        {"installed program", {{}, {}, instalacja, uzyt}, uzyt, ZrodloKatalogu::Uzytkownika},
        {"argument over an installed program",
         {arg, {}, instalacja, uzyt},
         arg,
         ZrodloKatalogu::Argument},
        {"system setting over a portable copy",
         {{}, sys, przenosny, {}},
         sys,
         ZrodloKatalogu::Systemowy},
        {"executable's folder unknown", {{}, {}, {}, uzyt}, uzyt, ZrodloKatalogu::Uzytkownika},
    };
    for (const auto& p : przypadki) {
        const WybranyKatalog w = wybierzKatalogDanych(p.miejsca);
        EXPECT_EQ(w.sciezka, zUkosnikiem(p.katalog)) << p.opis;
        EXPECT_EQ(w.zrodlo, p.zrodlo) << p.opis;
    }
}

// The administrator's setting is read from the XDG configuration folders, the first that has it;
// a relative --data-dir is taken against the folder the command started in.
TEST(KatalogDanych, SystemSettingAndRelativeArgument)
{
    QTemporaryDir tmp;
    const QByteArray poprzednie = qgetenv("XDG_CONFIG_DIRS");
    const auto ustawienie = [&](const QString& folder, const QByteArray& tresc) {
        ASSERT_TRUE(QDir().mkpath(tmp.filePath(folder + "/velkora")));
        QFile f(tmp.filePath(folder + "/" + kPlikUstawieniaSystemowego));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    };
    ustawienie("bez", "[General]\nInne=1\n");
    ustawienie("xdg", "[General]\nKatalogDanych=/srv/biuro\n");
    ustawienie("drugi", "[General]\nKatalogDanych=/srv/inne\n");
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(tmp.filePath("brak") + ":" + tmp.filePath("bez") + ":" +
                              tmp.filePath("xdg") + ":" + tmp.filePath("drugi")));
    EXPECT_EQ(katalogSystemowy(), "/srv/biuro");
    const MiejscaKatalogu m = miejscaKatalogu({"Vivurid", "--data-dir", "dane"}, QDir(tmp.path()));
    EXPECT_EQ(m.argument, tmp.filePath("dane"));
    EXPECT_EQ(m.systemowy, "/srv/biuro");
    EXPECT_EQ(katalogDomyslny(), "/srv/biuro/");

    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(tmp.filePath("brak")));
    EXPECT_TRUE(katalogSystemowy().isEmpty());
    EXPECT_EQ(miejscaKatalogu({"Velkora"}).uzytkownika, katalogUzytkownika());
    EXPECT_TRUE(katalogUzytkownika().endsWith("/velkora"));
    qputenv("XDG_CONFIG_DIRS", poprzednie);
}

// A window start on a folder without Bazy/ makes it with the shared data; one that holds Bazy/
// is left as it is.
TEST(KatalogDanych, FirstStartMakesTheDirectoryFromTheSharedData)
{
    QTemporaryDir tmp;
    const QString zrodlo = QStringLiteral(ZRODLA "/data");
    ustawKatalogDanych(tmp.filePath("nowy/dane"));
    const ZalozenieKatalogu z = zalozKatalogDanych(zrodlo);
    EXPECT_TRUE(z.nowy);
    EXPECT_TRUE(z.blad.isEmpty()) << z.blad.toStdString();
    for (const QString& f :
         {QString("Bazy"), QString("Mini"), QString("Druki"), QString("Symbole"), kKatalogPomocy})
        EXPECT_TRUE(QFileInfo(tmp.filePath("nowy/dane/" + f)).isDir()) << f.toStdString();
    EXPECT_TRUE(QFile::exists(plikPomocy()));
    EXPECT_TRUE(komunikatNowegoKatalogu(katalogDanych()).contains(tmp.filePath("nowy/dane")));

    EXPECT_FALSE(zalozKatalogDanych(zrodlo).nowy);

    // Without the shared data the directory is still made, and the clerk told what is missing.
    ustawKatalogDanych(tmp.filePath("bez_danych"));
    const ZalozenieKatalogu bez = zalozKatalogDanych(tmp.filePath("brak"));
    EXPECT_TRUE(bez.nowy);
    EXPECT_TRUE(bez.blad.contains("brak katalogu")) << bez.blad.toStdString();
    EXPECT_TRUE(QFileInfo(tmp.filePath("bez_danych/Bazy")).isDir());

    // A folder that cannot be made is a failure, not a new directory.
    ustawKatalogDanych("/proc/velkora_brak/dane");
    const ZalozenieKatalogu nie = zalozKatalogDanych(zrodlo);
    EXPECT_FALSE(nie.nowy);
    EXPECT_FALSE(nie.blad.isEmpty());
}

} // namespace
