/*
 * Checks the Polish account number rules in core/Nrb. A parameterised table feeds nrbPoprawny
 * forms with spaces, dashes or a PL prefix, which pass. It also feeds wrong check digits, a
 * changed or swapped digit, 25 or 27 digits, another country's prefix, a letter and an empty
 * string, which fail. A second test makes check digits for 24-digit accounts with
 * cyfryKontrolneNrb, formats the result with zapisNrb and feeds it back to nrbPoprawny.
 */
#include "core/Nrb.h"

#include <gtest/gtest.h>

namespace {

struct PrzypadekNrb {
    const char* rachunek;
    bool poprawny;
};

class NrbTest : public ::testing::TestWithParam<PrzypadekNrb> {};

TEST_P(NrbTest, CheckDigitsOfPL)
{
    EXPECT_EQ(core::nrbPoprawny(QString::fromUtf8(GetParam().rachunek)), GetParam().poprawny)
        << GetParam().rachunek;
}

INSTANTIATE_TEST_SUITE_P(
    Nrb, NrbTest,
    ::testing::Values(PrzypadekNrb{"61 1090 1014 0000 0712 1981 2874", true},
                      PrzypadekNrb{"61109010140000071219812874", true},
                      PrzypadekNrb{"PL61 1090 1014 0000 0712 1981 2874", true},
                      PrzypadekNrb{"PL61-1090-1014-0000-0712-1981-2874", true},
                      PrzypadekNrb{"27 1140 2004 0000 3002 0135 5387", true},
                      // 98 minus a remainder: 00 and 01 are never check digits
                      PrzypadekNrb{"00 1090 1014 0000 0712 1981 2874", false},
                      PrzypadekNrb{"04 0000 0000 0000 0000 0000 0000", true},
                      PrzypadekNrb{"62 1090 1014 0000 0712 1981 2874", false}, // check digit
                      PrzypadekNrb{"61 1090 1014 0000 0712 1981 2875", false}, // last digit
                      PrzypadekNrb{"61 1090 1014 0000 0721 1981 2874", false}, // two swapped
                      PrzypadekNrb{"61 1090 1014 0000 0712 1981 287", false},  // 25 digits
                      PrzypadekNrb{"61 1090 1014 0000 0712 1981 28744", false},
                      PrzypadekNrb{"DE61 1090 1014 0000 0712 1981 2874", false},
                      PrzypadekNrb{"61 1090 1014 0000 0712 1981 287O", false},
                      PrzypadekNrb{"", false}));

TEST(Nrb, CheckDigitsMadeForAnAccountAreAccepted)
{
    // cyfryKontrolneNrb takes exactly 24 digits and returns the two check digits; 23 digits or a
    // letter among them gives an empty string.
    EXPECT_EQ(core::cyfryKontrolneNrb("109010140000071219812874"), "61");
    EXPECT_EQ(core::cyfryKontrolneNrb("114020040000300201355387"), "27");
    EXPECT_EQ(core::cyfryKontrolneNrb("10901014000007121981287"), QString());
    EXPECT_EQ(core::cyfryKontrolneNrb("1090101400000712198128x4"), QString());

    const QString bban = "102010260000042270201111";
    const QString nrb = core::zapisNrb(core::cyfryKontrolneNrb(bban) + bban);
    // Two check digits plus six groups of four digits, each after a space, make 26 digits and 6
    // spaces, 32 characters in all.
    EXPECT_EQ(nrb.size(), 32);
    EXPECT_EQ(nrb.mid(2), " 1020 1026 0000 0422 7020 1111");
    EXPECT_TRUE(core::nrbPoprawny(nrb));
}

} // namespace
