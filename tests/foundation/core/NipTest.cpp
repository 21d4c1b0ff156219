#include "core/Nip.h"

#include <gtest/gtest.h>

namespace {

struct PrzypadekNip {
    const char* nip;
    bool poprawny;
};

class NipTest : public ::testing::TestWithParam<PrzypadekNip> {};

TEST_P(NipTest, ChecksumAfterRemovingSeparators)
{
    EXPECT_EQ(core::NipPoprawny(QString::fromUtf8(GetParam().nip)), GetParam().poprawny)
        << GetParam().nip;
}

INSTANTIATE_TEST_SUITE_P(
    Nip, NipTest,
    ::testing::Values(PrzypadekNip{"5260001246", true},
                      PrzypadekNip{"526-000-12-46", true}, // three, three, two, two
                      PrzypadekNip{"526 000 12 46", true}, PrzypadekNip{"526/000_12*46", true},
                      PrzypadekNip{"526-00-01-246", true}, // grouping does not matter
                      PrzypadekNip{"", true}, PrzypadekNip{" - / ", true},
                      PrzypadekNip{"5260001247", false},
                      // weighted sum modulo 11 is 10: no tenth digit can match
                      PrzypadekNip{"1234567890", false}, PrzypadekNip{"1234567891", false},
                      PrzypadekNip{"526000124", false}, PrzypadekNip{"52600012460", false},
                      // ten characters, not all digits: refused like a wrong checksum
                      PrzypadekNip{"52600O1246", false}, PrzypadekNip{"PL52600012", false}));

} // namespace
