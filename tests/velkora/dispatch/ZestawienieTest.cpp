// The transfer summary: adding with its checks in order, the 50-transfer limit, removing,
// clearing and the row editor's write-back, each against the grid's separator and sum rows.
#include "dispatch/Zestawienie.h"

#include "KomunikatySkrypt.h"

#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using core::Odpowiedz;

namespace {

// Expected messages hold Polish diacritics, so literals are read as UTF-8 before being compared
// with what the code under test produces.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// This is 26 characters, the length the adding check accepts; its 25-character prefix is the
// refused case below.
const QString kRachunek26 = QStringLiteral("12345678901234567890123456");

// Card rows as the book takes them: 0 name, 1 firm, 6 account number.
QStringList karta(const QString& imie, const QString& firma, const QString& rachunek = kRachunek26)
{
    // The account defaults to kRachunek26, so a card passes the account check unless a case
    // overrides it. Positions 2 to 5 only fill the gaps before index 6.
    return {imie, firma, "ul. Polna 1", "00-001 Warszawa", "", "Bank", rachunek};
}

// Rows go in through dodaj directly, skipping dodajPrzelew's checks and messages. Receivers are
// named "Odbiorca 1", "Odbiorca 2" and so on, which later assertions rely on.
Zestawienie zestawienieZ(QStringList kwoty)
{
    Zestawienie z;
    for (int i = 0; i < kwoty.size(); ++i)
        z.dodaj({QStringLiteral("Odbiorca %1").arg(i + 1), kRachunek26, kwoty[i]});
    return z;
}

// Transfers, separator and sum row hold their texts.
void oczekujKonca(const Zestawienie& z, const QString& suma)
{
    // Rows are 1-based: transfers fill 1..n, the separator is n+1 and the sum n+2. For three
    // transfers that gives separator 4 and sum 5. The ASSERT stops the test before wiersz is asked
    // for rows that do not exist.
    const int n = z.liczba();
    ASSERT_EQ(z.wierszy(), n + 2);
    EXPECT_EQ(z.wiersz(n + 1), (WierszZestawienia{"", "", "=========="}));
    EXPECT_EQ(z.wiersz(n + 2), (WierszZestawienia{"", "SUMA :", suma}));
}

TEST(Zestawienie, EmptySummaryHasSeparatorAndZeroSum)
{
    Zestawienie z;
    EXPECT_EQ(z.liczba(), 0);
    oczekujKonca(z, "0,00");
    // The receiver header carries the transfer count, here 0.
    EXPECT_EQ(naglowkiZestawienia(0),
              (QStringList{"Odbiorca : 0", "Numer rachunku", "Kwota"}));
}

// Each case drives one dodajPrzelew call on a summary that already holds one transfer.
struct PrzypadekDodania {
    const char* nazwa;
    QStringList karta;
    QString wartosc, kwota;
    QString komunikat;                  // empty: added
    std::optional<PoleKwoty> fokus;     // the field that takes the focus
    QString odbiorca;                   // column 0 of the new row
};

TEST(Zestawienie, AddingChecksInOrderAndTakesFirmBeforeName)
{
    const QString zlaKwota = u("Niepoprawna wartość w polu: \"Kwota\"");
    const QString zlyRachunek = u("Numer rachunku bankowego adresata jest niepoprawny.");
    // The cases pin down the order of checks. The Wartosc text is checked first, then the Kwota
    // text, then the account; the account comes before both the name and the zero amount, since
    // each of those cases would otherwise report something else.
    const PrzypadekDodania przypadki[] = {
        {"firm and name: the firm", karta("Jan Kowalski", "ABC Sp. z o.o."), "0,00", "12,5", {},
         {}, "ABC Sp. z o.o."},
        {"name only", karta("Jan Kowalski", ""), "0", "1", {}, {}, "Jan Kowalski"},
        {"26 characters accepted", karta("", "Firma", kRachunek26), "0", "1", {}, {}, "Firma"},
        {"25 characters refused", karta("", "Firma", kRachunek26.left(25)), "0", "1", zlyRachunek,
         {}, {}},
        {"zero amount refused, focus on Edit5", karta("", "Firma"), "0", "0,00", zlaKwota,
         PoleKwoty::Pobranie, {}},
        {"no name and no firm", karta("", ""), "0", "5", u("Niepoprawna nazwa odbiorcy lub jej brak"),
         {}, {}},
        {"bad Edit4 first, as in the book", karta("", "", ""), "x", "0",
         u("Błędna wartość w polu: \"Wartość\"."), PoleKwoty::Wartosc, {}},
        {"bad Edit5 before the account", karta("", "", ""), "0", "abc",
         u("Błędna wartość w polu: \"Wpłata/pobranie\"."), PoleKwoty::Pobranie, {}},
        {"account checked before the amount", karta("", "", "1"), "0", "0", zlyRachunek, {}, {}},
    };
    for (const PrzypadekDodania& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A fresh message recorder for each case keeps an earlier case's texts out of this case's
        // comparison.
        KomunikatySkrypt komunikaty;
        // One existing transfer puts an accepted transfer at row 2. A refused one must leave the
        // sum at "1,00".
        Zestawienie z = zestawienieZ({"1,00"});
        // Local copies are passed, and the expected row below uses this kwota rather than p.kwota,
        // so whatever dodajPrzelew leaves in it is what gets checked.
        QString wartosc = p.wartosc, kwota = p.kwota;
        const WynikDodaniaPrzelewu w = dodajPrzelew(z, p.karta, wartosc, kwota);
        EXPECT_EQ(w.bledne, p.fokus);
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(komunikaty.teksty().isEmpty());
            // wiersz is the 1-based row of the new transfer; 0 means refused, and the new row also
            // becomes the selected one.
            ASSERT_EQ(w.wiersz, 2);
            EXPECT_EQ(z.wybrany, 2);
            EXPECT_EQ(z.wiersz(2), (WierszZestawienia{p.odbiorca, p.karta[6], kwota}));
        } else {
            EXPECT_EQ(komunikaty.teksty(), QStringList{p.komunikat});
            EXPECT_EQ(w.wiersz, 0);
            EXPECT_EQ(z.liczba(), 1);
            oczekujKonca(z, "1,00");
        }
    }
}

