// The register entries of a printed book: recorded whatever "automatyczne" says, none after No,
// REWERS switched off first, the notes rule, rows without an addressee skipped.
#include "dispatch/RejestrKsiazki.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using core::Odpowiedz;
using namespace velkora::ksiazka;

namespace {

// One fixed moment is passed to every recording, so the tests do not depend on the clock.
const QDateTime kChwila(QDate(2024, 3, 5), QTime(14, 30, 0));

// Builds a row with the ID, dispatch number, notes and COD amount set; every other cell is empty.
Wiersz wiersz(const QString& id, const QString& numer = {}, const QString& uwagi = {},
              const QString& pobranie = {})
{
    Wiersz w;
    w[kId] = id;
    w[kNrNadawczy] = numer;
    w[kUwagi] = uwagi;
    w[kPobranie] = pobranie;
    return w;
}

class RejestrKsiazki : public ::testing::Test {
protected:
    // Opens the database with the vederov table that the entries go into.
    void SetUp() override { ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Vederov})); }
    // ID_adresat, ID_nadawca, Zdarzenie, Kwota, Uwagi of every entry in order.
    QStringList wpisy()
    {
        QStringList w;
        QSqlQuery q(polaczenie.db());
        // A failed query returns the single line "error", so any comparison fails instead of
        // seeing an empty register.
        if (!q.exec(
                "SELECT ID_adresat, ID_nadawca, Zdarzenie, Kwota, Uwagi FROM vederov ORDER BY ID"))
            return {"error"};
        while (q.next())
            w << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString(), q.value(4).toString());
        return w;
    }
    // Builds the recording context from the open database, the given options and whether REWERS is
    // on.
    rejestr::KontekstRejestru kontekst(rejestr::OpcjeRejestru o, bool rewers = false)
    {
        return {polaczenie.db(), o, rewers};
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    baza::Polaczenie polaczenie{"rejestr_ksiazki"};
};

TEST_F(RejestrKsiazki, OptionsOffStillRecordEveryRow)
{
    const QList<Wiersz> w = {wiersz("7", "00017", "ZPO", "12,00"), wiersz("8", "", "ZPO"),
                             wiersz("9", "00019", "REWERS: pilne")};
    EXPECT_EQ(DodajDoVederovuKsiazkeNadawcza(kontekst({false, false}), w, 3, {}, kChwila).dodane,
              3);
    EXPECT_EQ(wpisy(), (QStringList{QString::fromUtf8("7|3|przesyłka polecona|12,00|R-00017 ZPO"),
                                    QString::fromUtf8("8|3|przesyłka polecona||ZPO"),
                                    QString::fromUtf8("9|3|przesyłka polecona||R-00019 pilne")}));
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}

TEST_F(RejestrKsiazki, QuestionDecides)
{
    const QList<Wiersz> w = {wiersz("7"), wiersz("8")};
    komunikaty.odpowiedz(Odpowiedz::Nie);
    bool rewersWylaczony = false;
    EXPECT_EQ(DodajDoVederovuKsiazkeNadawcza(
                  kontekst({true, true}, true), w, 3, [&] { rewersWylaczony = true; }, kChwila)
                  .dodane,
              0);
    EXPECT_TRUE(wpisy().isEmpty());
    EXPECT_FALSE(rewersWylaczony); // No ends it before anything changes
    EXPECT_EQ(komunikaty.teksty(), QStringList{rejestr::kPytanieORejestr});

    komunikaty.wyczysc();
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_EQ(DodajDoVederovuKsiazkeNadawcza(kontekst({false, true}), w, 3, {}, kChwila).dodane, 2);
    EXPECT_EQ(wpisy().size(), 2);
}

TEST_F(RejestrKsiazki, RewersIsSwitchedOffBeforeTheFirstEntry)
{
    int wpisowPrzyWylaczeniu = -1;
    const QList<Wiersz> w = {wiersz("7", "", "REWERS: ZPO")};
    DodajDoVederovuKsiazkeNadawcza(
        kontekst({false, false}, true), w, 3, [&] { wpisowPrzyWylaczeniu = int(wpisy().size()); },
        kChwila);
    EXPECT_EQ(wpisowPrzyWylaczeniu, 0);
    // The notes carry no "REWERS " of the switch.
    EXPECT_EQ(wpisy(), QStringList{QString::fromUtf8("7|3|przesyłka polecona||ZPO")});
}

TEST_F(RejestrKsiazki, SkippedRowsStillMakeAWholeRecording)
{
    const auto wynik = DodajDoVederovuKsiazkeNadawcza(kontekst({true, false}),
                                                      {wiersz("0"), wiersz("")}, 3, {}, kChwila);
    EXPECT_EQ(wynik.dodane, 0);
    EXPECT_TRUE(wynik.pelny);
    EXPECT_TRUE(wpisy().isEmpty());
}

TEST_F(RejestrKsiazki, RowsWithoutAnAddresseeAreSkippedABadOneStops)
{
    // A book file keeps a row without an addressee as ID 0.
    const QList<Wiersz> w = {wiersz(""), wiersz("7"), wiersz("0"), wiersz("x1"), wiersz("8")};
    const auto wynik = DodajDoVederovuKsiazkeNadawcza(kontekst({true, false}), w, 3, {}, kChwila);
    EXPECT_EQ(wynik.dodane, 1);
    EXPECT_FALSE(wynik.pelny);
    EXPECT_EQ(wpisy(), QStringList{QString::fromUtf8("7|3|przesyłka polecona||")});
    ASSERT_EQ(komunikaty.wszystkie().size(), 1);
    EXPECT_EQ(komunikaty.wszystkie().front().rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_TRUE(komunikaty.teksty().front().contains("wierszu 4"));
}

TEST_F(RejestrKsiazki, NoSenderRecordsNothing)
{
    EXPECT_FALSE(
        DodajDoVederovuKsiazkeNadawcza(kontekst({true, false}), {wiersz("7")}, 0, {}, kChwila)
            .pelny);
    EXPECT_TRUE(wpisy().isEmpty());
    EXPECT_EQ(komunikaty.teksty(), QStringList{rejestr::kNieZapisano});
}

} // namespace
