// The register entry of a printed form: its question, the two options, missing numbers, a
// failed write and the REWERS rule on the notes.
#include "register/DodajDoVederovu.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "baza/Rejestr.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>

using core::Odpowiedz;
using rejestr::DodajDoVederovu;
using rejestr::OpcjeRejestru;

namespace {

// A fixed moment, so that a written entry can be compared field by field.
const QDateTime kChwila(QDate(2024, 3, 5), QTime(14, 30, 0));

// Members are built in declaration order: the data directory is made current first, then the
// message script is installed, then the connection is opened with only the Vederov table. wpisy()
// returns -1 when the count query fails, so a failure never looks like 0.
class Rejestr : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Vederov})); }
    int wpisy()
    {
        QSqlQuery q(polaczenie.db());
        return q.exec("SELECT COUNT(*) FROM vederov") && q.next() ? q.value(0).toInt() : -1;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    baza::Polaczenie polaczenie{"rejestr"};
};

struct PrzypadekOpcji {
    const char* nazwa;
    OpcjeRejestru opcje;
    std::optional<Odpowiedz> odpowiedz; // to the question, when it is asked
    bool zapisany;
};

TEST_F(Rejestr, OptionsAndTheQuestionDecideTheEntry)
{
    // As the rows show, the first option writes without asking, the second asks, and with both on
    // the answer No still declines.
    const PrzypadekOpcji przypadki[] = {
        {"both off: nothing, no question", {false, false}, std::nullopt, false},
        {"automatic: written without asking", {true, false}, std::nullopt, true},
        {"confirmation, Yes", {false, true}, Odpowiedz::Tak, true},
        {"confirmation, No", {false, true}, Odpowiedz::Nie, false},
        {"both on, No still declines", {true, true}, Odpowiedz::Nie, false},
    };
    for (const PrzypadekOpcji& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int przed = wpisy();
        // An answer is queued only where a question is expected. An unexpected question then fails
        // at once, and an unused answer fails in KomunikatySkrypt's destructor.
        komunikaty.wyczysc();
        if (p.odpowiedz)
            komunikaty.odpowiedz(*p.odpowiedz);
        // 7 is the addressee number and 3 the sender number, in the order the entry stores them
        // (see EntryHoldsWhatItWasGiven).
        const auto id = DodajDoVederovu({polaczenie.db(), p.opcje, false}, 7, 3, "Przekaz pocztowy",
                                        "=12,50", "Faktura 7", kChwila);
        EXPECT_EQ(id.has_value(), p.zapisany);
        EXPECT_EQ(wpisy(), przed + (p.zapisany ? 1 : 0));
        EXPECT_EQ(komunikaty.teksty(),
                  p.odpowiedz ? QStringList{rejestr::kPytanieORejestr} : QStringList{});
    }
}

TEST_F(Rejestr, EntryHoldsWhatItWasGiven)
{
    const auto id = DodajDoVederovu({polaczenie.db(), {true, false}, false}, 7, 3,
                                    "Przekaz pocztowy", "=12,50", "Faktura 7", kChwila);
    ASSERT_TRUE(id);
    const auto w = baza::wczytajWpis(polaczenie.db(), *id);
    ASSERT_TRUE(w);
    EXPECT_EQ(*w,
              (baza::WpisRejestru{*id, 7, 3, kChwila, "Przekaz pocztowy", "=12,50", "Faktura 7"}));
}

TEST_F(Rejestr, MissingNumberIsToldAndNothingWritten)
{
    // A 0 in either position counts as a missing number; both cases must show exactly
    // kNieZapisano.
    for (auto [adresat, nadawca] : {std::pair{0, 3}, std::pair{7, 0}}) {
        komunikaty.wyczysc();
        EXPECT_FALSE(DodajDoVederovu({polaczenie.db(), {true, false}, false}, adresat, nadawca,
                                     "Koperta", "", "", kChwila));
        EXPECT_EQ(komunikaty.teksty(), QStringList{rejestr::kNieZapisano});
    }
    EXPECT_EQ(wpisy(), 0);
}

TEST_F(Rejestr, FailedWriteIsToldAfterTheEngineError)
{
    // With the table gone, the insert fails inside the database engine.
    QSqlQuery(polaczenie.db()).exec("DROP TABLE vederov");
    EXPECT_FALSE(
        DodajDoVederovu({polaczenie.db(), {true, false}, false}, 7, 3, "Koperta", "", "", kChwila));
    // Two messages in order: the engine error as Blad, then kNieZapisano.
    ASSERT_EQ(komunikaty.wszystkie().size(), 2);
    EXPECT_EQ(komunikaty.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_EQ(komunikaty.wszystkie()[1].tekst, rejestr::kNieZapisano);
}

TEST(UwagiWpisu, RewersPrefixRule)
{
    // A leading "REWERS: " (8 characters with the space) is removed. Then "REWERS " is added when
    // rewers is true: "REWERS: Faktura 7" with true gives "REWERS Faktura 7". An empty note with
    // true gives "REWERS " with a trailing space.
    const struct {
        const char* uwagi;
        bool rewers;
        const char* wynik;
    } przypadki[] = {
        {"Faktura 7", false, "Faktura 7"},
        {"Faktura 7", true, "REWERS Faktura 7"},
        {"REWERS: Faktura 7", true, "REWERS Faktura 7"},
        {"REWERS: Faktura 7", false, "Faktura 7"},
        {"REWERS:Faktura", false, "REWERS:Faktura"}, // only the 8 characters with the space
        {"", true, "REWERS "},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(rejestr::uwagiWpisu(p.uwagi, p.rewers), p.wynik) << p.uwagi << " " << p.rewers;
}

} // namespace