TEST(Zestawienie, FiftyTransfersAtMost)
{
    KomunikatySkrypt komunikaty;
    Zestawienie z;
    for (int i = 1; i <= 50; ++i) {
        QString wartosc = "0", kwota = "2";
        // Each accepted transfer is appended, so the returned row equals the loop count. Fifty
        // amounts of 2 sum to 100,00.
        ASSERT_EQ(dodajPrzelew(z, karta("", "Firma"), wartosc, kwota).wiersz, i);
    }
    oczekujKonca(z, "100,00");
    QString wartosc = "0", kwota = "2";
    // The 51st is refused with row 0 and one message, and the count stays at 50.
    EXPECT_EQ(dodajPrzelew(z, karta("", "Firma"), wartosc, kwota).wiersz, 0);
    EXPECT_EQ(komunikaty.teksty(),
              QStringList{u("Na jednym arkuszu może znaleźć się max. 50 poleceń przelewów.")});
    EXPECT_EQ(z.liczba(), 50);
    EXPECT_EQ(naglowekOdbiorcy(z.liczba()), "Odbiorca : 50");
}

TEST(Zestawienie, RemovingAsksAndSkipsSeparatorAndSumRows)
{
    const QString pytanie = u("Czy usunąć wybraną pozycję z Zestawienia Przelewów?");
    KomunikatySkrypt komunikaty;
    Zestawienie z = zestawienieZ({"100,00", "50,50", "7,00"});

    // With three transfers, rows 4 and 5 are the separator and the sum.
    for (int r : {4, 5}) { // separator, sum row: no question, nothing removed
        z.wybrany = r;
        EXPECT_FALSE(usunPrzelew(z));
    }
    EXPECT_TRUE(komunikaty.teksty().isEmpty());

    z.wybrany = 2;
    // The question is still asked on No, which is why two copies of it are expected later.
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(usunPrzelew(z));
    EXPECT_EQ(z.liczba(), 3);

    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(usunPrzelew(z));
    EXPECT_EQ(komunikaty.teksty(), (QStringList{pytanie, pytanie}));
    EXPECT_EQ(z.wiersz(2)[zKwota], "7,00");
    // Removing 50,50 leaves 100,00 + 7,00 = 107,00, and 7,00 moves up to row 2.
    oczekujKonca(z, "107,00");

    // After this removal 7,00 is the only transfer, so row 1 holds it.
    z.wybrany = 0; // none selected yet: row 1
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(usunPrzelew(z));
    EXPECT_EQ(z.wiersz(1)[zKwota], "7,00");
}

