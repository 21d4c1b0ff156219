// Moving the demo office onto the test server and back, window-less: the same rows and counters
// come back, and every refusal or failure leaves the data directory and the server as they were.
#include "DaneDemo.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Przerwanie.h"
#include "SerwerTestowy.h"
#include "backup/PrzeniesienieWsadowe.h"
#include "baza/Baza.h"
#include "baza/Schemat.h"
#include "baza/UstawienieSerwera.h"
#include "mainwindow/uSerwer.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkora::przeniesienie;

namespace {

const QString kZrodlo = QStringLiteral(ZRODLA "/data");

struct Wynik {
    int kod;
    QString wyjscie, bledy;
};

Wynik przenies(const QStringList& argumenty)
{
    QString w, b;
    QTextStream sw(&w), sb(&b);
    const int kod = przeniesWsadowo(QStringList{"Velkora"} + argumenty, sw, sb);
    return {kod, w, b};
}

// Every row of every table and each table's counter, as text, read through Qt's driver.
std::map<QString, QStringList> tabele(QSqlDatabase db, const QString& schemat)
{
    std::map<QString, QStringList> wynik;
    for (baza::Tabela t : baza::wszystkieTabele()) {
        const QString n = baza::nazwaTabeli(t);
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QString("SELECT * FROM %1%2 ORDER BY ID").arg(schemat, n)))
            << n.toStdString();
        QStringList& wiersze = wynik[n];
        while (q.next()) {
            QStringList w;
            for (int k = 0; k < q.record().count(); ++k)
                w << (q.isNull(k) ? "NULL" : q.value(k).toString());
            wiersze << w.join('|');
        }
    }
    return wynik;
}

// The demo set's tables in the SQLite files of katalog, with their counters.
std::map<QString, QStringList> tabeleSqlite(const QString& katalog, const QString& folder = "Bazy")
{
    std::map<QString, QStringList> wynik;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "porownanie");
        db.setDatabaseName(":memory:");
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (baza::Tabela t : baza::wszystkieTabele())
            EXPECT_TRUE(q.exec(QString("ATTACH DATABASE '%1/%2/%3.db' AS %3")
                                   .arg(katalog, folder, baza::nazwaTabeli(t))));
        wynik = tabele(db, "");
        for (baza::Tabela t : baza::wszystkieTabele()) {
            const QString n = baza::nazwaTabeli(t);
            q.exec(QString("SELECT coalesce(max(seq), 0) FROM %1.sqlite_sequence").arg(n));
            wynik["licznik " + n] = {q.next() ? q.value(0).toString() : "?"};
        }
    }
    QSqlDatabase::removeDatabase("porownanie");
    return wynik;
}

// One statement on a table's file as another program would change it.
bool zmienPlik(const QString& plik, const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "zmiana");
        db.setDatabaseName(plik);
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase("zmiana");
    return ok;
}

class Przeniesienie : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!serwerTestowy())
            GTEST_SKIP() << "only against the test server";
        // The demo office on SQLite files, whatever engine the fixture's directory named.
        ASSERT_TRUE(baza::zapiszUstawienieSerwera({}));
        QString blad;
        ASSERT_TRUE(demo::zapiszDaneDemo({.katalog = katalog.katalog(), .zrodlo = kZrodlo}, &blad))
            << blad.toStdString();
        ASSERT_TRUE(baza_.utworzona());
    }

    // The suite's tables on the server, by name.
    QStringList tabeleNaSerwerze()
    {
        QStringList n;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "sprawdzenie");
            db.setConnectOptions(baza_.polaczenie());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec(
                "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY 1");
            while (q.next())
                n << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("sprawdzenie");
        return n;
    }

    // The rows of the suite's tables on the server, as tabele() gives them.
    std::map<QString, QStringList> wierszeNaSerwerze()
    {
        std::map<QString, QStringList> w;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wiersze");
            db.setConnectOptions(baza_.polaczenie());
            EXPECT_TRUE(db.open());
            w = tabele(db, "");
        }
        QSqlDatabase::removeDatabase("wiersze");
        return w;
    }

    // Statements on the fixture's database, as its administrator would run them.
    bool naSerwerze(const QStringList& sql)
    {
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "administrator");
            db.setConnectOptions(baza_.polaczenie());
            ok = db.open();
            for (const QString& s : sql)
                ok = ok && QSqlQuery(db).exec(s);
        }
        QSqlDatabase::removeDatabase("administrator");
        return ok;
    }

    bool usunTabeleZSerwera()
    {
        QStringList sql;
        for (baza::Tabela t : baza::wszystkieTabele())
            sql << "DROP TABLE IF EXISTS " + baza::nazwaTabeli(t);
        return naSerwerze(sql);
    }

    Wynik naSerwer(const QString& polaczenie)
    {
        return przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer, polaczenie});
    }

    Wynik zSerwera() { return przenies({"--data-dir", katalog.katalog(), kArgumentZSerwera}); }

    KatalogTestowy katalog;
    BazaNaSerwerze baza_;
};

