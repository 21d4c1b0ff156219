// A kill at every step of the three writers of the journal of Bazy/ (the backup's generation
// shift, a restore's copies, a migration's moves), each followed by a start: the data is whole
// and every older generation is still there.
#include "Migracja.h"
#include "Pomocnicze.h"
#include "Przerwanie.h"
#include "StanFolderu.h"
#include "StareBazyPx.h"
#include "backup/Kopie.h"
#include "core/Dziennik.h"

#include <functional>

using namespace velkora::kopia;

namespace {

void kopiujDrzewo(const QString& z, const QString& do_)
{
    QDir().mkpath(do_);
    for (const QFileInfo& f : QDir(z).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                    QDir::NoDotAndDotDot)) {
        const QString cel = QDir(do_).filePath(f.fileName());
        if (f.isDir())
            kopiujDrzewo(f.filePath(), cel);
        else
            ASSERT_TRUE(QFile::copy(f.filePath(), cel));
    }
}

// What every program does first at start: puts Bazy/ right and, unless the old format is
// back, opens the tables.
void start(const QString& katalog)
{
    ASSERT_TRUE(migracja::uporzadkujBazy(katalog));
    if (!migracja::staryFormat(migracja::ocenKatalog(katalog))) {
        baza::Polaczenie p("start");
        ASSERT_TRUE(p.otworz());
    }
    EXPECT_FALSE(QFile::exists(QDir(katalog).filePath("Bazy/.dziennik")));
}

class Przerwania : public DaneKopii {
protected:
    QStringList generacje() const { return {stan("Bazy/001"), stan("Bazy/002"), stan("Bazy/003")}; }
    // The marker of every table the clerks fill: one state, never a mix.
    static QStringList stany()
    {
        QStringList s;
        for (const char* sql :
             {"adresat|SELECT Firma FROM adresat", "nadawca|SELECT Firma FROM nadawca",
              "grupy|SELECT Nazwa_grupy FROM grupy", "vederov|SELECT Uwagi FROM vederov"}) {
            const QStringList c = QString(sql).split('|');
            s << wiersze(core::sciezkaDanych("Bazy/" + c[0] + ".db"), c[1]).value(0);
        }
        s.removeDuplicates();
        return s;
    }
};

TEST_F(Przerwania, EveryStepOfEveryWriterOfTheJournal)
{
    // Generations C, B, A and the live tables in state D.
    for (const char* s : {"A", "B", "C"}) {
        ustawStan(s);
        ASSERT_TRUE(ZapiszKopie().udana);
    }
    ustawStan("D");
    polaczenie.zamknij();
    const QString wzorKopii = katalog.katalog();
    KatalogTestowy stary;
    ASSERT_TRUE(demo::zapiszStareBazyDemo(stary.katalog(), 30, 50));
    // An old generation in the old format moves aside with the tables.
    kopiujDrzewo(stary.sciezka("Bazy"), stary.sciezka("Bazy/001"));
    const QMap<QString, QByteArray> przedMigracja = stanFolderu(stary.sciezka("Bazy"));
    const auto bezSiostr = Odtwarzanie{{}, [](const QString&) { return false; }};

    const struct {
        const char* nazwa;
        QString wzor;
        std::function<void()> dzialanie;
        std::function<void(bool zabity)> sprawdz;
    } uzytkownicy[] = {
        {"backup", wzorKopii, [] { ZapiszKopie(); },
         [&](bool zabity) {
             const QStringList g = generacje();
             EXPECT_TRUE(g == QStringList({"C", "B", "A"}) || g == QStringList({"D", "C", "B"}))
                 << g.join(',').toStdString();
             EXPECT_TRUE(g == QStringList({"D", "C", "B"}) || zabity);
             EXPECT_EQ(stany(), QStringList{"D"});
             // The next night's backup loses no older generation either.
             ASSERT_TRUE(ZapiszKopie().udana);
             const QStringList n = generacje();
             EXPECT_TRUE(n == QStringList({"D", "C", "B"}) || n == QStringList({"D", "D", "C"}))
                 << n.join(',').toStdString();
             EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
         }},
        {"restore", wzorKopii, [&] { OdtworzBazy(2, {}, bezSiostr); },
         [&](bool zabity) {
             const QStringList s = stany();
             EXPECT_TRUE(s == QStringList{"D"} || s == QStringList{"B"}) << s.join(',').toStdString();
             EXPECT_TRUE(s == QStringList{"B"} || zabity);
             EXPECT_EQ(generacje(), QStringList({"C", "B", "A"}));
             // Nothing hidden is left that no one mentions.
             EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
         }},
        {"migration", stary.katalog(),
         [] {
             migracja::OpcjeMigracji o;
             migracja::przenies(core::katalogDanych(), o);
         },
         [&](bool zabity) {
             const QString k = core::katalogDanych();
             if (migracja::staryFormat(migracja::ocenKatalog(k))) {
                 EXPECT_TRUE(zabity);
                 EXPECT_EQ(stanFolderu(core::sciezkaDanych("Bazy")), przedMigracja);
                 // Put back whole: the next run migrates.
                 ASSERT_TRUE(migracja::przenies(k, {}).ok);
             }
             EXPECT_EQ(wiersze(core::sciezkaDanych("Bazy/adresat.db"),
                               "SELECT count(*) FROM adresat"),
                       QStringList{"30"});
             EXPECT_EQ(wiersze(core::sciezkaDanych("Bazy/vederov.db"),
                               "SELECT count(*) FROM vederov"),
                       QStringList{"50"});
         }},
    };
    for (const auto& u : uzytkownicy) {
        int krok = 1;
        for (bool zabity = true; zabity; ++krok) {
            SCOPED_TRACE(QString("%1, killed at point %2").arg(u.nazwa).arg(krok).toStdString());
            KatalogTestowy kat;
            kopiujDrzewo(QDir(u.wzor).filePath("Bazy"), kat.sciezka("Bazy"));
            zabity = zabijWPunkcie(krok, u.dzialanie);
            const bool przerwana = QFile::exists(kat.sciezka("Bazy/.dziennik"));
            EXPECT_TRUE(przerwana || !zabity || krok > 1);
            msg.wyczysc();
            start(kat.katalog());
            // The clerk is told what the start found and did.
            EXPECT_EQ(msg.wszystkie().isEmpty(), !przerwana);
            u.sprawdz(zabity);
            if (HasFatalFailure())
                return;
        }
        // Kills struck before the end, in every writer.
        EXPECT_GT(krok, 3) << u.nazwa;
    }
}

// A kill while an entry was being written leaves it cut short: the step it announced never
// began, and the start acts on the whole entries only.
TEST_F(Przerwania, EntryCutShortIsNotActedUpon)
{
    ASSERT_TRUE(ZapiszKopie().udana);
    polaczenie.zamknij();
    ASSERT_TRUE(QDir().rename(katalog.sciezka("Bazy/003"), katalog.sciezka("Bazy/.stara-x")));
    zapiszBajty(katalog.sciezka("Bazy/.dziennik"),
                "kopia\nprzenies\t003\t.stara-x\nprzenies\t002\t00");
    start(katalog.katalog());
    // The whole entry is undone; the cut one names nothing that moved.
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
    EXPECT_EQ(msg.wszystkie().size(), 1);
}

} // namespace
