/*
 * Tests the postal-code look-ups against a small book that the demo writer puts into the directory
 * katalogKsiazkiKodowej returns. A code with or without its hyphen gives the town and an ascending
 * list of streets. Other shapes, codes without rows, rows whose town is missing from the
 * dictionary, and a book that lacks either file give nothing. SetUp writes the book anew, so each
 * test starts from the same four rows.
 */
#include "core/KsiazkaKodowa.h"

#include "KatalogTestowy.h"
#include "KsiazkaKodowaPx.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class KsiazkaKodowa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The book directory is read before the rows are written, and the first test checks that
        // it equals dane.sciezka("Zuzo").
        katalog = core::katalogKsiazkiKodowej();
        QString blad;
        // Rows out of order and a Polish letter, so the sort is visible.
        ASSERT_TRUE(demo::zapiszKsiazkeKodowa(katalog,
                                              {{"00950", u("Warszawa"), u("ul. Świętokrzyska 31")},
                                               {"00950", u("Warszawa"), u("al. Jerozolimskie 1")},
                                               {"00950", u("Warszawa"), u("ul. Marszałkowska 9")},
                                               {"90113", u("Łódź"), u("ul. Piotrkowska 100")}},
                                              &blad))
            << qPrintable(blad);
    }

    KatalogTestowy dane;
    QString katalog;
};

TEST_F(KsiazkaKodowa, CodeWithOrWithoutHyphenFindsTheTownInWindows1250)
{
    EXPECT_EQ(katalog, dane.sciezka("Zuzo"));
    EXPECT_EQ(core::MiastoDlaKodu(katalog, "90-113"), u("Łódź"));
    EXPECT_EQ(core::MiastoDlaKodu(katalog, "90113"), u("Łódź"));
    EXPECT_EQ(core::UliceDlaKodu(katalog, "90-113"), core::UliceDlaKodu(katalog, "90113"));
}

TEST_F(KsiazkaKodowa, SeveralStreetsComeSortedAscending)
{
    EXPECT_EQ(core::UliceDlaKodu(katalog, "00-950"),
              QStringList(
                  {u("al. Jerozolimskie 1"), u("ul. Marszałkowska 9"), u("ul. Świętokrzyska 31")}));
}

TEST_F(KsiazkaKodowa, CodesThatAreNotLookedUpOrHaveNoRowsGiveNothing)
{
    // Codes with the wrong digit count, a space in place of the hyphen, or no text at all give
    // nothing; "12-345" has the right shape but no rows.
    for (const char* kod : {"12-345", "009500", "0095", "", "00-9500", "00 950"}) {
        EXPECT_EQ(core::MiastoDlaKodu(katalog, kod), QString()) << kod;
        EXPECT_TRUE(core::UliceDlaKodu(katalog, kod).isEmpty()) << kod;
    }
}

TEST_F(KsiazkaKodowa, RowWithoutTownInTheDictionaryIsLeftOutByTheJoin)
{
    // code.db is rewritten with two rows for 11111. The one with "77" in M_ID_SL_6 has no town, so
    // the join drops its street, while the row with "1" joins to the town Warszawa.
    ASSERT_TRUE(demo::zapiszTabeleParadox(
        QDir(katalog).filePath("code.db"), {{"M_KOD", 5}, {"M_ADRES", 80}, {"M_ID_SL_6", 0}},
        {{"11111", "ul. Bez Miasta", "77"}, {"11111", "ul. Z Miastem", "1"}}));
    EXPECT_EQ(core::UliceDlaKodu(katalog, "11-111"), QStringList{"ul. Z Miastem"});
    EXPECT_EQ(core::MiastoDlaKodu(katalog, "11-111"), u("Warszawa"));
}

TEST_F(KsiazkaKodowa, EitherFileMissingGivesNothingAndIsNamed)
{
    EXPECT_EQ(core::brakujacyPlikKsiazki(katalog), QString());
    for (const char* plik : {"code.db", "codeslow.db"}) {
        // SetUp runs again so that each pass removes one file from a complete book, not from the
        // book the previous pass left.
        SetUp();
        const QString s = QDir(katalog).filePath(plik);
        ASSERT_TRUE(QFile::remove(s));
        // The missing file is reported by its full path within the book directory.
        EXPECT_EQ(core::brakujacyPlikKsiazki(katalog), s);
        EXPECT_EQ(core::MiastoDlaKodu(katalog, "00-950"), QString()) << plik;
        EXPECT_TRUE(core::UliceDlaKodu(katalog, "00-950").isEmpty()) << plik;
    }
}

TEST(KsiazkaKodowaCsv, DemoBookCoversTheDemoTowns)
{
    QString blad;
    const QList<demo::WpisKodu> wpisy =
        demo::wczytajCsvKodow(QStringLiteral(ZRODLA "/data/kody_demo.csv"), &blad);
    ASSERT_TRUE(blad.isEmpty()) << qPrintable(blad);
    KatalogTestowy dane;
    ASSERT_TRUE(demo::zapiszKsiazkeKodowa(core::katalogKsiazkiKodowej(), wpisy, &blad));
    EXPECT_EQ(core::MiastoDlaKodu(core::katalogKsiazkiKodowej(), "87-100"), u("Toruń"));
    // The demo CSV gives 87-100 exactly two streets.
    EXPECT_EQ(core::UliceDlaKodu(core::katalogKsiazkiKodowej(), "87-100").size(), 2);
}

} // namespace