// Only the rows of each table, as the server holds them (its counters are its sequences').
std::map<QString, QStringList> bezLicznikow(std::map<QString, QStringList> t)
{
    std::erase_if(t, [](const auto& w) { return w.first.startsWith("licznik "); });
    return t;
}

TEST_F(Przeniesienie, RoundTripGivesBackTheSameRowsAndCounters)
{
    // A deleted addressee leaves the counter above the largest ID: its number stays used.
    ASSERT_TRUE(zmienPlik(katalog.sciezka("Bazy/adresat.db"),
                          "DELETE FROM adresat WHERE ID = (SELECT max(ID) FROM adresat)"));
    const auto przed = tabeleSqlite(katalog.katalog());
    ASSERT_GT(przed.at("vederov").size(), 0);

    const Wynik na =
        przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer, baza_.polaczenie()});
    ASSERT_EQ(na.kod, 0) << na.bledy.toStdString();
    const QString folder = na.wyjscie.trimmed();
    EXPECT_TRUE(folder.startsWith("Bazy/sqlite-")) << folder.toStdString();
    // The files are kept untouched aside; none stays where the programs would open it.
    EXPECT_EQ(tabeleSqlite(katalog.katalog(), folder), przed);
    for (baza::Tabela t : baza::wszystkieTabele())
        EXPECT_FALSE(QFileInfo::exists(katalog.sciezka(baza::plikTabeli(t))));
    EXPECT_EQ(std::get<baza::Serwer>(baza::ustawienieSerwera()).polaczenie, baza_.polaczenie());

    const Wynik z = przenies({"--data-dir", katalog.katalog(), kArgumentZSerwera});
    ASSERT_EQ(z.kod, 0) << z.bledy.toStdString();
    EXPECT_EQ(tabeleSqlite(katalog.katalog()), przed);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(baza::ustawienieSerwera()));
    EXPECT_TRUE(QDir(katalog.sciezka("Bazy")).entryList({"*.nowy"}, QDir::Files).isEmpty());
}

TEST_F(Przeniesienie, RefusesAServerHoldingTheTablesAndChangesNothing)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "zajeta");
        db.setConnectOptions(baza_.polaczenie());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("CREATE TABLE grupy (id bigint)"));
    }
    QSqlDatabase::removeDatabase("zajeta");
    const auto przed = katalog.migawka();
    const Wynik w =
        przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer, baza_.polaczenie()});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains("zawiera już tabele programu")) << w.bledy.toStdString();
    EXPECT_EQ(katalog.migawka(), przed);
    EXPECT_EQ(tabeleNaSerwerze(), QStringList{"grupy"});
}

TEST_F(Przeniesienie, FailureMidCopyLeavesTheServerEmptyAndTheFilesInPlace)
{
    // SQLite keeps text in a number column; the server refuses it in the fourth table copied.
    ASSERT_TRUE(zmienPlik(katalog.sciezka("Bazy/vederov.db"),
                          "UPDATE vederov SET ID_adresat = 'nie liczba' WHERE ID = "
                          "(SELECT max(ID) FROM vederov)"));
    const auto przed = katalog.migawka();
    const Wynik w =
        przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer, baza_.polaczenie()});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains("vederov")) << w.bledy.toStdString();
    EXPECT_EQ(katalog.migawka(), przed);
    EXPECT_EQ(tabeleNaSerwerze(), QStringList());
}

