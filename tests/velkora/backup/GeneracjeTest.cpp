// New backup generations: filling, shifting, consistency, the lock and failures.
#include "Pomocnicze.h"
#include "backup/Kopie.h"

#include <atomic>
#include <thread>

using namespace velkora::kopia;

namespace {

using Generacje = DaneKopii;

TEST_F(Generacje, FirstBackupFillsAllThreeAndLaterOnesShiftDown)
{
    // Each step sets a marker in the live files and backs up. The first run fills 001, 002 and 003
    // with the same state; later runs push 001 to 002 and 002 to 003, dropping the oldest.
    const struct {
        QString stan, g1, g2, g3;
    } kroki[] = {
        {"A", "A", "A", "A"}, {"B", "B", "A", "A"}, {"C", "C", "B", "A"}, {"D", "D", "C", "B"}};
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.stan.toStdString());
        ustawStan(k.stan);
        const WynikKopii w = ZapiszKopie();
        ASSERT_TRUE(w.udana) << w.blad.toStdString();
        EXPECT_EQ(QStringList({stan("Bazy/001"), stan("Bazy/002"), stan("Bazy/003")}),
                  QStringList({k.g1, k.g2, k.g3}));
        EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
    }
    // The set in its order, the label sheets left out; the window names where each file goes.
    QStringList postep;
    // The callback gets the source, the destination, a 0-based index and the count, so seven calls
    // end at 6/7 naming vederov.db.
    const WynikKopii w = ZapiszKopie([&](const QString& z, const QString& d, int i, int n) {
        postep << QString("%1/%2 %3 > %4").arg(i).arg(n).arg(z, d);
    });
    const QString g1 = QDir::toNativeSeparators(katalog.sciezka("Bazy/001"));
    EXPECT_EQ(w.folder, g1);
    QStringList pliki;
    for (const char* p : {"adresat", "druki", "grupy", "nadawca", "parametr", "profil", "vederov"})
        pliki << QDir::toNativeSeparators(g1 + '/' + p + ".db");
    EXPECT_EQ(w.pliki, pliki);
    ASSERT_EQ(postep.size(), 7);
    EXPECT_EQ(postep.back(), "6/7 " + QDir::toNativeSeparators(katalog.sciezka("Bazy/vederov.db")) +
                                 " > " + pliki.back());
    EXPECT_FALSE(QFile::exists(katalog.sciezka("Bazy/001/etykiety.db")));
    // Whoever may open Bazy/ may open the generations.
    EXPECT_EQ(QFileInfo(g1).permissions(), QFileInfo(katalog.sciezka("Bazy")).permissions());
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Generacje, CopyTakenWhileAnotherProgramWritesIsAWholeDatabase)
{
    // Another program adds rows in transactions of 50 while the backup copies.
    constexpr int kPaczka = 50;
    // otwarty lets the main thread stop waiting when the writer could not open its table, instead
    // of spinning forever.
    std::atomic<bool> koniec = false;
    std::atomic<int> paczki = 0;
    std::atomic<bool> otwarty = true;
    std::thread pisarz([&] {
        {
            baza::Polaczenie p("pisarz");
            if (!p.otworz({baza::Tabela::Vederov})) {
                otwarty = false;
                return;
            }
            while (!koniec) {
                baza::Transakcja t(p.db());
                for (int i = 0; i < kPaczka; ++i)
                    baza::wykonajZapis(p.db(), "INSERT INTO vederov (Uwagi) VALUES (?)",
                                       {QString(200, 'x')});
                if (t.zatwierdz())
                    ++paczki;
            }
        }
    });
    // Waits for five committed batches so that the copy is taken while rows are still being
    // written.
    while (paczki < 5 && otwarty)
        std::this_thread::yield();
    ASSERT_TRUE(otwarty) << "the writer could not open its table";
    const WynikKopii w = ZapiszKopie();
    // The writer is stopped only after the backup returns, so every copy overlaps live writes.
    koniec = true;
    pisarz.join();
    ASSERT_TRUE(w.udana) << w.blad.toStdString();
    for (int nr = 1; nr <= 3; ++nr) {
        const QString plik = katalog.sciezka(QString("Bazy/00%1/vederov.db").arg(nr));
        EXPECT_EQ(wiersze(plik, "PRAGMA integrity_check"), QStringList{"ok"});
        // Besides the fixture's own row.
        const int ile = wiersze(plik, "SELECT count(*) FROM vederov").value(0).toInt() - 1;
        EXPECT_GE(ile, 5 * kPaczka);
        // Each transaction adds 50 rows, so any count not divisible by 50 means a batch was copied
        // only in part.
        EXPECT_EQ(ile % kPaczka, 0) << "a transaction copied half-way";
    }
}

TEST_F(Generacje, SecondBackupWhileOneRunsIsRefusedAndChangesNothing)
{
    ustawStan("A");
    ASSERT_TRUE(ZapiszKopie().udana);
    ustawStan("B");
    // With the lock held by inna, the run is refused with kKopiaWToku, and 001 still holds A
    // rather than B.
    BlokadaKopii inna;
    ASSERT_TRUE(inna.zajmij(0));
    const WynikKopii w = ZapiszKopie({}, 0);
    EXPECT_FALSE(w.udana);
    EXPECT_EQ(w.blad, kKopiaWToku);
    EXPECT_EQ(stan("Bazy/001"), "A");
}

TEST_F(Generacje, DamagedLiveFileKeepsTheOldGenerations)
{
    ustawStan("A");
    ASSERT_TRUE(ZapiszKopie().udana);
    ustawStan("B");
    ASSERT_TRUE(ZapiszKopie().udana);
    // The fixture's own connection is closed before grupy.db is overwritten with 4096 bytes of
    // 'z', so the next backup reads a file that is not a database.
    polaczenie.zamknij();
    zapiszBajty(katalog.sciezka("Bazy/grupy.db"), QByteArray(4096, 'z'));

    // The failure names the damaged file, and the generations stay B, A, A with no shift.
    const WynikKopii w = ZapiszKopie();
    EXPECT_FALSE(w.udana);
    EXPECT_TRUE(w.blad.contains(QDir::toNativeSeparators(katalog.sciezka("Bazy/grupy.db"))))
        << w.blad.toStdString();
    EXPECT_EQ(QStringList({stan("Bazy/001"), stan("Bazy/002"), stan("Bazy/003")}),
              QStringList({"B", "A", "A"}));
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
}

TEST_F(Generacje, WhatAKilledRunLeftIsClearedByTheNext)
{
    // Folders named like a killed run's leftovers (.nowa-*, .stara-*) are removed by the next
    // successful backup, which leaves only the three generations.
    QDir().mkpath(katalog.sciezka("Bazy/.nowa-abc123"));
    QDir().mkpath(katalog.sciezka("Bazy/.stara-def456"));
    ASSERT_TRUE(ZapiszKopie().udana);
    EXPECT_EQ(folderyBaz(), QStringList({"001", "002", "003"}));
}

} // namespace
