// A window start on a data directory that does not exist yet: made, and the clerk told where.
#include "ui/StartProgramu.h"

#include "KomunikatySkrypt.h"
#include "core/DaneWspolne.h"
#include "core/KatalogDanych.h"
#include "core/Ustawienia.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StartProgramu, ANewDataDirectoryIsMadeOnceAndTheClerkToldWhere)
{
    QTemporaryDir tmp;
    const QString poprzedni = QDir::currentPath();
    const QString katalog = tmp.filePath("biuro/dane");
    const QStringList argumenty = {"Velkora", "--data-dir", katalog};
    {
        KomunikatySkrypt komunikaty;
        core::PojedynczaInstancja instancja(QStringLiteral("Velkora test startu"));
        ASSERT_TRUE(ui::rozpocznijProgram({"Velkora"}, instancja, argumenty));
        EXPECT_TRUE(QFileInfo(katalog + "/Bazy").isDir());
        EXPECT_EQ(QDir::currentPath(), katalog);
        EXPECT_EQ(core::ustawienia()->value("Path").toString(), katalog + '/');
        // This test binary has no shared data beside it: what is missing is said after where.
        ASSERT_EQ(komunikaty.wszystkie().size(), 2) << komunikaty.teksty().join('\n').toStdString();
        EXPECT_EQ(komunikaty.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Informacja);
        EXPECT_EQ(komunikaty.teksty()[0], core::komunikatNowegoKatalogu(katalog + '/'));
        EXPECT_EQ(komunikaty.wszystkie()[1].rodzaj, Komunikat::Rodzaj::Ostrzezenie);
        EXPECT_TRUE(komunikaty.teksty()[1].contains(core::katalogDanychWspolnych()));
    }
    {
        KomunikatySkrypt komunikaty;
        core::PojedynczaInstancja instancja(QStringLiteral("Velkora test startu"));
        ASSERT_TRUE(ui::rozpocznijProgram({"Velkora"}, instancja, argumenty));
        EXPECT_TRUE(komunikaty.wszystkie().isEmpty())
            << komunikaty.teksty().join('\n').toStdString();
    }
    QDir::setCurrent(poprzedni);
}

} // namespace
