/*
 * Tests the Polish money texts on bank slips. slownie spells whole numbers with every plural form.
 * KwotaKodami and KwotaSlownie give the digit codes and the words line, with grosze rounded on
 * their own after the złoty are truncated. Amounts outside 0 to 999 999 999,99 after rounding,
 * together with NaN and the infinities, give empty texts and zero grosze. Typed amounts are
 * checked by kwotaBlankietu and parsujKwote, and the Tekst helpers strip characters and spaces.
 */
#include "core/Kwoty.h"
#include "core/Tekst.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Slowa {
    qint64 n;
    const char* slowa;
};

TEST(Slownie, WordsForEveryRuleOfThePluralAndZero)
{
    // The cases cover each form: 1 takes tysiąc, 2–4 take tysiące, and 5 and up take tysięcy.
    // Teens end in tysięcy even when their last digit is 2 (12000, 112000), unlike 22000 and
    // 122000. Zero is the only word with spaces on both sides.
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
    // Each złoty digit becomes a code between asterisks, then ZŁ, then two grosze digits, then GR:
    // 123.45 gives JED DWA TRZ ZŁ CZT PIE GR. In the words line the grosze are written as NN/100.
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

// Amounts the words cannot say give empty texts instead of reading past the word tables; the
// sanitizer build runs this table too.
TEST(Kwoty, OutsideTheRangeEveryConversionIsEmpty)
{
    using L = std::numeric_limits<double>;
    // The list holds values below zero or rounding below zero, values at or above one billion
    // after rounding (999999999.996 becomes 1 000 000 000,00), values beyond qint64, the
    // infinities and NaN.
    const double pozaZakresem[] = {-5,
                                   -0.01,
                                   -0.006, // rounds to -0,01
                                   999999999.996,
                                   1e9,
                                   999999999999.99,
                                   9.3e18, // past qint64
                                   -9.3e18,
                                   1e300,
                                   -1e300,
                                   L::max(),
                                   L::lowest(),
                                   L::infinity(),
                                   -L::infinity(),
                                   L::quiet_NaN()};
    for (double kwota : pozaZakresem) {
        EXPECT_FALSE(core::kwotaWZakresie(kwota)) << kwota;
        EXPECT_EQ(core::KwotaKodami(kwota), QString()) << kwota;
        EXPECT_EQ(core::KwotaSlownie(kwota), QString()) << kwota;
        // Outside the range groszeKwoty gives 0 rather than a part of a value that cannot be said.
        EXPECT_EQ(core::groszeKwoty(kwota), 0) << kwota;
    }
    // slownie takes only 0 to 999 999 999: negatives and billions give an empty text.
    for (qint64 n : {qint64(-1), qint64(-5), qint64(1000000000), qint64(999999999999),
                     std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()})
        EXPECT_EQ(core::slownie(n), QString()) << n;
}

TEST(Kwoty, EdgesInsideTheRangeKeepTheirWords)
{
    // The upper edge holds after rounding, 999999999.994 rounds down to ,99, and tiny positive or
    // negative values read as zero.
    const Kod przypadki[] = {
        {999999999.99, "*DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*ZŁ*DZI*DZI*GR*",
         "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
         "dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć, 99/100"},
        // rounds to 999 999 999,99, still sayable
        {999999999.994, "*DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*ZŁ*DZI*DZI*GR*",
         "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
         "dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć, 99/100"},
        {0, "*ZER*ZŁ*ZER*ZER*GR*", " zero , 00/100"},
        // below half a grosz a minus sign is only rounding: zero, no sign
        {-0.004, "*ZER*ZŁ*ZER*ZER*GR*", " zero , 00/100"},
        {std::numeric_limits<double>::denorm_min(), "*ZER*ZŁ*ZER*ZER*GR*", " zero , 00/100"},
    };
    for (const auto& p : przypadki) {
        EXPECT_TRUE(core::kwotaWZakresie(p.kwota)) << p.kwota;
        EXPECT_EQ(core::KwotaKodami(p.kwota), QString::fromUtf8(p.kody)) << p.kwota;
        EXPECT_EQ(core::KwotaSlownie(p.kwota), QString::fromUtf8(p.slowa)) << p.kwota;
    }
}

// The text a slip's amount field keeps on leaving it: money with two decimals, or refused.
TEST(Kwoty, AmountFieldTextIsMoneyWithinTheRange)
{
    // Accepted text is trimmed, a point becomes a comma and two decimals are written.
    // 999999999,995 is refused because it would round past the upper bound.
    const struct {
        const char* wpisane;
        const char* pole; // nullptr: refused
    } przypadki[] = {
        {"12,5", "12,50"},
        {" 7.5 ", "7,50"},
        {"999999999,99", "999999999,99"},
        {"-0,004", "0,00"},
        {"-5", nullptr},
        {"-0,01", nullptr},
        {"1000000000", nullptr},
        {"999999999,995", nullptr}, // shown as 1000000000,00
        {"9999999999999999999999", nullptr},
        {"abc", nullptr},
        {"", nullptr},
    };
    for (const auto& p : przypadki) {
        // The result is an optional text, so a refusal is compared with nullopt rather than with
        // an empty string.
        const std::optional<QString> pole = core::kwotaBlankietu(p.wpisane);
        if (p.pole)
            EXPECT_EQ(pole, QString(p.pole)) << p.wpisane;
        else
            EXPECT_EQ(pole, std::nullopt) << p.wpisane;
    }
}

// A typed amount takes two decimals at most, with a comma or a point: "1.000", a thousand as
// many write it, is no 1,00, and "12,345" is not rounded.
TEST(Kwoty, TypedAmountHasAtMostTwoDecimals)
{
    // Three decimals, a space inside the digits and negatives are refused. A trailing comma
    // ("12,") and a bare leading one (",5") are accepted.
    const struct {
        const char* wpisane;
        std::optional<double> kwota;
    } przypadki[] = {
        {"1.000", std::nullopt},
        {"12,345", std::nullopt},
        {"0,001", std::nullopt},
        {"1.5", 1.5},
        {"1,50", 1.5},
        {" 7 ", 7},
        {"12,", 12},
        {",5", 0.5},
        {"-1", std::nullopt},
        {"1 000", std::nullopt},
        {"", std::nullopt},
        {"999999999,99", 999999999.99},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(core::parsujKwote(p.wpisane), p.kwota) << p.wpisane;
}

TEST(Tekst, UsunZnakiAndObetnijSpacje)
{
    // Every character listed in the second argument is removed wherever it appears; an empty list
    // leaves the text unchanged.
    EXPECT_EQ(core::UsunZnaki("123-456 78/90_1*", " -/_*"), "1234567890" "1");
    EXPECT_EQ(core::UsunZnaki("00-950", "-"), "00950");
    EXPECT_EQ(core::UsunZnaki("abc", ""), "abc");
    EXPECT_EQ(core::UsunZnaki("", "-"), "");
    EXPECT_EQ(core::ObetnijSpacje("  Łódź  "), QString::fromUtf8("Łódź"));
    EXPECT_EQ(core::ObetnijSpacje("    "), "");
    // Only spaces are trimmed: tabs count as text, so "\t a \t" comes back unchanged.
    EXPECT_EQ(core::ObetnijSpacje("\t a \t"), "\t a \t");
}

} // namespace
