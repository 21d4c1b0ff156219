// The fast row reader: values as stored, bound values of every kind, errors like other reads.
#include "baza/WierszeUtf8.h"

#include "BazaTestowa.h"
#include "baza/TabeleAdresowe.h"

namespace {

using baza::Tabela;
using Wiersze = BazaTestowa;

// Each value arrives as a string_view of UTF-8 bytes and is decoded into a QString; ok, when
// given, receives czytajWierszeUtf8's return value.
QList<QStringList> czytaj(QSqlDatabase db, const baza::Zapytanie& z, bool* ok = nullptr)
{
    QList<QStringList> wynik;
    const bool udane = baza::czytajWierszeUtf8(db, z, [&](baza::WierszUtf8 w) {
        QStringList wiersz;
        for (std::string_view k : w)
            wiersz << QString::fromUtf8(k.data(), qsizetype(k.size()));
        wynik << wiersz;
    });
    if (ok)
        *ok = udane;
    return wynik;
}

TEST_F(Wiersze, ValuesComeAsStoredWithBoundValuesOfEveryKind)
{
    // An apostrophe, Polish letters and a four-byte emoji check that the stored bytes come back
    // unchanged; the second row, in group 8, must not match.
    core::RekordAdresowy r = rekord(QString::fromUtf8("O'Brien Łódź"), 7);
    r.Nazwisko = QString::fromUtf8("Żółć 😀");
    const qint64 id = *baza::dodajRekord(db(), Tabela::Adresat, r);
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Inna", 8)));

    bool ok = false;
    // The bound values are text, an integer, a null and a double. The NULL column comes back as an
    // empty string, ID as decimal digits and 2.5 as "2.5".
    const auto wiersze = czytaj(db(),
                                {"SELECT Firma, Nazwisko, NULL, ID, 2.5 FROM adresat "
                                 "WHERE Firma = ? AND Grupa = ? AND ? IS NULL AND ? < 3.0",
                                 {r.Firma, qint64(7), QVariant(), 2.5}},
                                &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(wiersze[0], (QStringList{r.Firma, r.Nazwisko, "", QString::number(id), "2.5"}));
    EXPECT_TRUE(msg.wszystkie().isEmpty());

    // A statement with no matching row gives an empty list, and ok is still true.
    EXPECT_TRUE(czytaj(db(), {"SELECT ID FROM adresat WHERE Grupa = ?", {99}}, &ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST_F(Wiersze, FailuresAreReportedLikeOtherReads)
{
    bool ok = true;
    czytaj(db(), {"SELECT Brak FROM adresat", {}}, &ok);
    EXPECT_FALSE(ok);
    // On a test server the message carries the server prefix and the server's own wording.
    if (serwerTestowy()) {
        ASSERT_EQ(msg.teksty().size(), 1);
        EXPECT_TRUE(msg.teksty()[0].startsWith(
            "Błąd serwera bazy danych: ERROR:  column \"brak\" does not exist"))
            << msg.teksty()[0].toStdString();
        return; // the rest is about locks on the SQLite files
    }
    EXPECT_EQ(msg.teksty(), QStringList{"no such column: Brak"});

    // Another program writing the file past the wait limit.
    msg.wyczysc();
    baza::Polaczenie inny("inny program");
    ASSERT_TRUE(inny.otworz({Tabela::Adresat}));
    polaczenie.ustawLimitOczekiwania(50);
    QSqlQuery blokada(inny.db());
    // BEGIN EXCLUSIVE on the other connection holds the file, so the read waits out the limit of
    // 50 and then fails with kTekstBazaZajeta and the file's path.
    ASSERT_TRUE(blokada.exec("BEGIN EXCLUSIVE"));
    czytaj(db(), {"SELECT ID FROM adresat", {}}, &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].startsWith(baza::kTekstBazaZajeta));
    EXPECT_TRUE(msg.teksty()[0].contains(katalog.sciezka("Bazy/adresat.db")));
    ASSERT_TRUE(blokada.exec("ROLLBACK"));

    // No read lock outlives the call: the other program can write at once.
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("A")));
    czytaj(db(), {"SELECT ID FROM adresat", {}}, &ok);
    EXPECT_TRUE(ok);
    // With a wait limit of 0, the other connection's insert succeeds only if the earlier read left
    // no lock behind.
    inny.ustawLimitOczekiwania(0);
    EXPECT_TRUE(baza::dodajRekord(inny.db(), Tabela::Adresat, rekord("B")));
}

} // namespace
