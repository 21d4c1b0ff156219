// Damaged, emptied and unreachable table files: found, said in Polish with the file's name,
// repaired only where nothing of the data is lost.
#include "BazaTestowa.h"
#include "baza/BledySilnika.h"
#include "baza/Indeksy.h"
#include "baza/Rejestr.h"
#include "baza/SprawdzeniePliku.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QUrl>
#include <sqlite3.h>

namespace {

using baza::Tabela;

QString plik(Tabela t)
{
    return baza::sciezkaPliku(t);
}

// Every row of the table in key order, and its AUTOINCREMENT counter: what must survive.
QByteArray tresc(QSqlDatabase db, Tabela t)
{
    const QString n = baza::nazwaTabeli(t);
    QCryptographicHash h(QCryptographicHash::Sha256);
    QSqlQuery q(db);
    // NOT INDEXED makes the scan use the table's own b-tree, so a damaged index cannot change the
    // hash. The %1.%1 form names the schema and the table, because each table's file is attached
    // under the table's name.
    EXPECT_TRUE(q.exec(QString("SELECT * FROM %1.%1 NOT INDEXED ORDER BY ID").arg(n)));
    int wierszy = 0;
    while (q.next()) {
        ++wierszy;
        for (int i = 0; i < q.record().count(); ++i)
            h.addData(q.value(i).toString().toUtf8() + '\x1f');
    }
    EXPECT_TRUE(q.exec(QString("SELECT seq FROM %1.sqlite_sequence WHERE name = '%1'").arg(n)));
    // -1 stands for a table with no counter row, so a counter that vanished also changes the
    // result.
    h.addData(QByteArray::number(q.next() ? q.value(0).toLongLong() : -1));
    // The row count is appended to the digest, so two results match only if they hold the same
    // number of rows.
    return h.result() + QByteArray::number(wierszy);
}

void zapiszBajty(const QString& sciezka, qint64 od, const QByteArray& bajty)
{
    QFile f(sciezka);
    // ReadWrite opens the file without truncating it, so only the bytes from od onward are
    // replaced and the rest of the file stays as it was.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(od));
    ASSERT_EQ(f.write(bajty), bajty.size());
}

QByteArray losoweBajty(quint32 ziarno, int ile)
{
    // A fixed seed gives the same bytes on every run, so a failing seed can be repeated.
    QRandomGenerator g(ziarno);
    QByteArray b(ile, '\0');
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

// A data directory with enough rows for every index to span many pages.
class Uszkodzenia : public BazaTestowa {
protected:
    void SetUp() override
    {
        BazaTestowa::SetUp();
        baza::Transakcja t(db());
        dodajAdresatow();
        // Entry i gets addressee i % 300, sender i % 7, month 1 + i % 12, day 1 + i % 28 (always a
        // valid day) and minute i % 60. For example, i = 13 gives addressee 13, sender 6, month 2,
        // day 14, at 10:13.
        for (int i = 0; i < 6000; ++i) {
            baza::WpisRejestru w;
            w.ID_adresat = i % 300;
            w.ID_nadawca = i % 7;
            w.Data = QDateTime(QDate(2024, 1 + i % 12, 1 + i % 28), QTime(10, i % 60));
            w.Zdarzenie = QString("List polecony nr %1").arg(i);
            // The return value is not checked here; the later check expecting 6001 relies on these
            // entries getting numbers 1 to 6000.
            baza::dodajWpis(db(), w);
        }
        // Two profile rows, so the profil_Profil index has entries to damage.
        QSqlQuery(db()).exec("INSERT INTO profil (Profil) VALUES ('Laserowa'), ('Igłowa')");
        baza::dodajRekord(db(), Tabela::Nadawca, rekord("Nadawca"));
        ASSERT_TRUE(t.zatwierdz());
        // Deleted last entries: their numbers must never be given again.
        ASSERT_TRUE(QSqlQuery(db()).exec("DELETE FROM vederov WHERE ID > 5990"));
        // Messages produced during setup are cleared, so each test counts only its own.
        msg.wyczysc();
    }

    qint64 korzen(Tabela t, const QString& obiekt)
    {
        // rootpage comes from the schema of the table's own attached file; pages are numbered from
        // 1.
        return wartosc(QString("SELECT rootpage FROM %1.sqlite_master WHERE name = '%2'")
                           .arg(baza::nazwaTabeli(t), obiekt))
            .toLongLong();
    }
    qint64 rozmiarStrony(Tabela t)
    {
        return wartosc(QString("PRAGMA %1.page_size").arg(baza::nazwaTabeli(t))).toLongLong();
    }
    // Where a leaf of the table's own b-tree in the middle of its rows starts in the file.
    qint64 srodkowyLisc(Tabela t)
    {
        QList<qint64> liscie;
        QSqlQuery q(db());
        // dbstat lists the table's leaf pages; ordering by path keeps them in tree order, so the
        // middle element is a leaf among the middle rows.
        q.exec(QString("SELECT pageno FROM dbstat('%1') WHERE name = '%1' AND pagetype = 'leaf' "
                       "ORDER BY path")
                   .arg(baza::nazwaTabeli(t)));
        while (q.next())
            liscie << q.value(0).toLongLong();
        // More than four leaves ensures there are rows both before and after the chosen leaf.
        EXPECT_GT(liscie.size(), 4);
        // Page n starts at (n - 1) times the page size. For example, page 5 with 4096-byte pages
        // starts at byte 16384.
        return (liscie.value(liscie.size() / 2) - 1) * rozmiarStrony(t);
    }
};

TEST_F(Uszkodzenia, DamagedIndexIsRebuiltFromTheRowsAndSaid)
{
    const struct {
        Tabela tabela;
        const char* indeks;
    } indeksy[] = {
        {Tabela::Vederov, "vederov_adresat"}, {Tabela::Vederov, "vederov_nadawca"},
        {Tabela::Vederov, "vederov_Data"},    {Tabela::Adresat, "adresat_Grupa"},
        {Tabela::Profil, "profil_Profil"},
    };
    for (const auto& i : indeksy) {
        const QString sciezka = plik(i.tabela);
        // A copy of the sound file is kept and restored after each seed, so every seed damages the
        // same sound file.
        const QString kopia = sciezka + ".zdrowy";
        QFile::remove(kopia);
        ASSERT_TRUE(QFile::copy(sciezka, kopia));
        for (quint32 ziarno = 1; ziarno <= 4; ++ziarno) {
            SCOPED_TRACE(std::string(i.indeks) + ", seed " + std::to_string(ziarno));
            ASSERT_TRUE(polaczenie.otworz());
            const QByteArray przed = tresc(db(), i.tabela);
            // The offset is computed before closing, because it needs the open connection.
            const qint64 od = (korzen(i.tabela, i.indeks) - 1) * rozmiarStrony(i.tabela);
            polaczenie.zamknij();
            // 256 random bytes overwrite the start of the index's root page, where the page header
            // lies.
            zapiszBajty(sciezka, od, losoweBajty(ziarno, 256));
            msg.wyczysc();

            ASSERT_TRUE(polaczenie.otworz());
            // A damaged index alone counts as repaired: the call returns true with exactly one
            // Informacja message, whose text is tekstOdbudowyIndeksow and names the file.
            EXPECT_TRUE(baza::OdtworzIndeksyStartowe(db()));
            ASSERT_EQ(msg.wszystkie().size(), 1) << msg.teksty().join('\n').toStdString();
            EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Informacja);
            EXPECT_EQ(msg.teksty()[0], baza::tekstOdbudowyIndeksow(i.tabela));
            EXPECT_TRUE(msg.teksty()[0].contains(sciezka));

            // The rows and the counter hash the same as before the damage, so the rebuild lost
            // nothing.
            EXPECT_EQ(tresc(db(), i.tabela), przed);
            const QString n = baza::nazwaTabeli(i.tabela);
            EXPECT_EQ(wartosc(QString("PRAGMA %1.integrity_check").arg(n)), "ok");
            // INDEXED BY forces the rebuilt index to be used; its count must equal the count from
            // a table scan.
            EXPECT_EQ(wartosc(QString("SELECT count(*) FROM %1 INDEXED BY %2").arg(n, i.indeks)),
                      wartosc(QString("SELECT count(*) FROM %1").arg(n)));
            // The next start finds a sound file and says nothing.
            msg.wyczysc();
            EXPECT_TRUE(baza::OdtworzIndeksyStartowe(db()));
            EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
            polaczenie.zamknij();
            QFile::remove(sciezka);
            ASSERT_TRUE(QFile::copy(kopia, sciezka));
        }
    }
    ASSERT_TRUE(polaczenie.otworz());
    // The counter survived the rebuild: a deleted entry's number is not given again.
    baza::WpisRejestru w;
    w.Data = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
    // The highest remaining number is 5990 but the counter is at 6000, so the new entry must get
    // 6001. value_or(0) turns a failed insert into a plain mismatch.
    EXPECT_EQ(baza::dodajWpis(db(), w).value_or(0), 6001) << msg.teksty().join('\n').toStdString();
}

TEST_F(Uszkodzenia, DamagedRowsAreReportedAndTheFileLeftAsItIs)
{
    const qint64 strona = rozmiarStrony(Tabela::Vederov);
    const struct {
        const char* opis;
        qint64 od;
    } przypadki[] = {
        {"table root page", (korzen(Tabela::Vederov, "vederov") - 1) * strona},
        {"table leaf page", srodkowyLisc(Tabela::Vederov)},
    };
    const QString sciezka = plik(Tabela::Vederov);
    polaczenie.zamknij();
    // The sound copy is made once; each case restores the file from it before damaging it.
    ASSERT_TRUE(QFile::copy(sciezka, sciezka + ".zdrowy"));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(sciezka);
        ASSERT_TRUE(QFile::copy(sciezka + ".zdrowy", sciezka));
        zapiszBajty(sciezka, p.od, losoweBajty(7, 256));
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The damaged bytes are read before opening, to prove that opening and the check change
        // nothing in the file.
        const QByteArray przed = f.readAll();
        f.close();
        msg.wyczysc();

        ASSERT_TRUE(polaczenie.otworz());
        // Damage to the table itself is not repaired: the call returns false with one Blad
        // message, whose text is tekstUszkodzenia for this file.
        EXPECT_FALSE(baza::OdtworzIndeksyStartowe(db()));
        ASSERT_EQ(msg.wszystkie().size(), 1) << msg.teksty().join('\n').toStdString();
        EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
        EXPECT_EQ(msg.teksty()[0], baza::tekstUszkodzenia(sciezka));
        polaczenie.zamknij();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is compared byte for byte after the connection is closed.
        EXPECT_EQ(f.readAll(), przed);
        f.close();
    }
}