TEST(Zestawienie, RemovingTheOnlyTransferLeavesTheEmptySummary)
{
    KomunikatySkrypt komunikaty;
    Zestawienie z = zestawienieZ({"10,00"});
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(usunPrzelew(z));
    EXPECT_EQ(z.liczba(), 0);
    oczekujKonca(z, "0,00");
    EXPECT_EQ(naglowekOdbiorcy(z.liczba()), "Odbiorca : 0");
    EXPECT_FALSE(usunPrzelew(z)); // nothing left: no question
}

TEST(Zestawienie, ClearingAsksUnlessToldNot)
{
    KomunikatySkrypt komunikaty;
    Zestawienie z = zestawienieZ({"10,00", "20,00"});
    komunikaty.odpowiedz(Odpowiedz::Nie);
    // true asks first; with false, as below, the summary is cleared without an answer being
    // queued.
    EXPECT_FALSE(wyczyscZestawienie(z, true));
    EXPECT_EQ(z.liczba(), 2);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(wyczyscZestawienie(z, true));
    EXPECT_EQ(komunikaty.teksty().last(), u("Czy usunąć zawartość Zestawienia Przelewów?"));
    oczekujKonca(z, "0,00");
    z = zestawienieZ({"1"});
    EXPECT_TRUE(wyczyscZestawienie(z, false));
    EXPECT_EQ(z.liczba(), 0);
}

TEST(Zestawienie, EditorWritesBackAndRecomputesTheSum)
{
    KomunikatySkrypt komunikaty;
    Zestawienie z = zestawienieZ({"100,00", "50,50"});
    // Row 1 goes from 100,00 to 200,00, so the sum becomes 200,00 + 50,50 = 250,50.
    EXPECT_TRUE(zatwierdzPoprawkeZestawienia(z, 1, {"Nowy", kRachunek26, "200,00"}));
    EXPECT_EQ(z.wiersz(1)[zOdbiorca], "Nowy");
    oczekujKonca(z, "250,50");

    // The separator row comes back as it was and the sum is recomputed.
    EXPECT_TRUE(zatwierdzPoprawkeZestawienia(z, 3, z.wiersz(3)));
    oczekujKonca(z, "250,50");

    // Text that is not a number cannot be summed: refused, the row kept.
    EXPECT_FALSE(zatwierdzPoprawkeZestawienia(z, 2, {"X", kRachunek26, "abc"}));
    EXPECT_EQ(komunikaty.teksty(), QStringList{u("Błędna wartość w polu: \"Kwota\".")});
    EXPECT_EQ(z.wiersz(2)[zKwota], "50,50");
    EXPECT_EQ(z.wiersz(2)[zOdbiorca], "Odbiorca 2");
    // Nor an amount of more than two decimals: "1.000" would be 1,00, "12,345" rounded.
    for (const char* kwota : {"1.000", "12,345"})
        EXPECT_FALSE(zatwierdzPoprawkeZestawienia(z, 2, {"X", kRachunek26, kwota})) << kwota;
    EXPECT_EQ(z.wiersz(2)[zKwota], "50,50");
    // A dot is accepted as the decimal separator: 200,00 + 1,50 gives 201,50.
    EXPECT_TRUE(zatwierdzPoprawkeZestawienia(z, 2, {"X", kRachunek26, "1.5"}));
    oczekujKonca(z, "201,50");
}

} // namespace
