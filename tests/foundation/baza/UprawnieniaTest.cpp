// A shared office folder (group-writable, set-group-ID): what one clerk's program creates there,
// every member of the group may write, SQLite's journals included.
#include "baza/Baza.h"
#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t tryb(const QString& sciezka)
{
    struct stat s {};
    EXPECT_EQ(::stat(QFile::encodeName(sciezka).constData(), &s), 0) << sciezka.toStdString();
    return s.st_mode;
}

TEST(FolderWspolny, FilesFoldersAndJournalsAreGroupWritable)
{
    QTemporaryDir tmp;
    const QString biuro = tmp.filePath("biuro");
    ASSERT_TRUE(QDir().mkpath(biuro));
    ASSERT_EQ(::chmod(QFile::encodeName(biuro).constData(), 02775), 0);
    const mode_t poprzednia = ::umask(0);
    ::umask(poprzednia);
    core::ustawKatalogDanych(biuro);
    EXPECT_TRUE(core::folderWspolny(biuro));

    baza::Polaczenie p(QStringLiteral("wspolny"));
    ASSERT_TRUE(p.otworz({baza::Tabela::Nadawca, baza::Tabela::Grupy}));
    QSqlQuery q(p.db());
    ASSERT_TRUE(q.exec("BEGIN"));
    ASSERT_TRUE(q.exec("INSERT INTO grupy (Nazwa_grupy, Aktualny) VALUES ('Biuro', 0)"));
    // The rollback journal exists while the transaction is open.
    const QString dziennik = core::sciezkaDanych("Bazy/grupy.db-journal");
    ASSERT_TRUE(QFile::exists(dziennik));
    EXPECT_TRUE(tryb(dziennik) & S_IWGRP);
    ASSERT_TRUE(q.exec("COMMIT"));
    p.zamknij();

    ASSERT_TRUE(QDir().mkpath(core::sciezkaDanych("Config")));
    ASSERT_TRUE(core::zapiszLinie(core::sciezkaDanych("Config/lista.txt"), {"a"}));
    for (const char* plik :
         {"Bazy", "Config", "Bazy/grupy.db", "Bazy/nadawca.db", "Config/lista.txt"})
        EXPECT_TRUE(tryb(core::sciezkaDanych(plik)) & S_IWGRP) << plik;
    // New folders keep the set-group-ID bit, so their files get the office's group too.
    EXPECT_TRUE(tryb(core::sciezkaDanych("Config")) & S_ISGID);

    // A private folder keeps the umask the program started with.
    const QString prywatny = tmp.filePath("prywatny");
    ASSERT_TRUE(QDir().mkpath(prywatny));
    ASSERT_EQ(::chmod(QFile::encodeName(prywatny).constData(), 0755), 0);
    EXPECT_FALSE(core::folderWspolny(prywatny));
    core::ustawKatalogDanych(prywatny);
    const mode_t teraz = ::umask(0);
    ::umask(teraz);
    EXPECT_EQ(teraz, poprzednia);
}

} // namespace
