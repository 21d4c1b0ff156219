// What the programs do at start on a data directory of the old format.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Pomocnicze.h"
#include "StareBazyPx.h"
#include "StartMigracji.h"

#include <gtest/gtest.h>

using core::Odpowiedz;

namespace {

const QString kPytanie =
    "Znaleziono bazy danych w starym formacie. Czy przenieść dane do nowego formatu?";

class StartMigracji : public ::testing::Test {
protected:
    // Each test starts from demo old tables of 10 addresses and 10 register rows; KomunikatySkrypt
    // records every message and replies with the answers queued before.
    void SetUp() override { ASSERT_TRUE(demo::zapiszStareBazyDemo(katalog.katalog(), 10, 10)); }
    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
};

} // namespace

TEST_F(StartMigracji, NoLeavesEverythingAndEndsTheProgram)
{
    const auto przed = stanFolderu(katalog.sciezka("Bazy"));
    // The answer to the first question; the second message explains the refusal, and nothing in
    // Bazy changes.
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(migracja::przejdzNaNowyFormat());
    ASSERT_EQ(komunikaty.teksty().size(), 2);
    EXPECT_EQ(komunikaty.teksty()[0], kPytanie);
    EXPECT_EQ(komunikaty.teksty()[1], "Program nie może pracować na bazach danych w starym "
                                      "formacie. Nic nie zostało zmienione.");
    EXPECT_EQ(stanFolderu(katalog.sciezka("Bazy")), przed);
}

TEST_F(StartMigracji, YesMigratesShowsTheSummaryAndTheNextStartDoesNotAsk)
{
    komunikaty.odpowiedz(Odpowiedz::Tak);
    qint64 krokow = 0;
    // The progress callback counts steps; at least eight are expected over the demo tables.
    EXPECT_TRUE(migracja::przejdzNaNowyFormat([&](baza::Tabela, qint64, qint64) { ++krokow; }));
    ASSERT_EQ(komunikaty.teksty().size(), 2);
    EXPECT_TRUE(komunikaty.teksty()[1].startsWith("Dane przeniesiono do nowego formatu."));
    EXPECT_TRUE(komunikaty.teksty()[1].contains("Tabela adresat: przeniesiono rekordów: 10."));
    EXPECT_GE(krokow, 8);
    EXPECT_EQ(wierszeTabeli(katalog.katalog(), baza::Tabela::Adresat).size(), 10);

    // On the next start nothing is asked and no message is shown, and the other programs no longer
    // refuse.
    komunikaty.wyczysc();
    EXPECT_TRUE(migracja::przejdzNaNowyFormat());
    EXPECT_FALSE(migracja::odmowaStaregoFormatu());
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}

TEST_F(StartMigracji, DamagedTableAsksAgainAndNoChangesNothing)
{
    ASSERT_TRUE(demo::zapetlLancuchBlokow(katalog.sciezka("Bazy/grupy.db")));
    const auto przed = stanFolderu(katalog.sciezka("Bazy"));
    komunikaty.odpowiedz(Odpowiedz::Tak);
    // Tak to the first question, then Nie when the damaged table is named, so three messages in
    // all and no change to Bazy.
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(migracja::przejdzNaNowyFormat());
    ASSERT_EQ(komunikaty.teksty().size(), 3);
    EXPECT_TRUE(komunikaty.teksty()[1].startsWith("Uszkodzone tabele: grupy."));
    EXPECT_EQ(stanFolderu(katalog.sciezka("Bazy")), przed);
}

TEST_F(StartMigracji, VivuridAndLamivetRefuseUntilVelkoraMigrated)
{
    // The other programs refuse outright on old files, with a single message and no question.
    EXPECT_TRUE(migracja::odmowaStaregoFormatu());
    ASSERT_EQ(komunikaty.teksty().size(), 1);
    EXPECT_EQ(komunikaty.teksty()[0],
              "Bazy danych są zapisane w starym formacie. Uruchom najpierw program Velkora, który "
              "przeniesie dane do nowego formatu, a potem ponownie ten program.");
    // A new data directory of our own format is no reason to refuse.
    KatalogTestowy nowy;
    // With a fresh test directory of the new format, the check neither refuses nor shows a
    // message.
    komunikaty.wyczysc();
    EXPECT_FALSE(migracja::odmowaStaregoFormatu());
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}