TEST_F(Uszkodzenia, ReadsThatFailAreToldFromRowsThatDoNotExist)
{
    // Garbage over a leaf of the addressee table, in the middle of its rows.
    const QString sciezka = plik(Tabela::Adresat);
    const qint64 strona = rozmiarStrony(Tabela::Adresat);
    const qint64 od = srodkowyLisc(Tabela::Adresat);
    polaczenie.zamknij();
    // A whole leaf page is filled with 0xab, not just its header.
    zapiszBajty(sciezka, od, QByteArray(int(strona), '\xab'));
    ASSERT_TRUE(polaczenie.otworz());

    {
        // Each block makes its own BledyBazy, so errors from one block cannot show in the next.
        baza::BledyBazy bledy;
        // A number with no row gives no record, and the test expects this to be neither an error
        // nor a message.
        EXPECT_FALSE(baza::wczytajRekord(db(), Tabela::Adresat, 999999));
        EXPECT_FALSE(bledy.wystapily());
        EXPECT_TRUE(msg.wszystkie().isEmpty());
    }
    {
        // The first rows read well; the damage is met halfway through the rows.
        baza::BledyBazy bledy;
        QSqlQuery q(db());
        ASSERT_TRUE(baza::OtworzZapytanie(q, "SELECT * FROM adresat NOT INDEXED ORDER BY ID"));
        int wierszy = 0;
        // baza::nastepny stops at the damaged page instead of running to the end, so fewer than
        // 3000 rows are counted and the query is closed.
        while (baza::nastepny(q))
            ++wierszy;
        EXPECT_LT(wierszy, 3000);
        EXPECT_FALSE(q.isActive());
        EXPECT_TRUE(bledy.wystapily());
        EXPECT_EQ(bledy.ostatni(), baza::tekstUszkodzenia(sciezka));
    }
    {
        // A statement over two files names the damaged one.
        msg.wyczysc();
        baza::BledyBazy bledy;
        QSqlQuery q(db());
        // grupy is sound and adresat is damaged; the one message must name only adresat's file.
        EXPECT_FALSE(baza::OtworzZapytanie(q, "SELECT (SELECT count(*) FROM grupy), "
                                              "(SELECT max(Firma) FROM adresat NOT INDEXED)"));
        EXPECT_EQ(msg.teksty(), QStringList{baza::tekstUszkodzenia(sciezka)});
        EXPECT_TRUE(bledy.wystapily());
    }
}

