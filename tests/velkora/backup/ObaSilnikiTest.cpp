// Backup generations and their restore as a clerk sees them, on whichever engine holds the
// tables (the SQLite files, or the test server in the server run): only what the program reads
// back through its connection is compared, never the generation's files.
#include "Pomocnicze.h"
#include "baza/KopiaSerwera.h"
#include "baza/UstawienieSerwera.h"

#include <sqlite3.h>

using namespace velkora::kopia;

namespace {

class KopieObuSilnikow : public DaneKopii {
protected:
    // The addressees' IDs as the program reads them now.
    QList<qint64> idAdresatow()
    {
        QList<qint64> id;
        QSqlQuery q(db());
        q.exec("SELECT ID FROM adresat ORDER BY ID");
        while (q.next())
            id << q.value(0).toLongLong();
        return id;
    }
    // Every generation's marker, read by restoring each in turn (restoring changes no
    // generation), "001|002|003".
    std::string generacje()
    {
        QStringList g;
        for (int nr = 1; nr <= 3; ++nr) {
            const WynikOdtworzenia w = odtworz(nr);
            g << (w.udane ? zywy() : "nieodtworzona: " + w.komunikat);
        }
        return g.join('|').toStdString();
    }
};

TEST_F(KopieObuSilnikow, GenerationsRotateAndEachRestoresItsRows)
{
    const struct {
        QString stan;
        std::string generacje;
    } kroki[] = {{"A", "A|A|A"}, {"B", "B|A|A"}, {"D", "D|B|A"}};
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.stan.toStdString());
        ustawStan(k.stan);
        const WynikKopii w = ZapiszKopie();
        ASSERT_TRUE(w.udana) << w.blad.toStdString();
        EXPECT_EQ(w.folder, QDir::toNativeSeparators(katalog.sciezka("Bazy/001")));
        EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
        EXPECT_EQ(generacje(), k.generacje);
    }
    // Rows added since the newest generation go with the restore; their numbers are not given
    // again.
    ustawStan("E");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(baza::wykonajZapis(db(), "INSERT INTO adresat (Firma) VALUES ('nowy')"));
    const QList<qint64> poDodaniu = idAdresatow();
    ASSERT_EQ(poDodaniu.size(), 4);
    const WynikOdtworzenia w = odtworz(1);
    ASSERT_TRUE(w.udane) << w.komunikat.toStdString();
    EXPECT_EQ(zywy(), "D");
    EXPECT_EQ(idAdresatow(), QList<qint64>{1});
    ASSERT_TRUE(baza::wykonajZapis(db(), "INSERT INTO adresat (Firma) VALUES ('po')"));
    EXPECT_GT(idAdresatow().back(), poDodaniu.back());
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(KopieObuSilnikow, FailedBackupShiftsNoGenerationAndLeavesNothingBehind)
{
    ustawStan("A");
    ASSERT_TRUE(ZapiszKopie().udana);
    ustawStan("B");
    ASSERT_TRUE(ZapiszKopie().udana);
    ustawStan("C");
    const auto przed = katalog.migawka();

    // Another session holds the addressees' table so that no snapshot can be read of it.
    baza::Polaczenie inny("blokujacy");
    ASSERT_TRUE(inny.otworz());
    QSqlQuery blokada(inny.db());
    if (naSerwerze()) {
        ASSERT_TRUE(blokada.exec("BEGIN"));
        ASSERT_TRUE(blokada.exec("LOCK TABLE adresat IN ACCESS EXCLUSIVE MODE"));
    } else {
        ASSERT_EQ(sqlite3_exec(inny.uchwyt(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    const WynikKopii w = ZapiszKopie({}, 300);
    if (naSerwerze())
        blokada.exec("ROLLBACK");
    else
        sqlite3_exec(inny.uchwyt(), "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_FALSE(w.udana);
    EXPECT_FALSE(w.blad.isEmpty());
    EXPECT_EQ(katalog.migawka(), przed) << w.blad.toStdString();
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
    inny.zamknij();
    EXPECT_EQ(generacje(), "B|A|A");
}

// The SQLite files' counterpart, a sibling program on this PC, is Odtworzenie's own case.
TEST_F(KopieObuSilnikow, RestoreRefusedWhileAnotherWorkstationIsConnectedNamesIt)
{
    if (!naSerwerze())
        GTEST_SKIP() << "server run only";
    ustawStan("A");
    ASSERT_TRUE(ZapiszKopie().udana);
    ustawStan("B");
    // Another program's connection holds the shared lock, as every program's does.
    baza::Polaczenie inny("stanowisko");
    ASSERT_TRUE(inny.otworz());
    const WynikOdtworzenia w = odtworz(1);
    EXPECT_FALSE(w.udane);
    EXPECT_TRUE(w.komunikat.contains(baza::nazwaAplikacji())) << w.komunikat.toStdString();
    EXPECT_EQ(zywy(), "B");
    inny.zamknij();
    const WynikOdtworzenia po = odtworz(1);
    EXPECT_TRUE(po.udane) << po.komunikat.toStdString();
    EXPECT_EQ(zywy(), "A");
}

TEST(NarzedzieSerwera, OlderClientThanTheServerIsNamedWithBothVersions)
{
    const struct {
        const char *narzedzie, *serwer;
        bool zaStare;
    } przypadki[] = {{"15.8", "16.4", true},
                     {"16.1", "16.4", false},
                     {"17.2", "16.4", false},
                     {"9.6", "10.23", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.narzedzie) + " / " + p.serwer);
        const auto t = baza::narzedzieZaStare("pg_dump", p.narzedzie, p.serwer);
        ASSERT_EQ(t.has_value(), p.zaStare);
        if (t) {
            EXPECT_TRUE(t->contains(QString(p.narzedzie)) && t->contains(QString(p.serwer)) &&
                        t->contains("pg_dump"))
                << t->toStdString();
        }
    }
}

} // namespace