// A --from-server killed at each of its steps, then a program's start or the next --from-server:
// the office is either on the server with no file of the move left in Bazy/, or on the complete
// files (the server's rows and counters) with the setting gone; never a mix, and the clerk is
// told what the start found.
TEST_F(Przeniesienie, KilledMoveFromTheServerIsPutRightByTheNextStartOrMove)
{
    const auto przed = tabeleSqlite(katalog.katalog());
    ASSERT_EQ(
        przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer, baza_.polaczenie()}).kod, 0);
    const QDir bazy(katalog.sciezka("Bazy"));
    const QStringList wzorPlikow = {"*.db", "*.nowy", "*-journal"};
    const auto zSerwera = [&] { return przenies({"--data-dir", katalog.katalog(), kArgumentZSerwera}); };
    KomunikatySkrypt msg;
    for (const char* potem : {"start", "--from-server"}) {
        int krok = 1;
        for (bool zabity = true; zabity; ++krok) {
            SCOPED_TRACE(QString("killed at point %1, then %2").arg(krok).arg(potem).toStdString());
            zabity = zabijWPunkcie(krok, [&] { zSerwera(); });
            const bool przerwana = bazy.exists(".dziennik");
            msg.wyczysc();
            if (QString(potem) == "start") {
                baza::Polaczenie p("start");
                EXPECT_TRUE(p.otworz());
            } else {
                // Refused when the killed move had got as far as removing the setting.
                const bool bylNaSerwerze =
                    std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera());
                const Wynik w = zSerwera();
                EXPECT_EQ(w.kod, bylNaSerwerze ? 0 : 1) << w.bledy.toStdString();
            }
            EXPECT_EQ(msg.wszystkie().isEmpty(), !przerwana);
            EXPECT_FALSE(bazy.exists(".dziennik"));
            if (std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera())) {
                EXPECT_TRUE(zabity);
                EXPECT_EQ(bazy.entryList(wzorPlikow, QDir::Files), QStringList());
                continue;
            }
            EXPECT_EQ(tabeleSqlite(katalog.katalog()), przed);
            EXPECT_EQ(bazy.entryList({"*.nowy", "*-journal"}, QDir::Files), QStringList());
            // Back on the server for the next kill.
            for (const QString& f : bazy.entryList(wzorPlikow, QDir::Files))
                ASSERT_TRUE(QFile::remove(bazy.filePath(f)));
            ASSERT_TRUE(baza::zapiszUstawienieSerwera(baza_.polaczenie()));
            if (HasFatalFailure())
                return;
        }
        // Kills struck among the files, their renames and the setting.
        EXPECT_GT(krok, 2 * int(baza::wszystkieTabele().size())) << potem;
    }
}

// A --to-server killed at each of its steps, then a program's start, a --to-server or a
// --from-server: either the office is on its files with no setting (tables a kill left on the
// server go with the next move to that server), or on the server with every table file in the
// dated folder as it was and none left in Bazy/; never a mix.
TEST_F(Przeniesienie, KilledMoveToTheServerIsPutRightByTheNextStartOrMove)
{
    const auto przed = tabeleSqlite(katalog.katalog());
    const QDir bazy(katalog.sciezka("Bazy"));
    const QStringList wzorPlikow = {"*.db", "*-journal", "*-wal", "*-shm"};
    const auto odlozone = [&] { return bazy.entryList({"sqlite-*"}, QDir::Dirs); };
    KomunikatySkrypt msg;
    for (const char* potem : {"start", "--to-server", "--from-server"}) {
        int krok = 1;
        bool poSetcie = false, naPlikach = false;
        for (bool zabity = true; zabity; ++krok) {
            SCOPED_TRACE(QString("killed at point %1, then %2").arg(krok).arg(potem).toStdString());
            zabity = zabijWPunkcie(krok, [&] { naSerwer(baza_.polaczenie()); });
            const bool przerwana = bazy.exists(".dziennik");
            // What the kill left is told by the setting alone: nothing afterwards writes it.
            const bool bylNaSerwerze =
                std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera());
            (bylNaSerwerze ? poSetcie : naPlikach) |= zabity;
            // Tables no setting names are there only as vouched for (a kill before the COMMIT
            // left none: the server rolled the copy back).
            if (!bylNaSerwerze && !bazy.exists(".tabele-na-serwerze")) {
                EXPECT_EQ(tabeleNaSerwerze(), QStringList());
            }
            msg.wyczysc();
            if (QString(potem) == "start") {
                baza::Polaczenie p("start");
                EXPECT_TRUE(p.otworz());
            } else if (QString(potem) == "--to-server") {
                const Wynik w = naSerwer(baza_.polaczenie());
                EXPECT_EQ(w.kod, bylNaSerwerze ? 1 : 0) << w.bledy.toStdString();
            } else {
                const Wynik w = zSerwera();
                EXPECT_EQ(w.kod, bylNaSerwerze ? 0 : 1) << w.bledy.toStdString();
            }
            EXPECT_EQ(msg.wszystkie().isEmpty(), !przerwana);
            EXPECT_FALSE(bazy.exists(".dziennik"));
            const bool naSerwerze = std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera());
            if (naSerwerze) {
                EXPECT_EQ(bazy.entryList(wzorPlikow, QDir::Files), QStringList());
            }
            if (bylNaSerwerze) {
                // Every file in the one dated folder, as it was; the server holds the same.
                ASSERT_EQ(odlozone().size(), 1) << odlozone().join(' ').toStdString();
                EXPECT_EQ(tabeleSqlite(katalog.katalog(), "Bazy/" + odlozone()[0]), przed);
            } else {
                // Killed before the setting: the files were never moved, and are in use.
                EXPECT_TRUE(zabity);
                EXPECT_EQ(odlozone().size(), naSerwerze ? 1 : 0);
                if (!naSerwerze) {
                    EXPECT_EQ(tabeleSqlite(katalog.katalog()), przed);
                    const Wynik w = naSerwer(baza_.polaczenie());
                    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
                }
            }
            EXPECT_FALSE(bazy.exists(".tabele-na-serwerze"));
            if (std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera())) {
                EXPECT_EQ(wierszeNaSerwerze(), bezLicznikow(przed));
                const Wynik z = zSerwera();
                ASSERT_EQ(z.kod, 0) << z.bledy.toStdString();
            }
            EXPECT_EQ(tabeleSqlite(katalog.katalog()), przed);
            // As before the next kill: files in use, an empty server, no folder put aside.
            ASSERT_TRUE(usunTabeleZSerwera());
            for (const QString& f : odlozone())
                ASSERT_TRUE(QDir(bazy.filePath(f)).removeRecursively());
            if (HasFatalFailure())
                return;
        }
        // Kills struck on both sides of the setting, and among the files put aside.
        EXPECT_TRUE(poSetcie && naPlikach) << potem;
        EXPECT_GT(krok, int(baza::wszystkieTabele().size())) << potem;
    }
}