TEST(PustyPlik, EmptyFileAmongTablesWithDataIsReportedAndNotRecreated)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    const QString adresat = katalog.sciezka("Bazy/adresat.db");
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz({Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy}));
        ASSERT_TRUE(baza::dodajRekord(p.db(), Tabela::Nadawca, core::RekordAdresowy{}));
        // Both tables get a row, so the emptied file sits among tables with data.
        ASSERT_TRUE(baza::dodajRekord(p.db(), Tabela::Adresat, core::RekordAdresowy{}));
    }
    // p has gone out of scope, so the file is truncated to zero bytes with no connection open.
    QFile(adresat).resize(0);

    baza::Polaczenie p("po utracie");
    // Opening fails with one Blad message, which must contain the file's path, the words "pusty"
    // and "kopii zapasowej", and the paths Bazy/001, Bazy/002 and Bazy/003.
    EXPECT_FALSE(p.otworz({Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy}));
    ASSERT_EQ(msg.wszystkie().size(), 1);
    EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
    const QString tekst = msg.teksty()[0];
    for (const QString& s :
         {QDir::toNativeSeparators(adresat), QString("pusty"), QString("kopii zapasowej"),
          QDir::toNativeSeparators(katalog.sciezka("Bazy/001")),
          QDir::toNativeSeparators(katalog.sciezka("Bazy/002")),
          QDir::toNativeSeparators(katalog.sciezka("Bazy/003"))})
        EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << " in " << tekst.toStdString();

    // Nothing is written into an empty replacement; the other tables work.
    msg.wyczysc();
    baza::BledyBazy bledy;
    // Inserting into adresat fails with an error naming the file, and the file stays at zero
    // bytes. The sender table still accepts rows, and OdtworzIndeksyStartowe returns false without
    // writing to the empty file.
    EXPECT_FALSE(baza::dodajRekord(p.db(), Tabela::Adresat, core::RekordAdresowy{}));
    EXPECT_TRUE(bledy.wystapily());
    EXPECT_TRUE(msg.teksty().value(0).contains(QDir::toNativeSeparators(adresat)));
    EXPECT_EQ(QFileInfo(adresat).size(), 0);
    EXPECT_TRUE(baza::dodajRekord(p.db(), Tabela::Nadawca, core::RekordAdresowy{}));
    EXPECT_FALSE(baza::OdtworzIndeksyStartowe(p.db()));
    EXPECT_EQ(QFileInfo(adresat).size(), 0);
}

