// The window-less --backup mode: exit codes, what it names, the start directory.
#include "backup/KopiaWsadowa.h"

#include "Pomocnicze.h"
#include "backup/Kopie.h"
#include "baza/KopiaSerwera.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace velkora::kopia;

namespace {

using KopiaWsadowa = DaneKopii;

TEST_F(KopiaWsadowa, RefusesBadArgumentsAndBusyRuns)
{
    QTemporaryDir bezBaz;
    const QString d = katalog.katalog();
    // Each case gives the arguments after the program name, whether another backup holds the lock,
    // the expected exit code (2 for bad arguments, 1 for a failed backup) and the exact error
    // text.
    const struct {
        QStringList argumenty;
        bool blokada;
        int kod;
        QString blad;
    } przypadki[] = {
        {{"--backup", "--data-dir", bezBaz.path()},
         false,
         2,
         "Katalog danych " + QDir::toNativeSeparators(bezBaz.path()) +
             " nie istnieje lub nie zawiera baz.\n"},
        {{"--backup", "--data-dir"}, false, 2, "Brak wartości argumentu --data-dir.\n"},
        {{"--backup", "--data-dir", d, "--copies", "2"},
         false,
         2,
         "Nieznany argument: --copies.\n"},
        {{"--backup", "--data-dir", d}, true, 1, tekstNieudanejKopii(kKopiaWToku) + '\n'},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        BlokadaKopii inna;
        if (p.blokada) {
            ASSERT_TRUE(inna.zajmij(0));
        }
        QString wyjscie, bledy;
        QTextStream w(&wyjscie), b(&bledy);
        EXPECT_EQ(kopiujWsadowo(QStringList{"Velkora"} + p.argumenty, w, b, 0), p.kod);
        // In every case nothing reaches standard output, and no generation folder is made.
        EXPECT_EQ(bledy, p.blad);
        EXPECT_TRUE(wyjscie.isEmpty());
        EXPECT_EQ(folderyBaz(), QStringList());
    }
}

TEST_F(KopiaWsadowa, ProgramMakesAGenerationFromARelativeDataDirectory)
{
    ustawStan("A");
    // The data directory named relative to where the job starts; no display anywhere.
    QProcess program;
    // Display variables are removed so the run shows that --backup needs no window system.
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        srodowisko.remove(zmienna);
    program.setProcessEnvironment(srodowisko);
    // The process starts in the data folder's parent and names the folder by its bare name, so a
    // relative --data-dir must resolve against the working directory.
    QDir start(katalog.katalog());
    start.cdUp();
    program.setWorkingDirectory(start.path());
    program.start(PROGRAM_VELKORA, {"--data-dir", QDir(katalog.katalog()).dirName(), "--backup"});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QStringList linie =
        QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The first output line is the generation folder, followed by one line per file, which makes 1
    // + 7 = 8 lines on SQLite.
    const QString g1 = QDir::toNativeSeparators(katalog.sciezka("Bazy/001"));
    // On a server a generation is one dump file.
    ASSERT_EQ(linie.size(), naSerwerze() ? 2 : 8);
    EXPECT_EQ(linie[0], g1);
    EXPECT_EQ(linie[1],
              g1 + QDir::separator() + (naSerwerze() ? baza::kPlikZrzutu : QString("adresat.db")));
    ustawStan("B");
    // Restoring generation 3 after changing to B brings back A, because the only backup was taken
    // of A and so every generation holds it.
    const WynikOdtworzenia w = odtworz(3);
    ASSERT_TRUE(w.udane) << w.komunikat.toStdString();
    EXPECT_EQ(zywy(), "A");
}

} // namespace
