// Config/vederov.vek and the hint settings read from admin.vek.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "KonfiguracjaVivurid.h"
#include "core/PlikTekstowy.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vivurid;

namespace {

// Each switch set is written and read back, then raw lines are written straight to the file to pin
// down how the reader parses them.
TEST(Konfiguracja, SwitchesRoundTripAndReadLikeTheProgram)
{
    KatalogTestowy katalog;
    // The test directory is fresh, so no switch file exists yet, and reading gives a
    // default-constructed Przelaczniki.
    EXPECT_EQ(wczytajPrzelaczniki(), Przelaczniki{});
    for (const Przelaczniki& p :
         {Przelaczniki{true, false, true, false}, Przelaczniki{false, true, false, true}}) {
        ASSERT_TRUE(zapiszPrzelaczniki(p));
        EXPECT_EQ(wczytajPrzelaczniki(), p);
    }
    const QString plik = katalog.sciezka("Config/vederov.vek");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the last set written in the loop, {false, true, false, true}: one digit per
    // line, each line ending in CR LF.
    EXPECT_EQ(f.readAll(), "0\r\n1\r\n0\r\n1\r\n");
    f.close();
    struct Przypadek {
        QStringList linie;
        Przelaczniki oczekiwane;
    };
    // In the second case, "1 " reads as true, while "tak" and "2" read as false. The missing
    // fourth line is false, and an empty file gives the defaults.
    for (const Przypadek& p :
         {Przypadek{{"1", "0", "1", "0"}, {true, false, true, false}},
          Przypadek{{"tak", "1 ", "2"}, {false, true, false, false}}, Przypadek{{}, {}}}) {
        ASSERT_TRUE(core::zapiszLinie(plik, p.linie));
        EXPECT_EQ(wczytajPrzelaczniki(), p.oczekiwane) << p.linie.join(',').toStdString();
    }
}

TEST(Konfiguracja, HintsFromAdminVek)
{
    KatalogTestowy katalog;
    // Without admin.vek, hints are on and the timeout is 2.
    EXPECT_EQ(wczytajPodpowiedzi(), (UstawieniaPodpowiedzi{true, 2})); // no file
    struct Przypadek {
        QStringList linie;
        UstawieniaPodpowiedzi oczekiwane;
    };
    // The third case expects hints off and the default timeout 2. There the header is lower-case,
    // the value is "tak" and the timeout is not a number.
    const Przypadek przypadki[] = {
        {{"[HINT]", "1", "[HINT TIMEOUT]", "5"}, {true, 5}},
        {{"[HINT]", "0", "[HINT TIMEOUT]", "0"}, {false, 0}},
        {{"[hint]", "tak", "[HINT TIMEOUT]", "x"}, {false, 2}},
    };
    for (const Przypadek& p : przypadki) {
        ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/admin.vek"), p.linie));
        EXPECT_EQ(wczytajPodpowiedzi(), p.oczekiwane) << p.linie.join(',').toStdString();
    }
}

} // namespace

#include "ui/ProgramySiostrzane.h"

namespace {

TEST(Siostry, VelkoraIsStartedFromTheDataDirectoryOrMissing)
{
    KatalogTestowy katalog;
    // With no Velkora file in the data directory, the plan is only an information message, not a
    // program to start.
    const auto brak = ui::zaplanujUruchomienie(ui::Siostra::Velkora, false, katalog.katalog());
    EXPECT_EQ(brak.rodzaj, ui::Uruchomienie::Rodzaj::Informacja);
    EXPECT_EQ(brak.tekst, QString::fromUtf8("Brak plików programu Velkora."));
    QFile plik(ui::sciezkaSiostry(ui::Siostra::Velkora, katalog.katalog()));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    EXPECT_EQ(ui::zaplanujUruchomienie(ui::Siostra::Velkora, false, katalog.katalog()).program,
              plik.fileName());
    EXPECT_EQ(ui::opisSiostry(ui::Siostra::Velkora).nazwaInstancji, "Velkora");
    // With the second argument true, the plan's text is kSiostraUruchomiona even though the file
    // now exists.
    EXPECT_EQ(ui::zaplanujUruchomienie(ui::Siostra::Velkora, true, katalog.katalog()).tekst,
              ui::kSiostraUruchomiona);
}

} // namespace
