/*
 * Tests the address-table and register functions against the BazaTestowa fixture. Records filled
 * in every text column must come back equal after insert, read and update, in both the sender and
 * addressee tables. Numbers of deleted rows must not be given again, even after the connection is
 * closed and reopened. The batched reader must give each announced number its own record. Register
 * entries must round-trip, with the date stored as text. Each test that expects no failure ends by
 * checking that msg collected no message.
 */
#include "baza/TabeleAdresowe.h"

#include "BazaTestowa.h"
#include "baza/Rejestr.h"

namespace {

using baza::Tabela;

// Puts the column's own name and n into each text column, so pelny(1) and pelny(2) differ in every
// column, and a column that is swapped or dropped on save shows up as a mismatch.
core::RekordAdresowy pelny(int n)
{
    core::RekordAdresowy r;
    r.Grupa = 7;
    for (int i = 0; i < core::RekordAdresowy::kolumnyTekstowe().size(); ++i)
        r.tekst(i) =
            QString::fromUtf8("%1 ąę %2").arg(core::RekordAdresowy::kolumnyTekstowe()[i]).arg(n);
    return r;
}

using RekordyAdresowe = BazaTestowa;

TEST_F(RekordyAdresowe, EveryColumnRoundTripsThroughInsertAndUpdate)
{
    for (Tabela t : {Tabela::Nadawca, Tabela::Adresat}) {
        core::RekordAdresowy r = pelny(1);
        const auto id = baza::dodajRekord(db(), t, r);
        ASSERT_TRUE(id);
        // A record read back compares equal only after its ID is set to the number dodajRekord
        // gave.
        r.ID = *id;
        EXPECT_EQ(baza::wczytajRekord(db(), t, *id), r);

        core::RekordAdresowy zmieniony = pelny(2);
        zmieniony.ID = *id;
        // Grupa goes from 7 to 0, so the update is checked on the numeric column as well as the
        // texts.
        zmieniony.Grupa = 0;
        EXPECT_TRUE(baza::zapiszRekord(db(), t, zmieniony));
        EXPECT_EQ(baza::wczytajRekord(db(), t, *id), zmieniony);
    }
    // An empty record stores empty texts, never NULL.
    const auto id = baza::dodajRekord(db(), Tabela::Adresat, core::RekordAdresowy{});
    ASSERT_TRUE(id);
    // Raw SQL checks the stored values themselves: a count of 1 means Firma and Inne hold ''
    // rather than NULL, and Visible is 1.
    EXPECT_EQ(wartosc(QString("SELECT count(*) FROM adresat WHERE ID = %1 AND Firma = '' AND "
                              "Inne = '' AND Visible = 1")
                          .arg(*id)),
              1);
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(RekordyAdresowe, NumbersAreNeverGivenAgain)
{
    auto dodaj = [this](Tabela t) {
        // Groups have their own insert function; sender and addressee tables take a record.
        return t == Tabela::Grupy ? baza::dodajGrupe(db(), "GRUPA")
                                  : baza::dodajRekord(db(), t, rekord("A"));
    };
    for (Tabela t : {Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy}) {
        const QString n = baza::nazwaTabeli(t);
        ASSERT_TRUE(dodaj(t));
        const auto najnowszy = dodaj(t);
        ASSERT_TRUE(najnowszy);
        // The newest row is deleted before reopening, so a number taken from the highest remaining
        // ID would give the deleted number again and fail the EXPECT_GT below.
        ASSERT_TRUE(
            QSqlQuery(db()).exec(QString("DELETE FROM %1 WHERE ID = %2").arg(n).arg(*najnowszy)));
        polaczenie.zamknij(); // a later start of the program, too
        ASSERT_TRUE(polaczenie.otworz());
        const auto nastepny = dodaj(t);
        ASSERT_TRUE(nastepny);
        EXPECT_GT(*nastepny, *najnowszy) << n.toStdString();
    }
}

// A label run announces its numbers and reads them a batch at a time: every announced number
// gives its own record (or none), in any order, across batch borders, with numbers repeated,
// missing, or not announced at all.
TEST_F(RekordyAdresowe, ReaderOfAnnouncedNumbersGivesEachItsOwnRecord)
{
    QList<qint64> ids;
    {
        baza::Transakcja t(db());
        for (int i = 0; i < 600; ++i)
            ids << *baza::dodajRekord(db(), Tabela::Adresat, pelny(i));
        ASSERT_TRUE(t.zatwierdz());
    }
    // ids[300] is gone, so its announced number must read as nullopt.
    ASSERT_TRUE(baza::usunRekord(db(), Tabela::Adresat, ids[300]));
    QList<qint64> kolejne(ids.rbegin(), ids.rend()); // an order of the run's own
    kolejne.insert(10, ids[5]);                       // printed twice
    // kolejne now has 602 entries: the 600 numbers in reverse, ids[5] again at index 10, and a
    // number 1000 past the last one at index 400.
    kolejne.insert(400, ids.last() + 1000);           // never existed

    baza::CzytnikRekordow czytnik(db(), Tabela::Adresat);
    czytnik.zapowiedz(kolejne);
    for (qint64 id : kolejne) {
        const auto r = czytnik.wczytaj(id);
        // indexOf maps a number back to the pelny index it was built from; -1 marks the number
        // that never existed.
        const qsizetype i = ids.indexOf(id);
        if (i < 0 || i == 300) {
            EXPECT_EQ(r, std::nullopt) << id;
            continue;
        }
        core::RekordAdresowy oczekiwany = pelny(int(i));
        oczekiwany.ID = id;
        EXPECT_EQ(r, oczekiwany) << id;
    }
    // Read again out of order, and a number nobody announced.
    EXPECT_EQ(czytnik.wczytaj(ids[1])->ID, ids[1]);
    EXPECT_EQ(czytnik.wczytaj(ids[599])->ID, ids[599]);
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

using WpisyRejestru = BazaTestowa;

TEST_F(WpisyRejestru, EntryRoundTripsWithItsDateAsIsoText)
{
    // Hour 7, minute 5 and second 9 check zero padding: they are stored as 07:05:09.
    baza::WpisRejestru w{0,
                         12,
                         3,
                         QDateTime(QDate(2024, 2, 29), QTime(7, 5, 9)),
                         QString::fromUtf8("przesyłka polecona"),
                         "1234,50",
                         QString::fromUtf8("R-00012 za zwrotnym poświadczeniem")};
    const auto id = baza::dodajWpis(db(), w);
    ASSERT_TRUE(id);
    w.ID = *id;
    EXPECT_EQ(baza::wczytajWpis(db(), *id), w);
    // vederov holds only this entry, so the SELECT needs no WHERE; the stored text uses a space
    // between date and time.
    EXPECT_EQ(wartosc("SELECT Data FROM vederov"), "2024-02-29 07:05:09");

    w.Kwota = "0,00";
    // Adding a day moves this month-end date into the next month, so the update is checked on a
    // changed date and not only on the day field.
    w.Data = w.Data.addDays(1);
    EXPECT_TRUE(baza::zapiszWpis(db(), w));
    EXPECT_EQ(baza::wczytajWpis(db(), *id), w);
    EXPECT_TRUE(baza::usunWpis(db(), *id));
    // Once the entry is deleted, reading its number gives nullopt, not an error.
    EXPECT_EQ(baza::wczytajWpis(db(), *id), std::nullopt);
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

} // namespace
