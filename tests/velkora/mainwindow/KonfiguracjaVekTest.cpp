// config.vek: writing, reading back and the section walk.
#include "mainwindow/KonfiguracjaVek.h"

#include "KatalogTestowy.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velkora;
using S = SekcjaKonfiguracji;

namespace {

// The four numbers map in order to NADAWCA, GRUPA, ADRESAT and DRUK. Each section is written as a
// header line followed by a value line, both ended with CRLF. Reading the file back gives the same
// four steps in the same order.
TEST(KonfiguracjaVek, RoundTripWritesEightLines)
{
    KatalogTestowy katalog;
    QDir(katalog.sciezka("Config")).removeRecursively(); // SaveConfig creates it
    ASSERT_TRUE(zapiszKonfiguracje({5, 2, 17, 9}));

    QFile plik(katalog.sciezka("Config/config.vek"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(),
              QByteArray("[NADAWCA]\r\n5\r\n[GRUPA]\r\n2\r\n[ADRESAT]\r\n17\r\n[DRUK]\r\n9\r\n"));
    EXPECT_EQ(
        wczytajKonfiguracje(katalog.sciezka("Config/config.vek")),
        (QList<KrokKonfiguracji>{{S::Nadawca, 5}, {S::Grupa, 2}, {S::Adresat, 17}, {S::Druk, 9}}));
}

// A file that does not exist gives an empty step list, not an error, so nothing is restored at
// start.
TEST(KonfiguracjaVek, MissingFileRestoresNothing)
{
    KatalogTestowy katalog;
    EXPECT_TRUE(wczytajKonfiguracje(katalog.sciezka("Config/config.vek")).isEmpty());
}

// The description is shown only when a case fails.
struct Przypadek {
    const char* opis;
    QStringList linie;
    QList<KrokKonfiguracji> kroki;
};

class Przejscie : public ::testing::TestWithParam<Przypadek> {};

// krokiKonfiguracji works on lines already split, so these cases need no file on disk.
TEST_P(Przejscie, WalksSections)
{
    EXPECT_EQ(krokiKonfiguracji(GetParam().linie), GetParam().kroki) << GetParam().opis;
}

// The cases show that section names are matched without regard to case, and a value that is not a
// whole number reads as 0. A walk that runs out of lines gives its section 0, and once [DRUK] is
// read the walk stops.
INSTANTIATE_TEST_SUITE_P(
    Pliki, Przejscie,
    ::testing::Values(
        Przypadek{"section names in any case",
                  {"[nadawca]", "1", "[Grupa]", "2", "[adresat]", "3", "[druk]", "4"},
                  {{S::Nadawca, 1}, {S::Grupa, 2}, {S::Adresat, 3}, {S::Druk, 4}}},
        Przypadek{"values that are not numbers read as 0",
                  {"[NADAWCA]", "abc", "[GRUPA]", "", "[ADRESAT]", "12x", "[DRUK]", "-"},
                  {{S::Nadawca, 0}, {S::Grupa, 0}, {S::Adresat, 0}, {S::Druk, 0}}},
        // Sections are found by position in the round: without the first two nothing matches.
        Przypadek{"leading sections left out", {"[ADRESAT]", "7", "[DRUK]", "3"}, {}},
        Przypadek{
            "nothing after [DRUK] is read",
            {"[NADAWCA]", "1", "[GRUPA]", "2", "[ADRESAT]", "3", "[DRUK]", "4", "[NADAWCA]", "9"},
            {{S::Nadawca, 1}, {S::Grupa, 2}, {S::Adresat, 3}, {S::Druk, 4}}},
        Przypadek{"file ends inside a round",
                  {"[NADAWCA]", "6", "[GRUPA]"},
                  {{S::Nadawca, 6}, {S::Grupa, 0}}},
        Przypadek{"a stray first line shifts the rounds",
                  {"", "[NADAWCA]", "4", "[GRUPA]", "2", "[ADRESAT]", "7", "[DRUK]", "1"},
                  {{S::Druk, 1}}}));

// znajdzDruk gives the row of the ID and whether it was found. For an unknown ID the row is the
// last index, 3 for four forms, and for an empty list it is -1. In both of those cases the flag is
// false.
TEST(ZnajdzDruk, VanishedFormLeavesListOnLastRow)
{
    const QList<qint64> drukow = {3, 1, 12, 7};
    EXPECT_EQ(znajdzDruk(drukow, 12), (WierszDruku{2, true}));
    EXPECT_EQ(znajdzDruk(drukow, 99), (WierszDruku{3, false}));
    EXPECT_EQ(znajdzDruk({}, 5), (WierszDruku{-1, false}));
}

} // namespace
