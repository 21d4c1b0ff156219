// Starting the sibling programs: which message, or which program with which arguments.
#include "mainwindow/ProgramySiostrzane.h"

#include "KatalogTestowy.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace velkora;
using R = Uruchomienie::Rodzaj;

namespace {

// ASSERT_TRUE returns only from this void helper, so a failed open does not by itself stop the
// calling test.
void utworzPlik(const QString& sciezka)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A list line with the record number in characters 141–148.
QString liniaListy(qint64 id)
{
    // 140 padding characters, then the number zero-padded to 8; for example, 15 becomes 00000015
    // in characters 141–148.
    return QString("Firma Kowalski Jan").leftJustified(140, ' ') +
           QString::number(id).rightJustified(8, '0');
}

// One sibling program: the base name of its executable and the message shown while that file is
// absent.
struct Przypadek {
    Siostra siostra;
    const char* plik;
    const char* brakPliku;
};

class Siostry : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Siostry, MessagesAndStart)
{
    const Przypadek& p = GetParam();
    KatalogTestowy katalog;

    // The second argument says whether the program is already running; the folder starts empty, so
    // only the missing-file message applies.
    Uruchomienie u = zaplanujUruchomienie(p.siostra, false, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Informacja);
    EXPECT_EQ(u.tekst, QString::fromUtf8(p.brakPliku));
    EXPECT_FALSE(siostraZainstalowana(p.siostra, katalog.katalog()));

    // Already running is told before a missing file.
    u = zaplanujUruchomienie(p.siostra, true, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Ostrzezenie);
    EXPECT_EQ(u.tekst, QString::fromUtf8("Program jest już uruchomiony. W celu przełączenia się - "
                                         "użyj kombinacji klawiszy <ALT+TAB>"));

    // An empty file with the platform's executable name counts as installed; the plan then runs it
    // from the data folder with no arguments.
    utworzPlik(katalog.sciezka(nazwaPlikuWykonywalnego(p.plik)));
    EXPECT_TRUE(siostraZainstalowana(p.siostra, katalog.katalog()));
    u = zaplanujUruchomienie(p.siostra, false, katalog.katalog());
    EXPECT_EQ(u.rodzaj, R::Uruchom);
    EXPECT_EQ(u.program, katalog.sciezka(nazwaPlikuWykonywalnego(p.plik)));
    EXPECT_EQ(u.katalogRoboczy, katalog.katalog());
    EXPECT_TRUE(u.argumenty.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, Siostry,
    ::testing::Values(
        Przypadek{Siostra::Vederov, "Vivurid", "Brak plików Vederovu korespondencji."},
        Przypadek{Siostra::Lamivet, "Lamivet", "Brak plików programu Lamivet."},
        Przypadek{Siostra::Kody, "Zuzo", "Brak plików Książki kodowej."},
        Przypadek{Siostra::Przeglad, "preview", "Brak pliku aplikacji Przeglądu Grup."}));

TEST(Lamivet, GroupIndexAndRecordNumber)
{
    // The group index passes through as given, negative values included, and the record number
    // loses its leading zeros; an empty or shorter line gives no arguments.
    EXPECT_EQ(argumentyLamivet(2, liniaListy(15)), (QStringList{"2", "15"}));
    EXPECT_EQ(argumentyLamivet(0, liniaListy(12345678)), (QStringList{"0", "12345678"}));
    EXPECT_EQ(argumentyLamivet(-1, liniaListy(7)), (QStringList{"-1", "7"}));
    EXPECT_EQ(argumentyLamivet(2, QString()), std::nullopt);
    EXPECT_EQ(argumentyLamivet(2, QString("krótka linia")), std::nullopt);
}

TEST(Lamivet, EmptyListStartsNothing)
{
    KatalogTestowy katalog;
    utworzPlik(katalog.sciezka(nazwaPlikuWykonywalnego("Lamivet")));
    // When no argument list could be made from the list line, the plan is an information message
    // rather than a start, even with the program present.
    const Uruchomienie u = zaplanujUruchomienie(Siostra::Lamivet, false, katalog.katalog(),
                                                argumentyLamivet(0, QString()));
    EXPECT_EQ(u.rodzaj, R::Informacja);
    EXPECT_EQ(u.tekst, kPustaLista);
}

} // namespace
