// advanced.vek: the exact file, its rounds of seven lines, width and colour values.
#include "printing/OpcjeZaawansowane.h"

#include "KatalogTestowy.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velkora;

namespace {

// Fields in order: width index, colour number, contract text.
TEST(OpcjeZaawansowane, SavesNonEmptyContractLinesAmongTheFirstFive)
{
    KatalogTestowy katalog;
    QDir(katalog.sciezka("Config")).removeRecursively();
    // Of the six contract lines only the first five are considered. The empty one is skipped, the
    // single-space line is kept, and "6. linia" is dropped.
    const OpcjeZaawansowane o{
        99, 0x0000ff,
        QString::fromUtf8("Umowa nr 12/2024\n\nz Pocztą Polską S.A.\n \nw Łodzi\n6. linia")};
    ASSERT_TRUE(zapiszOpcjeZaawansowane(o));

    QFile plik(katalog.sciezka("Config/advanced.vek"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), QByteArray("99\r\n255\r\nUmowa nr 12/2024\r\nz Poczt\xb9 Polsk\xb9 "
                                         "S.A.\r\n \r\nw \xa3odzi\r\n"));
    const OpcjeZaawansowane wczytane = wczytajOpcjeZaawansowane();
    EXPECT_EQ(wczytane.szerokosc, 99);
    // Width index 99 gives 401 + 99 = 500.
    EXPECT_EQ(szerokoscDruku(wczytane.szerokosc), 500);
    EXPECT_EQ(wczytane.kolor, 255);
    EXPECT_EQ(wczytane.umowa,
              QString::fromUtf8("Umowa nr 12/2024\nz Pocztą Polską S.A.\n \nw Łodzi"));
}

TEST(OpcjeZaawansowane, MissingFileGivesDefaults)
{
    KatalogTestowy katalog;
    const OpcjeZaawansowane o = wczytajOpcjeZaawansowane();
    EXPECT_EQ(o, OpcjeZaawansowane{});
    // The default index gives 460, which is 401 + 59.
    EXPECT_EQ(szerokoscDruku(o.szerokosc), 460);
    EXPECT_EQ(o.kolor, 0);
    EXPECT_TRUE(o.umowa.isEmpty());
}

struct Przypadek {
    const char* opis;
    QStringList linie;
    OpcjeZaawansowane wynik;
};

class CzytanieAdvanced : public ::testing::TestWithParam<Przypadek> {};

TEST_P(CzytanieAdvanced, ReadsRoundsOfSevenLines)
{
    // advanced.vek is read in rounds of seven lines: width, colour and five contract lines.
    EXPECT_EQ(opcjeZaawansowaneZLinii(GetParam().linie), GetParam().wynik) << GetParam().opis;
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, CzytanieAdvanced,
    ::testing::Values(
        Przypadek{"empty file", {}, {}}, Przypadek{"only the width", {"3"}, {3, 0, ""}},
        Przypadek{"values that are no numbers keep the defaults",
                  {"szeroko", "", "a"},
                  {kDomyslnaSzerokosc, 0, "a"}},
        Przypadek{
            "lines missing at the end read as empty", {"0", "65280", "", "b"}, {0, 65280, "b"}},
        // The file is read to its end: a second round sets the values again and appends.
        Przypadek{"a second round", {"1", "2", "a", "", "", "", "", "7", "x", "c"}, {7, 2, "a\nc"}},
        Przypadek{"an index outside the list is kept for the window to refuse",
                  {"150", "-1"},
                  {150, -1, ""}}));

TEST(OpcjeZaawansowane, ColourHasRedInTheLowByte)
{
    // Red sits in the low byte and blue in the high byte.
    EXPECT_EQ(kolorZLiczby(0x0000ff), QColor(255, 0, 0));
    EXPECT_EQ(kolorZLiczby(0xff0000), QColor(0, 0, 255));
    // The colour 0x12, 0x34, 0x56 packs back with red lowest: 0x563412.
    EXPECT_EQ(liczbaZKoloru(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(OpcjeZaawansowane, WidthListRunsFrom401To500)
{
    const QStringList pozycje = pozycjeSzerokosci();
    // 100 entries, from 401 to 500.
    ASSERT_EQ(pozycje.size(), 100);
    EXPECT_EQ(pozycje.first(), "401");
    EXPECT_EQ(pozycje[kDomyslnaSzerokosc], "460");
    EXPECT_EQ(pozycje.last(), "500");
}

} // namespace
