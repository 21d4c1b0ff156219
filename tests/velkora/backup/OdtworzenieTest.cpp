// Restoring a generation: all files or none, and the refusals before anything is replaced.
#include "Pomocnicze.h"
#include "backup/Kopie.h"
#include "baza/KopiaBazy.h"
#include "core/PojedynczaInstancja.h"

#include <memory>

using namespace velkora::kopia;

namespace {

// Adds three saved generations to the marker fixture, and a way to write paths the way the
// restore's messages show them.
class Odtworzenie : public DaneKopii {
protected:
    // Generations 001 = C, 002 = B, 003 = A; the live data D.
    void trzyGeneracje()
    {
        // A is saved first and C last, so the newest save is numbered 001 and OdtworzBazy(2) in
        // the tests below reaches B.
        for (const char* s : {"A", "B", "C"}) {
            ustawStan(s);
            ASSERT_TRUE(ZapiszKopie().udana);
        }
        // D is set after the last save, so it exists only in the live files: stan() still reading
        // D means nothing was replaced.
        ustawStan("D");
    }
    // Messages name files with the platform's separators, so expected texts build paths the same
    // way, e.g. "Bazy/002/adresat.db" becomes backslashed on Windows.
    QString natywna(const QString& wzgledna) const
    {
        return QDir::toNativeSeparators(katalog.sciezka(wzgledna));
    }
};

TEST_F(Odtworzenie, RestoresTheChosenGenerationUnderAnOpenConnection)
{
    trzyGeneracje();
    QStringList pliki;
    // The callback gets source and destination per copied file; the two ints are ignored here, and
    // the collected lines give the copy order and count.
    const WynikOdtworzenia w = OdtworzBazy(
        2, [&](const QString& z, const QString& d, int, int) { pliki << z + " > " + d; });
    ASSERT_TRUE(w.udane) << w.komunikat.toStdString();
    EXPECT_EQ(stan(), "B");
    // The program's own connection, idle meanwhile, reads the restored file.
    QSqlQuery q(db());
    // db() is the fixture's connection, opened in SetUp and not closed in this test, so the
    // restore ran while it was open.
    ASSERT_TRUE(q.exec("SELECT Firma FROM adresat WHERE ID = 1") && q.next());
    EXPECT_EQ(q.value(0).toString(), "B");
    // Seven entries means the whole set was copied; the next check shows adresat.db comes first,
    // from 002 into the live folder.
    ASSERT_EQ(pliki.size(), 7);
    EXPECT_EQ(pliki.front(), natywna("Bazy/002/adresat.db") + " > " + natywna("Bazy/adresat.db"));
    // The restore keeps all generations with their numbers and leaves no other folder in Bazy/.
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
}

TEST_F(Odtworzenie, DamagedLiveFileIsReplacedByItsCopy)
{
    trzyGeneracje();
    polaczenie.zamknij();
    // With the connection closed, the live adresat.db becomes 8192 'z' bytes, which no SQLite
    // reader accepts.
    zapiszBajty(katalog.sciezka("Bazy/adresat.db"), QByteArray(8192, 'z'));
    const WynikOdtworzenia w = OdtworzBazy(1);
    ASSERT_TRUE(w.udane) << w.komunikat.toStdString();
    // Generation 1 holds C, so C shows that the broken file was overwritten, not taken as a reason
    // to refuse.
    EXPECT_EQ(stan(), "C");
}

TEST_F(Odtworzenie, MissingOrIncompleteGenerationIsNamedAndNothingChanges)
{
    trzyGeneracje();
    // One generation vanishes whole and another loses a single file; each must be refused.
    QDir(katalog.sciezka("Bazy/003")).removeRecursively();
    QFile::remove(katalog.sciezka("Bazy/002/vederov.db"));
    const auto przed = zywe();
    const struct {
        int nr;
        QString plik;
    } przypadki[] = {{3, "Bazy/003/adresat.db"}, {2, "Bazy/002/vederov.db"}};
    for (const auto& p : przypadki) {
        const WynikOdtworzenia w = OdtworzBazy(p.nr);
        EXPECT_FALSE(w.udane);
        EXPECT_EQ(w.komunikat, QString("Lokalizacja zapasu nr %1 : \"%2\" - nie istnieje lub jest "
                                       "niepełna")
                                   .arg(p.nr)
                                   .arg(natywna(p.plik)));
        // The live rows are compared after every case, so neither refusal touched any live table.
        EXPECT_EQ(zywe(), przed);
    }
}

TEST_F(Odtworzenie, GenerationWithOneDamagedFileIsRefusedWhole)
{
    trzyGeneracje();
    // The file starts with the SQLite header text but is junk after it; it must still be found
    // damaged.
    zapiszBajty(katalog.sciezka("Bazy/002/profil.db"), "SQLite format 3" + QByteArray(4000, 'z'));
    const auto przed = zywe();
    int skopiowane = 0;
    const WynikOdtworzenia w = OdtworzBazy(2, [&](auto&&...) { ++skopiowane; });
    EXPECT_FALSE(w.udane);
    EXPECT_TRUE(w.komunikat.contains(natywna("Bazy/002/profil.db"))) << w.komunikat.toStdString();
    // No callback call at all: the generation is checked whole before the first file is copied.
    EXPECT_EQ(skopiowane, 0);
    EXPECT_EQ(zywe(), przed);
    EXPECT_EQ(stan(), "D");
}

TEST_F(Odtworzenie, FailureHalfWayPutsBackEveryFileAlreadyReplaced)
{
    trzyGeneracje();
    const auto przed = zywe();
    Odtwarzanie o;
    // nadawca.db, the fourth file, is written and then reported failed: a copy that broke off.
    o.kopiuj = [](const QString& z, const QString& d, QString* blad) {
        // The real copy runs first, so nadawca.db is really overwritten before failure is
        // reported, and the way back must restore it too.
        const bool ok = baza::kopiujBaze(z, d, blad);
        if (d.endsWith("nadawca.db"))
            *blad = "awaria";
        return ok && !d.endsWith("nadawca.db");
    };
    // {} leaves out the progress callback; o supplies the failing copy.
    const WynikOdtworzenia w = OdtworzBazy(3, {}, o);
    EXPECT_FALSE(w.udane);
    EXPECT_EQ(w.komunikat, QString("Odtwarzanie baz nie powiodło się przy pliku \"%1\".\nawaria\n"
                                   "Wszystkie bazy pozostały bez zmian.")
                               .arg(natywna("Bazy/nadawca.db")));
    EXPECT_EQ(zywe(), przed);
    EXPECT_EQ(stan(), "D");
    // The same three generations and no leftover folder: the rollback removes what it put aside.
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
}

// When even the way back fails, the copy of the live files stays, in a folder the message names
// and the clerk can see; no later start re-applies it over work done since.
TEST_F(Odtworzenie, FailedRollbackKeepsTheSafetyCopyOnPurpose)
{
    trzyGeneracje();
    polaczenie.zamknij();
    Odtwarzanie o;
    // Every name asked about is answered false; the numbering test below passes the same answer.
    o.uruchomiony = [](const QString&) { return false; };
    // druki.db fails after adresat.db was replaced; the way back to adresat.db is then blocked.
    o.kopiuj = [this](const QString& z, const QString& d, QString* blad) {
        if (!d.endsWith("druki.db"))
            return baza::kopiujBaze(z, d, blad);
        // A directory standing where adresat.db was makes copying the safety copy back onto it
        // fail.
        QFile::remove(katalog.sciezka("Bazy/adresat.db"));
        QDir().mkdir(katalog.sciezka("Bazy/adresat.db"));
        *blad = "awaria";
        return false;
    };
    const WynikOdtworzenia w = OdtworzBazy(2, {}, o);
    EXPECT_FALSE(w.udane);
    QStringList zachowane = QDir(katalog.sciezka("Bazy")).entryList({"przed_odtworzeniem_*"},
                                                                   QDir::Dirs);
    ASSERT_EQ(zachowane.size(), 1) << w.komunikat.toStdString();
    const QString folder = "Bazy/" + zachowane.front();
    EXPECT_TRUE(w.komunikat.endsWith(natywna(folder) + ".")) << w.komunikat.toStdString();
    EXPECT_EQ(stan(folder), "D");
    // The journal is gone once the restore returns, even though the way back failed.
    EXPECT_FALSE(QFile::exists(katalog.sciezka("Bazy/.dziennik")));

    // The clerk works on; a later start leaves the kept copy alone.
    QDir(katalog.sciezka("Bazy/adresat.db")).removeRecursively();
    msg.wyczysc();
    ASSERT_TRUE(polaczenie.otworz());
    // Reopening shows no message: nothing is reported or replayed from the failed restore.
    EXPECT_TRUE(msg.wszystkie().isEmpty());
    EXPECT_EQ(stan("Bazy/" + zachowane.front()), "D");
    // nadawca.db still reads D, so the start did not copy the kept folder over it.
    EXPECT_EQ(wiersze(katalog.sciezka("Bazy/nadawca.db"), "SELECT Firma FROM nadawca"),
              QStringList{"D"});
}

TEST_F(Odtworzenie, RefusedWhileASiblingHoldsItsLock)
{
    trzyGeneracje();
    const auto przed = zywe();
    const struct {
        QStringList tytuly;
        QString tekst;
    } przypadki[] = {
        {{"Lamivet"},
         "Bazy nie zostały odtworzone: pracuje program Lamivet, który z nich korzysta. Zamknij go "
         "i spróbuj ponownie."},
        {{"Vivurid korespondencji", "Lamivet"},
         "Bazy nie zostały odtworzone: pracują programy Vivurid i Lamivet, które z nich "
         "korzystają. Zamknij je i spróbuj ponownie."},
    };
    for (const auto& p : przypadki) {
        // The vector is destroyed at the end of each iteration, so each case starts with only its
        // own instances.
        std::vector<std::unique_ptr<core::PojedynczaInstancja>> siostry;
        for (const QString& t : p.tytuly) {
            siostry.push_back(std::make_unique<core::PojedynczaInstancja>(t));
            ASSERT_TRUE(siostry.back()->zajmij());
        }
        const WynikOdtworzenia w = OdtworzBazy(1);
        EXPECT_FALSE(w.udane);
        // The message uses each title's first word ("Vivurid korespondencji" gives Vivurid), and
        // two programs switch it to the plural.
        EXPECT_EQ(w.komunikat, p.tekst);
        EXPECT_EQ(zywe(), przed);
    }
}

TEST_F(Odtworzenie, WaitsForNoBackupAndRefusesWhileOneRuns)
{
    trzyGeneracje();
    BlokadaKopii inna;
    // Another holder takes the backup lock with a zero wait.
    ASSERT_TRUE(inna.zajmij(0));
    Odtwarzanie o;
    // With czekajMs at 0 the restore gives up at once instead of waiting for the lock.
    o.czekajMs = 0;
    const WynikOdtworzenia w = OdtworzBazy(1, {}, o);
    EXPECT_FALSE(w.udane);
    EXPECT_EQ(w.komunikat, kKopiaWToku);
    EXPECT_EQ(stan(), "D");
}

TEST(PytaniaOdtworzenia, BothQuestionsMustBeAnsweredYes)
{
    const struct {
        std::vector<core::Odpowiedz> odpowiedzi;
        bool wynik;
    } przypadki[] = {{{core::Odpowiedz::Nie}, false},
                     {{core::Odpowiedz::Tak, core::Odpowiedz::Nie}, false},
                     {{core::Odpowiedz::Tak, core::Odpowiedz::Tak}, true}};
    for (const auto& p : przypadki) {
        KomunikatySkrypt msg;
        for (core::Odpowiedz o : p.odpowiedzi)
            msg.odpowiedz(o);
        EXPECT_EQ(potwierdzOdtworzenie(), p.wynik);
        // Only as many questions are shown as answers given: a Nie to the first stops before the
        // second.
        EXPECT_EQ(msg.teksty(), QStringList({"Czy odtworzyć bazy z kopii ?", "Czy na pewno ?"})
                                    .mid(0, int(p.odpowiedzi.size())));
    }
}

} // namespace

