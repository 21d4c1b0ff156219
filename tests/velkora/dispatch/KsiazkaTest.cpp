/*
 * Exercises the dispatch book's logic apart from its window: building the addressee's name, adding
 * rows with their amount checks, removing and clearing with their questions, the dispatch-number
 * commands, the fee and weight prompts, clearing one row's or every row's column, correcting a
 * row, the clicked row, the column widths and the shortcut text. Each test builds a Ksiazka, empty
 * or from ksiazkaZ, scripts the message boxes' answers through KomunikatySkrypt and the input
 * boxes' answers through OdpowiedziTemp, then checks the rows, the remembered last number, fee and
 * weight, and the exact messages shown. Rows count from 1, and wybrany 0 means no row is selected:
 * removal and the click then take row 1, while the row commands do nothing.
 */
#include "KomunikatySkrypt.h"
#include "Pomocnicze.h"
#include "dispatch/Skroty.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using core::Odpowiedz;

namespace {

// Turns a UTF-8 literal with Polish letters into a QString.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

TEST(DodawanieDoKsiazki, NazwaAdresataZImieniaIFirmy)
{
    struct Przypadek {
        const char *nazwisko, *firma, *oczekiwana;
    };
    // The two parts are joined by one space only when both are present; an empty part leaves no
    // stray space, and two empty parts give an empty name.
    for (const Przypadek& p :
         {Przypadek{"Jan Nowak", "", "Jan Nowak"},
          Przypadek{"", "ACME Sp. z o.o.", "ACME Sp. z o.o."},
          Przypadek{"Jan Nowak", "ACME", "Jan Nowak ACME"}, Przypadek{"", "", ""}})
        EXPECT_EQ(nazwaAdresata({u(p.nazwisko), u(p.firma)}), u(p.oczekiwana)) << p.oczekiwana;
}

TEST(DodawanieDoKsiazki, WierszeINaglowek)
{
    KomunikatySkrypt msg;
    Ksiazka k;
    EXPECT_EQ(naglowekAdresata(k.liczba()), "Adresat : 0");
    // Both amounts are passed by reference and come back formatted with two decimals: 12,5 becomes
    // 12,50 and 100 becomes 100,00.
    QString wartosc = "12,5", pobranie = "100";
    const WynikDodania w1 =
        DodajDoKsiazkiNadawczej(k, adresat("Jan Nowak", "", 17), wartosc, pobranie);
    EXPECT_EQ(w1.wiersz, 1);
    EXPECT_EQ(wartosc, "12,50");
    EXPECT_EQ(pobranie, "100,00");
    // Ten columns: number, name, address, value, cash on delivery, then empty remarks, dispatch
    // number, fee and weight, and the Id last.
    const Wiersz oczekiwany = {
        "1.", "Jan Nowak", "00-001 Warszawa ul. Polna 1", "12,50", "100,00", "", "", "", "", "17"};
    EXPECT_EQ(k.wiersz(1), oczekiwany);
    EXPECT_EQ(naglowekAdresata(k.liczba()), "Adresat : 1");

    const WynikDodania w2 = DodajDoKsiazkiNadawczej(k, adresat("", "ACME", 18), wartosc, pobranie);
    EXPECT_EQ(w2.wiersz, 2);
    EXPECT_EQ(k.tekst(2, kLp), "2.");
    // The new row becomes the selected one.
    EXPECT_EQ(k.wybrany, 2);
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST(DodawanieDoKsiazki, BezBiezacegoAdresataOdmowa)
{
    // No addressee current (a restore removed it): no blank row with ID 0, the fields untouched.
    for (const qint64 id : {qint64(0), qint64(-1)}) {
        KomunikatySkrypt msg;
        Ksiazka k = ksiazkaZ(1);
        QString wartosc = "12,3x", pobranie = "5";
        const WynikDodania w = DodajDoKsiazkiNadawczej(k, adresat("", "", id), wartosc, pobranie);
        EXPECT_EQ(w.wiersz, 0);
        // bledne stays empty because the refusal is about the addressee, not about an amount.
        EXPECT_EQ(w.bledne, std::nullopt);
        EXPECT_EQ(k.liczba(), 1);
        EXPECT_EQ(k.wybrany, 0);
        // Neither field is formatted or reset, and the only message is about the addressee.
        EXPECT_EQ(wartosc, "12,3x");
        EXPECT_EQ(pobranie, "5");
        EXPECT_EQ(msg.teksty(), QStringList{kBrakAdresata});
    }
}

TEST(DodawanieDoKsiazki, BledneKwotyNieDodajaWiersza)
{
    const QString wartoscMsg = u("Błędna wartość w polu: \"Wartość\".");
    const QString pobranieMsg = u("Błędna wartość w polu: \"Wpłata/pobranie\".");
    struct Przypadek {
        const char *wartosc, *pobranie;
        std::optional<PoleKwoty> bledne;
        const char *poWartosc, *poPobranie;
    };
    // The value is checked first: when it is bad it is reset to 0 and the cash on delivery is left
    // as typed; when it is good it is formatted and a bad cash on delivery is reset to 0 instead.
    // For example 999999999,99 with 1 000 keeps the value and resets the second field, since a
    // space inside a number is refused; 1000000000 is over the limit, -0 reads as 0,00 and a dot
    // is taken as the decimal sign.
    const Przypadek przypadki[] = {
        {"12,3x", "0", PoleKwoty::Wartosc, "0", "0"},
        {"0", "", PoleKwoty::Pobranie, "0,00", "0"},
        {"-5", "0", PoleKwoty::Wartosc, "0", "0"},
        {"0", "-0,01", PoleKwoty::Pobranie, "0,00", "0"},
        {"0", "1000000000", PoleKwoty::Pobranie, "0,00", "0"},
        {"999999999,99", "1 000", PoleKwoty::Pobranie, "999999999,99", "0"},
        {"0", "999999999,99", std::nullopt, "0,00", "999999999,99"},
        {"-0", "7.5", std::nullopt, "0,00", "7,50"},
    };
    for (const Przypadek& p : przypadki) {
        KomunikatySkrypt msg;
        Ksiazka k;
        QString wartosc = p.wartosc, pobranie = p.pobranie;
        const WynikDodania w = DodajDoKsiazkiNadawczej(k, adresat("X", ""), wartosc, pobranie);
        SCOPED_TRACE(std::string(p.wartosc) + " / " + p.pobranie);
        EXPECT_EQ(w.bledne, p.bledne);
        EXPECT_EQ(wartosc, u(p.poWartosc));
        EXPECT_EQ(pobranie, u(p.poPobranie));
        // A refused amount adds no row; an accepted pair adds exactly one.
        EXPECT_EQ(k.liczba(), p.bledne ? 0 : 1);
        if (p.bledne) {
            EXPECT_EQ(msg.teksty(),
                      QStringList{*p.bledne == PoleKwoty::Wartosc ? wartoscMsg : pobranieMsg});
        }
    }
}

TEST(UsuwanieZKsiazki, PrzenumerowujeIPytaONazwe)
{
    KomunikatySkrypt msg;
    Ksiazka k = ksiazkaZ(3);
    k.wybrany = 2;
    msg.odpowiedz(Odpowiedz::Tak);
    // Removing row 2 of 3 asks with that row's addressee, renumbers A3 to 2. and leaves the
    // selection on 2, which is now A3's row.
    EXPECT_TRUE(UsunZKsiazkiNadawczej(k));
    EXPECT_EQ(msg.teksty(), QStringList{u("Czy usunąć \"A2\" z Książki Nadawczej?")});
    ASSERT_EQ(k.liczba(), 2);
    EXPECT_EQ(k.tekst(2, kLp), "2.");
    EXPECT_EQ(k.tekst(2, kAdresat), "A3");
    EXPECT_EQ(k.wybrany, 2);

    // No keeps both remaining rows.
    msg.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(UsunZKsiazkiNadawczej(k));
    EXPECT_EQ(k.liczba(), 2);
}

TEST(UsuwanieZKsiazki, JedynyWierszPytaOWyczyszczenie)
{
    KomunikatySkrypt msg;
    Ksiazka k = ksiazkaZ(1);
    k.ostatniNumer = "00017";
    // With a single row the question is about clearing the whole visible book, not the row.
    msg.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(UsunZKsiazkiNadawczej(k)); // no row selected: row 1
    EXPECT_EQ(k.liczba(), 1);
    msg.odpowiedz(Odpowiedz::Tak);
    // Yes empties the book and resets the last dispatch number to zero.
    EXPECT_TRUE(UsunZKsiazkiNadawczej(k));
    EXPECT_TRUE(k.pusta());
    EXPECT_EQ(k.ostatniNumer, kNumerZero);
    EXPECT_EQ(msg.teksty(), QStringList(2, u("Czy usunąć widoczną zawartość Książki Nadawczej?")));
}

TEST(UsuwanieZKsiazki, WybranyZaOstatnimWierszemNicNieRobi)
{
    KomunikatySkrypt msg; // fails on any question
    Ksiazka k = ksiazkaZ(2);
    // A selection past the last row makes every command return false before any question or input
    // box is shown.
    k.wybrany = 3;
    OdpowiedziTemp temp;
    EXPECT_FALSE(UsunZKsiazkiNadawczej(k));
    for (Polecenie p : {Polecenie::UwagiZpo, Polecenie::NumerPlus, Polecenie::OplataWysokosc,
                        Polecenie::MasaWpisz, Polecenie::NumerStart})
        EXPECT_FALSE(wykonaj(k, p, temp.pytanie()));
    EXPECT_FALSE(KsiazkaNadawcza_SGClick(k));
    EXPECT_EQ(k.liczba(), 2);
    EXPECT_TRUE(temp.tytuly.isEmpty());
}

TEST(CzyszczenieKsiazki, PytanieINumer)
{
    KomunikatySkrypt msg;
    Ksiazka k = ksiazkaZ(3);
    k.ostatniNumer = "00005";
    k.ostatniaOplata = 4.5;
    msg.odpowiedz(Odpowiedz::Nie);
    // true asks first, and the scripted Nie keeps all three rows.
    EXPECT_FALSE(UsunWszystkoZKsiazkiNadawczej(k, true));
    EXPECT_EQ(k.liczba(), 3);
    // false clears without asking; the last number goes back to zero while the last fee is kept.
    EXPECT_TRUE(UsunWszystkoZKsiazkiNadawczej(k, false));
    EXPECT_TRUE(k.pusta());
    EXPECT_EQ(k.ostatniNumer, kNumerZero);
    EXPECT_EQ(k.ostatniaOplata, 4.5);
    // "+1" does nothing until "START".
    k = ksiazkaZ(1);
    k.wybrany = 1;
    OdpowiedziTemp temp;
    EXPECT_FALSE(wykonaj(k, Polecenie::NumerPlus, temp.pytanie()));
}

TEST(NumerNadawczy, StartPlusMinus)
{
    struct Przypadek {
        const char* opis;
        const char* ostatni;
        Polecenie polecenie;
        std::optional<QString> wpis;
        bool zmiana;
        const char* kolumna;
        const char* potem;
    };
    // +1 needs a started number and steps only below 100000: 5 gives 6 and 99999 gives 100000,
    // which then steps neither way; -1 never goes down to 0. START takes a valid number padded to
    // five digits; text that is no valid number writes the one after the last (41 gives 00042),
    // 00000 when none was started, and the last unchanged at 100000. A cancelled START changes
    // nothing.
    const Przypadek przypadki[] = {
        {"+1 z 0", "00000", Polecenie::NumerPlus, {}, false, "", "00000"},
        {"+1 z 5", "00005", Polecenie::NumerPlus, {}, true, "00006", "00006"},
        {"+1 z 99999", "99999", Polecenie::NumerPlus, {}, true, "100000", "100000"},
        {"+1 z 100000", "100000", Polecenie::NumerPlus, {}, false, "", "100000"},
        {"-1 z 1", "00001", Polecenie::NumerMinus, {}, false, "", "00001"},
        {"-1 z 2", "00002", Polecenie::NumerMinus, {}, true, "00001", "00001"},
        {"-1 z 100000", "100000", Polecenie::NumerMinus, {}, false, "", "100000"},
        {"START 17", "00000", Polecenie::NumerStart, "17", true, "00017", "00017"},
        {"START 123456", "00000", Polecenie::NumerStart, "123456", true, "123456", "123456"},
        {"START abc po 41", "00041", Polecenie::NumerStart, "abc", true, "00042", "00042"},
        {"START abc bez numeru", "00000", Polecenie::NumerStart, "abc", true, "00000", "00000"},
        {"START abc po 100000", "100000", Polecenie::NumerStart, "abc", true, "100000", "100000"},
        {"START anulowany", "00008", Polecenie::NumerStart, std::nullopt, false, "", "00008"},
        // The post's numbers, digit for digit: past what a double or a qint64 holds exactly.
        {"START 20 cyfr", "00000", Polecenie::NumerStart, " 00659007734101234567 ", true,
         "00659007734101234567", "00659007734101234567"},
        {"START 19 cyfr", "00000", Polecenie::NumerStart, "1234567890123456789", true,
         "1234567890123456789", "1234567890123456789"},
        {"+1 po 20 cyfrach",
         "00659007734101234567",
         Polecenie::NumerPlus,
         {},
         false,
         "",
         "00659007734101234567"},
        {"START 26 cyfr jak tekst", "00041", Polecenie::NumerStart, QString(26, '1'), true, "00042",
         "00042"},
        {"START z przecinkiem jak tekst", "00041", Polecenie::NumerStart, "17,5", true, "00042",
         "00042"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Ksiazka k = ksiazkaZ(2);
        k.wybrany = 2;
        k.ostatniNumer = p.ostatni;
        OdpowiedziTemp temp;
        // Only START opens an input box, so only it gets a scripted answer.
        if (p.polecenie == Polecenie::NumerStart)
            temp.odpowiedzi.push_back(p.wpis);
        EXPECT_EQ(wykonaj(k, p.polecenie, temp.pytanie()), p.zmiana);
        EXPECT_EQ(k.tekst(2, kNrNadawczy), u(p.kolumna));
        // Only the selected row 2 is written; row 1 stays empty.
        EXPECT_EQ(k.tekst(1, kNrNadawczy), "");
        EXPECT_EQ(k.ostatniNumer, p.potem);
        if (p.polecenie == Polecenie::NumerStart) {
            EXPECT_EQ(temp.tytuly, QStringList{"Wpisz numer nadawczy ..."});
        }
    }
}

TEST(NumerNadawczy, CyfryJakWpisane)
{
    EXPECT_EQ(formatujNumer(17), "00017");
    EXPECT_EQ(formatujNumer(123456), "123456");
    // Spaces inside are dropped and leading zeros kept: a number is padded to at least five
    // digits, kept digit for digit up to 25 digits, and refused at 26, when empty, or with a
    // comma, a sign or letters.
    const std::pair<QString, std::optional<QString>> przypadki[] = {
        {"0", "00000"},
        {"17", "00017"},
        {"0017", "00017"},
        {"00000000000000000017", "00000000000000000017"},
        {"0065 9007 7341 0123 4567", "00659007734101234567"},
        {QString(25, '9'), QString(25, '9')},
        {QString(26, '9'), std::nullopt},
        {"", std::nullopt},
        {"17,5", std::nullopt},
        {"-3", std::nullopt},
        {"RR123PL", std::nullopt},
    };
    for (const auto& [wpis, numer] : przypadki)
        EXPECT_EQ(numerNadawczy(wpis), numer) << wpis.toStdString();
}

TEST(OplatyIWagi, PowtarzaneOkna)
{
    struct Przypadek {
        const char* opis;
        Polecenie polecenie;
        double ostatnia;
        std::vector<std::optional<QString>> wpisy;
        bool zmiana;
        const char* kolumna;
    };
    // A bad entry reopens the window, and more than two decimals count as bad, so 12,345 and 1.000
    // are asked again before 1.5 gives 1,50. Cancelling at once writes nothing, but cancelling
    // after a bad entry writes the last fee, 3 giving 3,00. Adding a fee asks only while none is
    // set and writes 0,00 on cancel; weights work the same way with three decimals.
    const Przypadek przypadki[] = {
        {"wysokość", Polecenie::OplataWysokosc, 0, {"4,5"}, true, "4,50"},
        {"wysokość anulowana", Polecenie::OplataWysokosc, 3, {std::nullopt}, false, ""},
        {"wysokość po błędzie", Polecenie::OplataWysokosc, 0, {"x", "", "6"}, true, "6,00"},
        {"wysokość: błąd i anulowanie",
         Polecenie::OplataWysokosc,
         3,
         {"x", std::nullopt},
         true,
         "3,00"},
        {"wysokość: więcej niż dwa miejsca",
         Polecenie::OplataWysokosc,
         0,
         {"12,345", "1.000", "1.5"},
         true,
         "1,50"},
        {"dopisz bez opłaty, anulowane", Polecenie::OplataDopisz, 0, {std::nullopt}, true, "0,00"},
        {"dopisz bez opłaty", Polecenie::OplataDopisz, 0, {"2"}, true, "2,00"},
        {"dopisz ustaloną", Polecenie::OplataDopisz, 7.25, {}, true, "7,25"},
        {"ustalenie wagi", Polecenie::MasaUstal, 0, {"0,25"}, true, "0,250"},
        {"waga po błędzie", Polecenie::MasaUstal, 0, {"abc", "1.5"}, true, "1,500"},
        {"wpisz wagę bez wagi", Polecenie::MasaWpisz, 0, {std::nullopt}, true, "0,000"},
        {"wpisz ustaloną wagę", Polecenie::MasaWpisz, 2, {}, true, "2,000"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Ksiazka k = ksiazkaZ(1);
        k.wybrany = 1;
        const bool masa =
            p.polecenie == Polecenie::MasaUstal || p.polecenie == Polecenie::MasaWpisz;
        (masa ? k.ostatniaWaga : k.ostatniaOplata) = p.ostatnia;
        OdpowiedziTemp temp;
        temp.odpowiedzi.assign(p.wpisy.begin(), p.wpisy.end());
        EXPECT_EQ(wykonaj(k, p.polecenie, temp.pytanie()), p.zmiana);
        EXPECT_EQ(k.tekst(1, masa ? kMasa : kOplata), u(p.kolumna));
        // Every scripted answer is used, one window per answer, so none was skipped or asked for
        // twice.
        EXPECT_TRUE(temp.odpowiedzi.empty());
        const QString tytul = masa ? u("Wpisz wagę przesyłki ...") : u("Wpisz wysokość opłaty ...");
        EXPECT_EQ(temp.tytuly, QStringList(int(p.wpisy.size()), tytul));
    }
}

TEST(PoleceniaWiersza, UwagiICzyszczenie)
{
    struct Przypadek {
        Polecenie polecenie;
        int kolumna;
        const char* wynik;
    };
    const Przypadek przypadki[] = {
        {Polecenie::UwagiZpo, kUwagi, "ZPO"},
        {Polecenie::UwagiPm, kUwagi, "Pm"},
        {Polecenie::UwagiPriorytet, kUwagi, "Priorytet"},
        {Polecenie::UwagiWyczysc, kUwagi, ""},
        {Polecenie::OplataWyczysc, kOplata, ""},
        {Polecenie::NumerWyczysc, kNrNadawczy, ""},
        {Polecenie::MasaWyczysc, kMasa, ""},
    };
    for (const Przypadek& p : przypadki) {
        Ksiazka k = ksiazkaZ(2);
        for (int r : {1, 2})
            k.ustaw(r, p.kolumna, "x");
        OdpowiedziTemp temp;
        EXPECT_FALSE(wykonaj(k, p.polecenie, temp.pytanie())); // nothing selected yet
        k.wybrany = 2;
        EXPECT_TRUE(wykonaj(k, p.polecenie, temp.pytanie()));
        EXPECT_EQ(k.tekst(2, p.kolumna), u(p.wynik));
        // Only the selected row changes; row 1 keeps its x.
        EXPECT_EQ(k.tekst(1, p.kolumna), "x");
    }
}

TEST(PoleceniaWiersza, CzyszczenieWszystkichPoDwochPytaniach)
{
    struct Przypadek {
        Polecenie polecenie;
        int kolumna;
        const char* pytanie;
    };
    const Przypadek przypadki[] = {
        {Polecenie::OplataWyczyscWszystko, kOplata,
         "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z opłatami. Czy kontynuować?"},
        {Polecenie::UwagiWyczyscWszystko, kUwagi,
         "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z uwagami. Czy kontynuować?"},
        {Polecenie::NumerWyczyscWszystko, kNrNadawczy,
         "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z numerem nadawczym. Czy kontynuować?"},
        {Polecenie::MasaWyczyscWszystkie, kMasa,
         "UWAGA! Zostaną wyczyszczone WSZYSTKIE pola z wagą przesyłki. Czy kontynuować?"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pytanie);
        for (auto [pierwsza, druga] :
             {std::pair{Odpowiedz::Nie, Odpowiedz::Tak}, std::pair{Odpowiedz::Tak, Odpowiedz::Nie},
              std::pair{Odpowiedz::Tak, Odpowiedz::Tak}}) {
            KomunikatySkrypt msg;
            Ksiazka k = ksiazkaZ(3);
            k.ostatniNumer = "00009";
            for (int r : {1, 2, 3})
                k.ustaw(r, p.kolumna, "x");
            msg.odpowiedz(pierwsza);
            // The second question comes only after a first Tak, so only then is a second answer
            // queued.
            if (pierwsza == Odpowiedz::Tak)
                msg.odpowiedz(druga);
            OdpowiedziTemp temp;
            const bool tak = pierwsza == Odpowiedz::Tak && druga == Odpowiedz::Tak;
            EXPECT_EQ(wykonaj(k, p.polecenie, temp.pytanie()), tak);
            for (int r : {1, 2, 3})
                EXPECT_EQ(k.tekst(r, p.kolumna), tak ? "" : "x");
            // Clearing even the number column leaves the remembered last number alone.
            EXPECT_EQ(k.ostatniNumer, "00009");
            QStringList pytania{u(p.pytanie)};
            if (pierwsza == Odpowiedz::Tak)
                pytania << "Czy na pewno?";
            EXPECT_EQ(msg.teksty(), pytania);
        }
    }
}

TEST(PoprawkaWiersza, PolaINumer)
{
    struct Przypadek {
        const char *numer, *kolumna, *ostatni;
        bool komunikat;
    };
    // A valid number is padded and becomes the last number; text gives an empty column, a message
    // and the old last number; an empty entry just empties the column without a message.
    const Przypadek przypadki[] = {
        {"17", "00017", "00017", false},
        {"abc", "", "00005", true},
        {"", "", "00005", false},
        {"123456", "123456", "123456", false},
        {"00659007734101234567", "00659007734101234567", "00659007734101234567", false}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.numer);
        KomunikatySkrypt msg;
        Ksiazka k = ksiazkaZ(2);
        k.ostatniNumer = "00005";
        k.ustaw(2, kNrNadawczy, "00004");
        PolaEdycji pola = polaWiersza(k.wiersz(2));
        EXPECT_EQ(pola.adresat, "A2");
        // PolaEdycji in order: addressee, address, value, cash on delivery, remarks, number, fee,
        // weight; the Lp and the Id 102 of row 2 are kept from the row.
        pola = {"Nowy", "Miasto", "1,00", "2,00", "ZPO", p.numer, "3,00", "0,500"};
        zatwierdzPoprawke(k, 2, pola);
        const Wiersz oczekiwany = {"2.",  "Nowy",    "Miasto", "1,00",  "2,00",
                                   "ZPO", p.kolumna, "3,00",   "0,500", "102"};
        EXPECT_EQ(k.wiersz(2), oczekiwany);
        EXPECT_EQ(k.ostatniNumer, p.ostatni);
        EXPECT_EQ(msg.teksty(),
                  p.komunikat ? QStringList{u("Błędny numer nadawczy ...")} : QStringList{});
    }
}

TEST(PoprawkaWiersza, FormatPoWyjsciuZPola)
{
    // The second argument is the number of decimals; a dot or a comma is read as the decimal sign
    // and the result is written with a comma.
    EXPECT_EQ(poWyjsciuZPola("12,3", 2), "12,30");
    EXPECT_EQ(poWyjsciuZPola("0.25", 3), "0,250");
    EXPECT_EQ(poWyjsciuZPola("1,2346", 3), "1,235"); // a weight keeps three decimals
    EXPECT_EQ(poWyjsciuZPola("12,3x", 2), "12,3x");
    EXPECT_EQ(poWyjsciuZPola("", 2), "");
    // No amount: left as typed for "&OK" to refuse, never rounded or read as 1,00.
    EXPECT_EQ(poWyjsciuZPola("12,345", 2), "12,345");
    EXPECT_EQ(poWyjsciuZPola("1.000", 2), "1.000");
}

// "1.000" (a thousand to many) and "12,345" are refused in every amount field of the book, the
// summary and the row editors; "1.5" and "1,50" are taken.
TEST(KwotyKsiazki, ZaDuzoMiejscPoPrzecinkuOdrzucone)
{
    struct Przypadek {
        const char* wpis;
        const char* kwota; // nullptr: refused
    };
    // ' 7 ' is trimmed to 7,00; a negative, letters and an empty entry are refused along with too
    // many decimals.
    const Przypadek przypadki[] = {{"1.000", nullptr}, {"12,345", nullptr}, {"1.5", "1,50"},
                                   {"1,50", "1,50"},   {" 7 ", "7,00"},     {"-1", nullptr},
                                   {"abc", nullptr},   {"", nullptr}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpis);
        const bool dobra = p.kwota != nullptr;
        // The panel's Edit4 and Edit5, as adding a row checks them.
        QString wartosc = p.wpis, pobranie = "0,00";
        // sprawdzKwote gives an empty string when the amount is good and formats it in place; a
        // bad one is reset to 0 and its message is returned.
        EXPECT_EQ(sprawdzKwote(wartosc, PoleKwoty::Wartosc),
                  dobra ? QString() : u("Błędna wartość w polu: \"Wartość\"."));
        EXPECT_EQ(wartosc, dobra ? u(p.kwota) : "0");
        {
            KomunikatySkrypt msg;
            Ksiazka k;
            QString w = "0,00", kwota = p.wpis;
            // A bad cash on delivery in the adding of a row is reported once and adds nothing.
            const auto wynik = DodajDoKsiazkiNadawczej(k, {{"Jan"}, 7}, w, kwota);
            EXPECT_EQ(wynik.bledne.has_value(), !dobra);
            EXPECT_EQ(k.liczba(), dobra ? 1 : 0);
            EXPECT_EQ(msg.teksty(), dobra ? QStringList{}
                                          : QStringList{u("Błędna wartość w polu: "
                                                          "\"Wpłata/pobranie\".")});
        }
        // The row editor: each of its three amount fields; an empty one is allowed.
        for (auto [pole, nazwa] : {std::pair{&PolaEdycji::wartosc, "Wartość"},
                                   std::pair{&PolaEdycji::pobranie, "Pobranie"},
                                   std::pair{&PolaEdycji::oplata, "Opłata"}}) {
            // The weight has four decimals yet is not among the checked fields, so any error comes
            // from the amount under test.
            PolaEdycji e{"A", "B", "", "", "", "", "", "1,2345"};
            e.*pole = p.wpis;
            const auto blad = sprawdzKwotyPoprawki(e);
            // Blank or whitespace-only entries pass in the row editor, so only a non-blank bad
            // entry is refused.
            const bool odrzucona = !dobra && !QString(p.wpis).trimmed().isEmpty();
            ASSERT_EQ(blad.has_value(), odrzucona) << nazwa;
            if (blad) {
                EXPECT_EQ(blad->komunikat, u("Błędna wartość w polu: \"%1\".").arg(u(nazwa)));
            }
        }
    }
}

TEST(KlikniecieWiersza, KwotyIIdAdresata)
{
    Ksiazka k;
    // An empty book has no row to click.
    EXPECT_FALSE(KsiazkaNadawcza_SGClick(k));
    k = ksiazkaZ(2);
    k.ustaw(1, kWartosc, "5,00");
    const auto klik = KsiazkaNadawcza_SGClick(k); // nothing selected: row 1
    ASSERT_TRUE(klik);
    EXPECT_EQ(klik->wiersz, 1);
    EXPECT_EQ(klik->wartosc, "5,00");
    EXPECT_EQ(klik->id, 101);
    k.wybrany = 2;
    k.ustaw(2, kId, "xx");
    // An Id that is not a number reads as 0.
    EXPECT_EQ(KsiazkaNadawcza_SGClick(k)->id, 0);
}

TEST(Naglowki, Kolumny)
{
    // For a total of 1000, as the three checked columns show; the Id column gets -1 instead of a
    // width.
    const auto s = szerokosciKolumn(1000);
    EXPECT_EQ(s[kLp], 40);
    EXPECT_EQ(s[kAdresat], 220);
    EXPECT_EQ(s[kMasa], 80);
    EXPECT_EQ(s[kId], -1);
}

TEST(Podpowiedz, TekstDoSchowka)
{
    const QString t = tekstDoSchowka();
    const QStringList linie = t.split("\r\n");
    // No line feed may stand without a carriage return before it.
    EXPECT_FALSE(t.contains(QRegularExpression("[^\r]\n")));
    ASSERT_EQ(linie.size(), 27); // 21 lines of text, 5 empty ones, nothing after the last CR LF
    EXPECT_EQ(linie[0], u("Skróty klawiaturowe Książki nadawczej VELKORA"));
    EXPECT_EQ(linie[1], "");
    EXPECT_EQ(linie[2], u("F2 - Opłata - ustalenie i zapisanie wysokości"));
    EXPECT_EQ(linie[5], u("Ctrl+F4 - Opłata - wyczyszczenie wszystkich pól: \"Opłata\""));
    EXPECT_EQ(linie[6], "");
    EXPECT_EQ(linie[7], u("F5 - Uwagi - wpis symbolu ZPO (za potwierdzeniem odbioru)"));
    EXPECT_EQ(linie[12], "");
    EXPECT_EQ(linie[18], "");
    EXPECT_EQ(linie[19], u("Alt+F1 - Masa - ustalenie i zapisanie wagi przesyłki w kg"));
    EXPECT_EQ(linie[23], "");
    EXPECT_EQ(linie[24], "Alt+F5 - Wczytanie danych wybranego ADRESATA");
    // The final empty piece is what split leaves after the closing CR LF.
    EXPECT_EQ(linie[25], u("Ins - Dodaj wybranego ADRESATA do Książki nadawczej"));
    EXPECT_EQ(linie[26], "");
}

} // namespace
