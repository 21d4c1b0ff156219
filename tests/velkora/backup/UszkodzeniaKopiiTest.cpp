// A damaged, emptied or missing table never becomes a backup generation, nor is one restored:
// each kind of damage refused by the backup (in the live file) and by the restore (in the
// generation), with every file under Bazy/ as it was.
#include "Pomocnicze.h"
#include "StanFolderu.h"
#include "backup/Kopie.h"
#include "backup/KopiaWsadowa.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

using namespace velkora::kopia;

namespace {

void wykonajSql(const QString& plik, const QString& sql)
{
    const QString nazwa = QUuid::createUuid().toString();
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", nazwa);
        d.setDatabaseName(plik);
        ASSERT_TRUE(d.open());
        QSqlQuery q(d);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(nazwa);
}

void nadpisz(const QString& plik, qint64 od, const QByteArray& bajty)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(od));
    f.write(bajty);
}

struct Uszkodzenie {
    const char* opis;
    const char* tabela;
    std::function<void(const QString& plik)> zrob;
    bool dozwolone; // a copy made by an earlier version: taken as it is
};

const Uszkodzenie kUszkodzenia[] = {
    {"emptied to 0 bytes", "adresat", [](const QString& p) { QFile(p).resize(0); }, false},
    {"64 bytes of 0xFF in its table's page", "adresat",
     [](const QString& p) { nadpisz(p, 4104, QByteArray(64, char(0xFF))); }, false},
    {"file missing", "grupy", [](const QString& p) { QFile::remove(p); }, false},
    {"table dropped", "vederov", [](const QString& p) { wykonajSql(p, "DROP TABLE vederov"); },
     false},
    {"a column missing", "adresat",
     [](const QString& p) { wykonajSql(p, "ALTER TABLE adresat DROP COLUMN Panstwo"); }, false},
    {"random bytes", "nadawca",
     [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(8192, char(0x5A)));
     },
     false},
    {"an extra column", "adresat",
     [](const QString& p) { wykonajSql(p, "ALTER TABLE adresat ADD COLUMN Dawne TEXT"); }, true},
};

class UszkodzeniaKopii : public DaneKopii {
protected:
    // Generation A in all three folders, B in the live tables, every connection closed.
    void przygotuj()
    {
        ustawStan("A");
        ASSERT_TRUE(ZapiszKopie().udana);
        ustawStan("B");
        polaczenie.zamknij();
    }
};

TEST_F(UszkodzeniaKopii, DamagedLiveTableIsNeverBackedUp)
{
    for (const Uszkodzenie& u : kUszkodzenia) {
        SCOPED_TRACE(u.opis);
        KatalogTestowy kat;
        baza::Polaczenie p("uszkodzenie");
        ASSERT_TRUE(p.otworz());
        ASSERT_TRUE(baza::wykonajZapis(p.db(), "INSERT INTO adresat (Firma) VALUES ('A')"));
        ASSERT_TRUE(ZapiszKopie().udana);
        p.zamknij();
        u.zrob(kat.sciezka(QString("Bazy/%1.db").arg(u.tabela)));
        const auto przed = stanFolderu(kat.sciezka("Bazy"));

        // The nightly job's run: exit 1, the table named, nothing written.
        QString wyjscie, bledy;
        QTextStream w(&wyjscie), b(&bledy);
        const int kod = kopiujWsadowo({"Velkora", "--backup", "--data-dir", kat.katalog()}, w, b);
        if (u.dozwolone) {
            EXPECT_EQ(kod, 0) << bledy.toStdString();
            continue;
        }
        EXPECT_EQ(kod, 1);
        EXPECT_TRUE(bledy.contains(u.tabela)) << bledy.toStdString();
        EXPECT_TRUE(wyjscie.isEmpty());
        EXPECT_EQ(stanFolderu(kat.sciezka("Bazy")), przed);
    }
}

TEST_F(UszkodzeniaKopii, DamagedGenerationIsNeverRestored)
{
    przygotuj();
    const auto przedOdtworzeniem = zywe();
    for (const Uszkodzenie& u : kUszkodzenia) {
        SCOPED_TRACE(u.opis);
        const QString plik = katalog.sciezka(QString("Bazy/001/%1.db").arg(u.tabela));
        const QString zapas = plik + ".zapas";
        ASSERT_TRUE(QFile::copy(plik, zapas));
        u.zrob(plik);
        const auto przed = stanFolderu(katalog.sciezka("Bazy"));

        const WynikOdtworzenia w = OdtworzBazy(1, {}, {{}, [](const QString&) { return false; }});
        if (u.dozwolone) {
            EXPECT_TRUE(w.udane) << w.komunikat.toStdString();
        } else {
            EXPECT_FALSE(w.udane);
            EXPECT_TRUE(w.komunikat.contains(QDir::toNativeSeparators(plik)))
                << w.komunikat.toStdString();
            EXPECT_EQ(stanFolderu(katalog.sciezka("Bazy")), przed);
            EXPECT_EQ(zywe(), przedOdtworzeniem);
        }
        QFile::remove(plik);
        ASSERT_TRUE(QFile::rename(zapas, plik));
    }
}

// A table missing from Bazy/ is left out as before while no generation holds it: a new data
// directory, or one where only Lamivet has started.
TEST_F(UszkodzeniaKopii, TableNoGenerationHoldsMayBeMissing)
{
    polaczenie.zamknij();
    ASSERT_TRUE(QFile::remove(katalog.sciezka("Bazy/grupy.db")));
    const WynikKopii w = ZapiszKopie();
    ASSERT_TRUE(w.udana) << w.blad.toStdString();
    EXPECT_FALSE(QFile::exists(katalog.sciezka("Bazy/001/grupy.db")));
    EXPECT_EQ(stan("Bazy/003"), stan());
}

// A start that had to create a table empty while the newest generation holds it makes no backup
// at exit: the empty table would push the good generation out.
TEST_F(UszkodzeniaKopii, LostTableAtStartStopsTheExitBackup)
{
    przygotuj();
    ASSERT_TRUE(QFile::remove(katalog.sciezka("Bazy/grupy.db")));
    baza::Polaczenie p("start");
    ASSERT_TRUE(p.otworz());
    EXPECT_EQ(p.utworzone(), QList<baza::Tabela>{baza::Tabela::Grupy});
    EXPECT_EQ(utraconeTabele(p.utworzone()), QStringList{"grupy"});
    EXPECT_TRUE(tekstBezKopiiPoUtracie({"grupy"}).contains("grupy"));
    // Lamivet's label sheets are not backed up; a table no generation holds is no loss.
    EXPECT_TRUE(utraconeTabele({baza::Tabela::Etykiety}).isEmpty());
    QDir(katalog.sciezka("Bazy/001")).removeRecursively();
    EXPECT_TRUE(utraconeTabele(p.utworzone()).isEmpty());
}

} // namespace