namespace {

// Inserts an empty row and returns its ID, so each call takes the next number the table's counter
// gives.
qint64 nowyNumer(QSqlDatabase db, const QString& tabela)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QString("INSERT INTO %1 DEFAULT VALUES").arg(tabela)));
    return q.lastInsertId().toLongLong();
}

// Numbers given before a restore are never given again: register entries, working copies and
// config.vek may still point at them. A replaced file that cannot be read (often why people
// restore) gives no counter, and the restore still goes on.
TEST_F(Odtworzenie, NumberingContinuesAfterTheLargestIdEverGiven)
{
    const struct {
        const char* opis;
        bool zastapionyCzytelny;
        qint64 adresat, nadawca, grupy;
    } przypadki[] = {{"replaced files readable", true, 6, 3, 4},
                     {"replaced adresat.db unreadable", false, 2, 3, 4}};
    // Trace: adresat, nadawca and grupy each get 1 before the save; adresat then gets 2 to 5 (5
    // deleted), nadawca 2, grupy 2 and 3.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case runs in a fresh directory of its own with connection c, apart from the
        // fixture's data.
        KatalogTestowy kat;
        baza::Polaczenie c("liczniki");
        ASSERT_TRUE(c.otworz());
        for (const char* t : {"adresat", "nadawca", "grupy"})
            nowyNumer(c.db(), t);
        ASSERT_TRUE(ZapiszKopie().udana);
        for (int i = 0; i < 4; ++i)
            nowyNumer(c.db(), "adresat");
        nowyNumer(c.db(), "nadawca");
        nowyNumer(c.db(), "grupy");
        nowyNumer(c.db(), "grupy");
        ASSERT_TRUE(baza::wykonajZapis(c.db(), "DELETE FROM adresat WHERE ID = 5"));
        // In the unreadable case adresat.db is junk when restored, so its largest number 5 is
        // unknown and the saved counter 1 gives 2 next.
        if (!p.zastapionyCzytelny) {
            c.zamknij();
            zapiszBajty(kat.sciezka("Bazy/adresat.db"), QByteArray(8192, 'z'));
        }

        // The options pass a name check answering false; in the readable case c stays open during
        // the restore.
        const WynikOdtworzenia w = OdtworzBazy(1, {}, {{}, [](const QString&) { return false; }});
        ASSERT_TRUE(w.udane) << w.komunikat.toStdString();
        ASSERT_TRUE(c.otworz());
        // Only row 1 comes back, yet adresat continues at 6 in the readable case, past the deleted
        // 5.
        EXPECT_EQ(wiersze(kat.sciezka("Bazy/adresat.db"), "SELECT count(*) FROM adresat"),
                  QStringList{"1"});
        EXPECT_EQ(nowyNumer(c.db(), "adresat"), p.adresat);
        EXPECT_EQ(nowyNumer(c.db(), "nadawca"), p.nadawca);
        EXPECT_EQ(nowyNumer(c.db(), "grupy"), p.grupy);
    }
}

} // namespace
