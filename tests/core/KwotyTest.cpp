/*
 * Tests the number-to-words conversion, the two amount lines of payment slips and two text
 * helpers. The first two tests walk tables of inputs and expected texts and print the failing
 * input with each mismatch.
 */
#include "core/Kwoty.h"
#include "core/Tekst.h"

#include <gtest/gtest.h>

namespace {

struct Slowa {
    qint64 n;
    const char* slowa;
};

TEST(Slownie, WordsForEveryRuleOfThePluralAndZero)
{
    // These cases cover each plural form of tysiąc and milion: one, two to four, five and up.
    // Teens such as 12 and 112 take the many-form, and 21 against 22 shows that only the last
    // digit counts. Zero is written with surrounding spaces, and 999999999 is the largest
    // nine-digit value.
    const Slowa przypadki[] = {
        {0, " zero "},
        {1, "jeden"},
        {12, "dwanaście"},
        {15, "piętnaście"},
        {21, "dwadzieścia jeden"},
        {110, "sto dziesięć"},
        {1000, "jeden tysiąc"},
        {1001, "jeden tysiąc jeden"},
        {2000, "dwa tysiące"},
        {5000, "pięć tysięcy"},
        {12000, "dwanaście tysięcy"},
        {21000, "dwadzieścia jeden tysięcy"},
        {22000, "dwadzieścia dwa tysiące"},
        {101000, "sto jeden tysięcy"},
        {112000, "sto dwanaście tysięcy"},
        {122000, "sto dwadzieścia dwa tysiące"},
        {1000000, "jeden milion"},
        {1000015, "jeden milion piętnaście"},
        {2000000, "dwa miliony"},
        {4004004, "cztery miliony cztery tysiące cztery"},
        {113000000, "sto trzynaście milionów"},
        {1234567, "jeden milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem"},
        {999999999, "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
                    "dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(core::slownie(p.n), QString::fromUtf8(p.slowa)) << p.n;
}

struct Kod {
    double kwota;
    const char* kody;
    const char* slowa;
};

TEST(Kwoty, DigitCodesAndWordsLineOfSlips)
{
    // In each code line every złoty digit is shown between asterisks, then ZŁ, then always two
    // grosz digits and GR. For example, 12.5 gives PIE ZER. The words line gives the złoty in
    // words and the grosze as a fraction of 100.
    const Kod przypadki[] = {
        {123.45, "*JED*DWA*TRZ*ZŁ*CZT*PIE*GR*", "sto dwadzieścia trzy, 45/100"},
        {1000.10, "*JED*ZER*ZER*ZER*ZŁ*JED*ZER*GR*", "jeden tysiąc, 10/100"},
        {0.05, "*ZER*ZŁ*ZER*PIE*GR*", " zero , 05/100"},
        {12.5, "*JED*DWA*ZŁ*PIE*ZER*GR*", "dwanaście, 50/100"},
        {0.50, "*ZER*ZŁ*PIE*ZER*GR*", " zero , 50/100"},
        // grosze are rounded on their own, after the złoty were truncated
        {0.999, "*ZER*ZŁ*ZER*ZER*GR*", " zero , 00/100"},
        {831, "*OSI*TRZ*JED*ZŁ*ZER*ZER*GR*", "osiemset trzydzieści jeden, 00/100"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(core::KwotaKodami(p.kwota), QString::fromUtf8(p.kody)) << p.kwota;
        EXPECT_EQ(core::KwotaSlownie(p.kwota), QString::fromUtf8(p.slowa)) << p.kwota;
    }
}

TEST(Tekst, UsunZnakiAndObetnijSpacje)
{
    // The second argument is a set of characters, and each one is removed wherever it occurs. An
    // empty set leaves the text unchanged.
    EXPECT_EQ(core::UsunZnaki("123-456 78/90_1*", " -/_*"), "1234567890" "1");
    EXPECT_EQ(core::UsunZnaki("00-950", "-"), "00950");
    EXPECT_EQ(core::UsunZnaki("abc", ""), "abc");
    EXPECT_EQ(core::UsunZnaki("", "-"), "");
    EXPECT_EQ(core::ObetnijSpacje("  Łódź  "), QString::fromUtf8("Łódź"));
    EXPECT_EQ(core::ObetnijSpacje("    "), "");
    // Only spaces are trimmed. A tab at either end stops the trimming, so this text comes back
    // whole.
    EXPECT_EQ(core::ObetnijSpacje("\t a \t"), "\t a \t");
}

} // namespace