TEST(PustyPlik, EmptyFileOfANewDataDirectoryGetsItsTable)
{
    // What a program sees while another creates the tables of a new data directory: files
    // already made, still without rows, and one just created, still empty.
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::ustawWypelnianieKatalogu(nullptr);
    {
        baza::Polaczenie p("pierwszy");
        ASSERT_TRUE(p.otworz({Tabela::Nadawca, Tabela::Druki}));
    }
    // Opening a file WriteOnly creates adresat.db empty; the temporary QFile closes at the end of
    // the statement.
    QFile(katalog.sciezka("Bazy/adresat.db")).open(QIODevice::WriteOnly);
    baza::Polaczenie p("drugi");
    // Unlike the previous test, no table here holds rows, so the empty file is accepted: opening
    // succeeds with no message and adresat takes an insert.
    EXPECT_TRUE(p.otworz({Tabela::Nadawca, Tabela::Druki, Tabela::Adresat}));
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
    EXPECT_TRUE(baza::dodajRekord(p.db(), Tabela::Adresat, core::RekordAdresowy{}));
}

using BledyPlikow = BazaTestowa;

TEST_F(BledyPlikow, ReadOnlyFileIsNamedInPolish)
{
    // Permission bits do not stop root: the file is opened read-only by the engine instead.
    const QString sciezka = plik(Tabela::Adresat);
    QUrl url = QUrl::fromLocalFile(katalog.sciezka("Bazy/adresat.db"));
    url.setQuery("mode=ro");
    // adresat is detached and attached again through a file URI with mode=ro, so the engine
    // refuses writes even for root.
    ASSERT_TRUE(QSqlQuery(db()).exec("DETACH DATABASE adresat"));
    QSqlQuery dolacz(db());
    ASSERT_TRUE(dolacz.prepare("ATTACH DATABASE ? AS adresat"));
    dolacz.addBindValue(url.toString(QUrl::FullyEncoded));
    ASSERT_TRUE(dolacz.exec());
    // The Qt driver's handle holds the sqlite3 pointer; it is used to ask whether the attached
    // schema really opened read-only.
    sqlite3* h = *static_cast<sqlite3* const*>(db().driver()->handle().constData());
    if (sqlite3_db_readonly(h, "adresat") != 1)
        GTEST_SKIP() << "this SQLite does not open URI file names in ATTACH";

    EXPECT_FALSE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Nowa")));
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].startsWith("Nie można zapisać zmian w pliku bazy danych " +
                                           sciezka + ": plik jest tylko do odczytu"))
        << msg.teksty()[0].toStdString();
}