// Tables a killed move left on its server are replaced only by a move to that same server: the
// same database under another connection string, or after the vouching is gone, is refused.
TEST_F(Przeniesienie, TablesOfAKilledMoveAreReplacedOnlyByAMoveToTheSameServer)
{
    const auto przed = tabeleSqlite(katalog.katalog());
    KomunikatySkrypt msg;
    // The first kill that leaves the tables committed with no setting, each put right by a
    // start before the next.
    for (int krok = 1; tabeleNaSerwerze().isEmpty(); ++krok) {
        ASSERT_TRUE(zabijWPunkcie(krok, [&] { naSerwer(baza_.polaczenie()); }));
        baza::Polaczenie p("start");
        ASSERT_TRUE(p.otworz());
    }
    ASSERT_FALSE(std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera()));
    ASSERT_FALSE(tabeleNaSerwerze().isEmpty());
    // A row the clerk adds to the files meanwhile reaches the server with the next move.
    ASSERT_TRUE(zmienPlik(katalog.sciezka("Bazy/adresat.db"),
                          "DELETE FROM adresat WHERE ID = (SELECT min(ID) FROM adresat)"));
    const auto poZmianie = tabeleSqlite(katalog.katalog());
    ASSERT_NE(poZmianie, przed);

    const Wynik inny = naSerwer(baza_.polaczenie() + " connect_timeout=10");
    EXPECT_EQ(inny.kod, 1);
    EXPECT_TRUE(inny.bledy.contains("zawiera już tabele programu")) << inny.bledy.toStdString();
    EXPECT_EQ(wierszeNaSerwerze(), bezLicznikow(przed));

    const Wynik ten = naSerwer(baza_.polaczenie());
    ASSERT_EQ(ten.kod, 0) << ten.bledy.toStdString();
    EXPECT_EQ(wierszeNaSerwerze(), bezLicznikow(poZmianie));

    // Back on the files, the vouching went with the move that used it.
    ASSERT_EQ(zSerwera().kod, 0);
    const Wynik znowu = naSerwer(baza_.polaczenie());
    EXPECT_EQ(znowu.kod, 1);
    EXPECT_TRUE(znowu.bledy.contains("zawiera już tabele programu")) << znowu.bledy.toStdString();
}

