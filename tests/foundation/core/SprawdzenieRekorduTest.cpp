// The record checks the editor and the CSV import share, and the formula-safe CSV cells.
#include "core/SprawdzenieRekordu.h"

#include "core/Csv.h"

#include <gtest/gtest.h>

namespace {

// Only a 26-digit Polish account, bare or with separators or PL, whose check digits fail is
// flagged; empty, foreign and too-short values pass unjudged.
TEST(SprawdzenieRekordu, WarnsOnlyAbout26DigitsWithWrongCheckDigits)
{
    const struct {
        const char* rachunek;
        bool bledny;
    } przypadki[] = {
        {"61 1090 1014 0000 0712 1981 2874", false},
        {"PL61109010140000071219812874", false},
        {"61-1090-1014-0000-0712-1981-2875", true},
        {"61109010140000071219812875", true},
        {"", false},
        {"DE89 3704 0044 0532 0130 00", false}, // a foreign account is not judged
        {"1090 1014", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(core::rachunekBledny(p.rachunek), p.bledny) << p.rachunek;
}

TEST(SprawdzenieRekordu, NamesEveryFault)
{
    // An empty record has no faults. Then four faults are set at once and each counts once: a
    // 21-character Imie, a NIP failing its checksum, an account failing its check digits and a
    // postal code without its dash.
    core::RekordAdresowy r;
    EXPECT_TRUE(core::bledyRekordu(r).isEmpty());
    r.Imie = QString(21, 'x');
    r.NIP = "123-456-78-90";
    r.Rachunek = "61 1090 1014 0000 0712 1981 2875";
    r.Kod_pocztowy = "00950";
    EXPECT_EQ(core::bledyRekordu(r).size(), 4);
    // A foreign Panstwo lifts only the postal code check, so the count drops from 4 to 3.
    r.Panstwo = "Niemcy";
    EXPECT_EQ(core::bledyRekordu(r).size(), 3) << "a foreign postal code has any form";
}

TEST(Csv, TextCellsNeverRunAsFormulasAndReadBackAsWritten)
{
    // A leading =, +, - or @ earns an apostrophe, and so does an apostrophe already followed by
    // one of them, so tekstZKomorki removes exactly one. "'abc" needs none and reads back
    // unchanged.
    const struct {
        const char* tekst;
        const char* komorka;
    } przypadki[] = {
        {"=1+2", "'=1+2"}, {"+48 22", "'+48 22"}, {"-5", "'-5"},  {"@SUMA", "'@SUMA"},
        {"'=x", "''=x"},   {"'abc", "'abc"},      {"abc", "abc"}, {"", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(core::csv::komorkaTekstowa(p.tekst), p.komorka) << p.tekst;
        EXPECT_EQ(core::csv::tekstZKomorki(p.komorka), p.tekst) << p.komorka;
    }
    // Amounts lose a leading = and are padded to two decimals; anything after = that is not a
    // number is kept as guarded text.
    EXPECT_EQ(core::csv::komorkaKwoty("=123,45"), "123,45");
    EXPECT_EQ(core::csv::komorkaKwoty("=12,5"), "12,50");
    EXPECT_EQ(core::csv::komorkaKwoty(""), "");
    EXPECT_EQ(core::csv::komorkaKwoty("=A1"), "'=A1");
}

} // namespace