TEST_F(BledyPlikow, FullDiskIsNamedInPolish)
{
    // The file may not grow by a page: what a full disk looks like to the engine.
    const qint64 stron = wartosc("PRAGMA adresat.page_count").toLongLong();
    // max_page_count is set to the current page count, so the file cannot grow by one page.
    ASSERT_TRUE(QSqlQuery(db()).exec(QString("PRAGMA adresat.max_page_count = %1").arg(stron)));
    baza::Transakcja t(db());
    bool dodane = true;
    // Up to 200 inserts of 200-character records run inside one transaction; the loop stops at the
    // first failure, which must give exactly one message.
    for (int i = 0; i < 200 && dodane; ++i)
        dodane = baza::dodajRekord(db(), Tabela::Adresat, rekord(QString(200, 'x'))).has_value();
    EXPECT_FALSE(dodane);
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].startsWith("Brak miejsca na dysku: nie można zapisać pliku bazy "
                                           "danych " +
                                           plik(Tabela::Adresat)))
        << msg.teksty()[0].toStdString();
}

TEST(BledyOtwarcia, DirectoryOrNoDatabaseInPlaceOfTheFileIsNamedInPolish)
{
    const struct {
        const char* opis;
        bool folder;
        QByteArray tresc;
        const char* poczatek;
    } przypadki[] = {
        {"a directory",
         true,
         {},
         "Nie można otworzyć pliku bazy danych %1: w jego miejscu jest "
         "folder."},
        {"a text file", false, QByteArray(5000, 'a'), "Plik bazy danych %1 jest uszkodzony"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KatalogTestowy katalog;
        KomunikatySkrypt msg;
        const QString sciezka = katalog.sciezka("Bazy/adresat.db");
        if (p.folder) {
            ASSERT_TRUE(QDir().mkpath(sciezka));
        } else {
            QFile f(sciezka);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // 5000 'a' bytes: a file with content that is not a database.
            f.write(p.tresc);
        }
        baza::Polaczenie polaczenie("otwarcie");
        // Grupy opens but Adresat does not, so otworz returns false with one message that starts
        // with the case's sentence.
        EXPECT_FALSE(polaczenie.otworz({Tabela::Grupy, Tabela::Adresat}));
        ASSERT_EQ(msg.teksty().size(), 1);
        EXPECT_TRUE(
            msg.teksty()[0].startsWith(QString(p.poczatek).arg(QDir::toNativeSeparators(sciezka))))
            << msg.teksty()[0].toStdString();
        // The other file is open; the table without its file is named, not left in English.
        msg.wyczysc();
        EXPECT_TRUE(baza::dodajGrupe(polaczenie.db(), "KLIENCI"));
        EXPECT_FALSE(baza::wczytajRekord(polaczenie.db(), Tabela::Adresat, 1));
        // A read from the table whose file did not open gives a Polish sentence naming the table
        // and the path.
        EXPECT_EQ(msg.teksty(),
                  QStringList{"Tabela adresat jest niedostępna: plik bazy danych " +
                              QDir::toNativeSeparators(sciezka) + " nie został otwarty."});
    }
}

TEST(TekstyBledow, EachEngineCodeFamilyHasItsSentence)
{
    KatalogTestowy katalog;
    const QString p = katalog.sciezka("Bazy/vederov.db");
    const struct {
        int kod;
        const char* poczatek;
    } przypadki[] = {
        {SQLITE_BUSY, "Baza danych jest zajęta przez inny program. Spróbuj ponownie."},
        {SQLITE_BUSY_SNAPSHOT, "Baza danych jest zajęta przez inny program. Spróbuj ponownie."},
        {SQLITE_LOCKED, "Baza danych jest zajęta przez inny program. Spróbuj ponownie."},
        {SQLITE_READONLY_DBMOVED, "Nie można zapisać zmian w pliku bazy danych"},
        {SQLITE_CANTOPEN, "Nie można otworzyć pliku bazy danych"},
        {SQLITE_CORRUPT_INDEX, "Plik bazy danych"},
        {SQLITE_NOTADB, "Plik bazy danych"},
        {SQLITE_FULL, "Brak miejsca na dysku"},
        {SQLITE_IOERR_SHORT_READ, "Błąd odczytu lub zapisu pliku bazy danych"},
    };
    for (const auto& c : przypadki) {
        // Extended codes such as SQLITE_BUSY_SNAPSHOT and SQLITE_IOERR_SHORT_READ must fall under
        // the sentence of their primary family. Each sentence names the path and leaves out the
        // engine's own words.
        const QString t = baza::tekstBleduSilnika(c.kod, "engine words", p);
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(c.poczatek)))
            << c.kod << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(p)) << c.kod;
        EXPECT_FALSE(t.contains("engine words")) << c.kod;
    }
    // A code outside these families passes the engine's words through unchanged and without the
    // path.
    EXPECT_EQ(baza::tekstBleduSilnika(SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: x", p),
              "UNIQUE constraint failed: x");
}