// The options' server window: a "Nie" moves nothing; "Tak" moves the tables with the bar at its
// end and the buttons after the new setting, and back again.
TEST_F(Przeniesienie, TheServerWindowAsksMovesAndShowsWhereTheTablesAre)
{
    const auto przed = tabeleSqlite(katalog.katalog());
    KomunikatySkrypt msg;
    velkora::TfSerwer okno;
    okno.naSerwer = [](const QString& p, const baza::PostepPrzeniesienia& postep) {
        return baza::przeniesNaSerwer(p, postep);
    };
    okno.zSerwera = [](const baza::PostepPrzeniesienia& postep) {
        return baza::przeniesZSerwera(postep);
    };
    EXPECT_TRUE(okno.b_NaSerwer->isEnabled());
    EXPECT_FALSE(okno.b_ZSerwera->isEnabled());
    // A refused string is said at once, with no question.
    okno.Edit1->setText("postgresql://serwer/biuro");
    okno.b_NaSerwer->click();
    ASSERT_EQ(msg.wszystkie().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].contains("URI")) << msg.teksty()[0].toStdString();
    msg.wyczysc();
    okno.Edit1->setText(baza_.polaczenie());
    msg.odpowiedz(core::Odpowiedz::Nie);
    okno.b_NaSerwer->click();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(baza::ustawienieSerwera()));
    EXPECT_EQ(tabeleNaSerwerze(), QStringList());

    msg.wyczysc();
    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.b_NaSerwer->click();
    EXPECT_TRUE(std::holds_alternative<baza::Serwer>(baza::ustawienieSerwera()));
    EXPECT_EQ(okno.ProgressBar1->value(), 100);
    ASSERT_EQ(msg.teksty().size(), 2);
    EXPECT_TRUE(msg.teksty()[1].startsWith("Tabele przeniesiono na serwer."))
        << msg.teksty()[1].toStdString();
    EXPECT_FALSE(okno.b_NaSerwer->isEnabled());
    EXPECT_TRUE(okno.b_ZSerwera->isEnabled());

    msg.odpowiedz(core::Odpowiedz::Tak);
    okno.b_ZSerwera->click();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(baza::ustawienieSerwera()));
    EXPECT_EQ(tabeleSqlite(katalog.katalog()), przed);
    EXPECT_TRUE(okno.b_NaSerwer->isEnabled());
}

// Refused before anything is opened, so on either engine.
TEST(PrzeniesienieArgumenty, RefusesBadArgumentsAndConnectionStrings)
{
    KatalogTestowy katalog;
    const QString d = katalog.katalog();
    const struct {
        QStringList argumenty;
        QString blad;
    } przypadki[] = {
        {{"--data-dir", d, kArgumentNaSerwer}, "Brak wartości argumentu --to-server."},
        {{"--data-dir", d, kArgumentNaSerwer, "dbname=x", kArgumentZSerwera},
         "nie można podać razem"},
        {{"--data-dir", d, kArgumentZSerwera, "--force"}, "Nieznany argument: --force."},
        {{"--data-dir", d, kArgumentNaSerwer, "postgresql://serwer/biuro"}, ""},
        {{"--data-dir", d, kArgumentNaSerwer, "dbname=biuro password=tajne"}, ""},
        {{"--data-dir", d, kArgumentNaSerwer, "dbname=biuro nieznane=1"}, ""},
    };
    const auto przed = katalog.migawka();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const Wynik w = przenies(p.argumenty);
        EXPECT_EQ(w.kod, 2);
        EXPECT_FALSE(w.bledy.trimmed().isEmpty());
        EXPECT_TRUE(w.bledy.contains(p.blad)) << w.bledy.toStdString();
        EXPECT_EQ(katalog.migawka(), przed);
    }
}

} // namespace

namespace {

// A server that cannot be reached is found before the files are opened, which would create
// the missing ones.
TEST(PrzeniesienieArgumenty, UnreachableServerLeavesTheDataDirectoryAsItWas)
{
    KatalogTestowy katalog;
    ASSERT_TRUE(baza::zapiszUstawienieSerwera({}));
    const auto przed = katalog.migawka();
    const Wynik w = przenies({"--data-dir", katalog.katalog(), kArgumentNaSerwer,
                              "host=" + katalog.sciezka("brak") + " dbname=biuro"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.startsWith("Nie można połączyć się z serwerem bazy danych"))
        << w.bledy.toStdString();
    EXPECT_EQ(katalog.migawka(), przed);
}

} // namespace
