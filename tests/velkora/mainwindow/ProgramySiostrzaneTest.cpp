// Starting the sibling programs: which message, or which program with which arguments.
#include "ui/ProgramySiostrzane.h"

#include "KatalogTestowy.h"
#include "core/KsiazkaKodowa.h"
#include "ui/KsiazkaKodowaQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;
using R = Uruchomienie::Rodzaj;

namespace {

void utworzPlik(const QString& sciezka)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A list line with the record number in characters 141–148.
QString liniaListy(qint64 id)
{
    return QString("Firma Kowalski Jan").leftJustified(140, ' ') +
           QString::number(id).rightJustified(8, '0');
}

struct Przypadek {
    Siostra siostra;
    QString plik; // as it lies in the data directory
    const char* brakPliku;
};

class Siostry : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Siostry, MessagesAndStart)
{
    const Przypadek& p = GetParam();
    KatalogTestowy katalog;

    ui::Uruchomienie u = ui::zaplanujUruchomienie(p.siostra, false, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Informacja);
    EXPECT_EQ(u.tekst, QString::fromUtf8(p.brakPliku));
    EXPECT_FALSE(ui::siostraZainstalowana(p.siostra, katalog.katalog()));

    // Already running is told before a missing file.
    u = ui::zaplanujUruchomienie(p.siostra, true, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Ostrzezenie);
    EXPECT_EQ(u.tekst, QString::fromUtf8("Program jest już uruchomiony. W celu przełączenia się - "
                                         "użyj kombinacji klawiszy <ALT+TAB>"));

    utworzPlik(katalog.sciezka(p.plik));
    EXPECT_TRUE(ui::siostraZainstalowana(p.siostra, katalog.katalog()));
    u = ui::zaplanujUruchomienie(p.siostra, false, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Uruchom);
    EXPECT_EQ(u.program, katalog.sciezka(p.plik));
    EXPECT_EQ(u.katalogRoboczy, katalog.katalog());
    // The suite's own programs work on the data directory of the one that starts them.
    EXPECT_EQ(u.argumenty, ui::programSuity(p.siostra)
                               ? QStringList({"--data-dir", katalog.katalog()})
                               : QStringList());
}

// An installed suite stands in /usr/bin, its data elsewhere: a sibling beside the running program
// is started, on the same data directory, before one a data directory may hold; the code book
// is the office's own and only ever in the data directory.
TEST(Siostry, OursBesideTheRunningProgramFirst)
{
    KatalogTestowy katalog;
    QTemporaryDir bin;
    const auto wBin = [&](const QString& plik) { return QDir(bin.path()).filePath(plik); };
    for (const QString& plik : {nazwaPlikuWykonywalnego("Vivurid"),
                                nazwaPlikuWykonywalnego("Lamivet"),
                                nazwaPlikuWykonywalnego("Velkora"), QString(kProgramKsiazkiKodowej)})
        utworzPlik(wBin(plik));
    utworzPlik(katalog.sciezka(nazwaPlikuWykonywalnego("Lamivet")));

    for (Siostra s : {Siostra::Vederov, Siostra::Lamivet, Siostra::Velkora}) {
        const Uruchomienie u = zaplanujUruchomienie(s, false, katalog.katalog(),
                                                    QStringList{"2", "15"}, bin.path());
        EXPECT_EQ(u.rodzaj, R::Uruchom);
        EXPECT_EQ(u.program, wBin(opisSiostry(s).plik));
        EXPECT_EQ(u.argumenty, (QStringList{"--data-dir", katalog.katalog(), "2", "15"}));
    }
    EXPECT_FALSE(siostraZainstalowana(Siostra::Kody, katalog.katalog(), bin.path()));
    // Not beside the program: the data directory's copy, as a portable folder has it.
    EXPECT_EQ(sciezkaSiostry(Siostra::Lamivet, katalog.katalog(), katalog.sciezka("brak")),
              katalog.sciezka(nazwaPlikuWykonywalnego("Lamivet")));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, Siostry,
    ::testing::Values(Przypadek{ui::Siostra::Vederov, ui::nazwaPlikuWykonywalnego("Vivurid"),
                                "Brak plików Vederovu korespondencji."},
                      Przypadek{ui::Siostra::Lamivet, ui::nazwaPlikuWykonywalnego("Lamivet"),
                                "Brak plików programu Lamivet."},
                      Przypadek{ui::Siostra::Kody, ui::kProgramKsiazkiKodowej,
                                "Brak plików Książki kodowej."},
                      Przypadek{ui::Siostra::Przeglad, ui::nazwaPlikuWykonywalnego("preview"),
                                "Brak pliku aplikacji Przeglądu Grup."}));

// The menu item and the record editor's button start one program, whose name is not that of the
// code book's folder: the folder alone never counts as the program.
TEST(KsiazkaKodowa, OneProgramNameForEveryLauncherAndNotTheFolder)
{
    KatalogTestowy katalog;
    const QString folder = core::katalogKsiazkiKodowej();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_NE(QFileInfo(ui::programKsiazkiKodowej()).fileName(), QFileInfo(folder).fileName());
    EXPECT_EQ(ui::sciezkaSiostry(Siostra::Kody, katalog.katalog()), ui::programKsiazkiKodowej());
    EXPECT_FALSE(ui::siostraZainstalowana(ui::Siostra::Kody, katalog.katalog()));

    utworzPlik(ui::programKsiazkiKodowej());
    EXPECT_TRUE(ui::siostraZainstalowana(ui::Siostra::Kody, katalog.katalog()));
}

TEST(Lamivet, GroupIndexAndRecordNumber)
{
    EXPECT_EQ(ui::argumentyLamivet(2, liniaListy(15)), (QStringList{"2", "15"}));
    EXPECT_EQ(ui::argumentyLamivet(0, liniaListy(12345678)), (QStringList{"0", "12345678"}));
    EXPECT_EQ(ui::argumentyLamivet(-1, liniaListy(7)), (QStringList{"-1", "7"}));
    EXPECT_EQ(ui::argumentyLamivet(2, QString()), std::nullopt);
    EXPECT_EQ(ui::argumentyLamivet(2, QString("krótka linia")), std::nullopt);
}

TEST(Lamivet, EmptyListStartsNothing)
{
    KatalogTestowy katalog;
    utworzPlik(katalog.sciezka(ui::nazwaPlikuWykonywalnego("Lamivet")));
    const Uruchomienie u = zaplanujUruchomienie(Siostra::Lamivet, false, katalog.katalog(),
                                                argumentyLamivet(0, QString()));
    EXPECT_EQ(u.rodzaj, R::Informacja);
    EXPECT_EQ(u.tekst, ui::kPustaLista);
}

} // namespace