TEST(RaportSprawdzenia, OnlyProblemsOutsideTheDataTreesCountAsIndexDamage)
{
    // Data trees: the schema (page 1) and a table with root 2 over pages 2, 3, 7. Engines
    // without dbstat cannot list the pages (bez stron).
    const std::optional<QSet<qint64>> strony = QSet<qint64>{1, 2, 3, 7};
    const std::optional<QSet<qint64>> bezStron;
    const QSet<qint64> korzenie{1, 2};
    const struct {
        QStringList raport;
        bool indeksy;
        bool indeksyBezStron;
    } przypadki[] = {
        {{"Page 6: btreeInitPage() returns error code 11", "Page 14 is never used"}, true, false},
        {{"On tree page 9 cell 3: Rowid 12 out of order"}, true, false},
        {{"On page 9 at right child: invalid page number 99"}, true, false},
        {{"Tree 6 page 9 cell 0: 2nd reference to page 3", "Page 10: never used"}, true, true},
        {{"Tree 6 page 6: btreeInitPage() returns error code 11"}, true, true},
        {{"Page 6: btreeInitPage() returns error code 11", "Page 7 is never used"}, false, false},
        {{"On tree page 3 cell 1: Offset 4000 out of range 200..4096"}, false, false},
        {{"Tree 2 page 12: btreeInitPage() returns error code 11"}, false, false},
        {{"Main freelist: invalid page number 866"}, false, false},
        {{"NULL value in vederov.Data"}, false, false},
    };
    // The cases expect the following: a row naming "Tree N" is judged by whether N is among roots
    // 1 and 2, and a row naming only pages is judged against pages 1, 2, 3 and 7. So page 7 or
    // tree 2 means data damage, and freelist or NULL-value rows never count as index damage.
    // Without the page set, only the "Tree 6" rows stay true.
    for (const auto& p : przypadki) {
        EXPECT_EQ(baza::detail::uszkodzoneTylkoIndeksy(p.raport, strony, korzenie), p.indeksy)
            << p.raport.join(" | ").toStdString();
        EXPECT_EQ(baza::detail::uszkodzoneTylkoIndeksy(p.raport, bezStron, korzenie),
                  p.indeksyBezStron)
            << p.raport.join(" | ").toStdString();
    }
}

} // namespace
