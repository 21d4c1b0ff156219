// Whole programs on bad input: every window-less mode ends (never hangs), with its exit code and a
// message, and a refusal leaves every file of the data directory as it was; a window start on a
// device or FIFO as a working copy comes up.
#include "Arkusze.h"
#include "KatalogTestowy.h"
#include "StareBazyPx.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/LiniaKsiazki.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Result of one run. zakonczony is false both when the process did not start within 10 s (kod is
// then -1 and bledy empty) and when it was still running after 60 s and had to be killed.
struct Wynik {
    bool zakonczony;
    int kod;
    QString bledy;
};

// A private runtime folder keeps the program's single-instance lock apart from any other run.
Wynik uruchom(const QString& program, const QStringList& argumenty, const QString& runtime,
              const QStringList& srodowisko = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("UVEK_KOMUNIKATY", "konsola");
    // The lock folder and temporary files go to the fixture's own folder, so parallel or earlier
    // runs cannot collide with this one; SetUp gives that folder mode 0700, which Qt expects of
    // XDG_RUNTIME_DIR.
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", runtime);
    // Removed so that a value inherited from the caller's environment cannot reach the program
    // under test.
    env.remove("VELKORA_PDF_DIR");
    // Each extra entry is split at its first '=' only: "A=b=c" sets A to "b=c".
    for (const QString& s : srodowisko)
        env.insert(s.section('=', 0, 0), s.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KATALOG_PROGRAMOW "/") + program, argumenty);
    if (!p.waitForStarted(10000))
        return {false, -1, {}};
    // A FIFO opened for reading blocks until a writer appears, so a hang is possible; the 60 s
    // limit turns it into a failed zakonczony instead of a stuck test.
    const bool koniec = p.waitForFinished(60000);
    if (!koniec) {
        // The hung process is killed and reaped here, so it cannot keep the lock or the data
        // directory busy for the next case.
        p.kill();
        p.waitForFinished(5000);
    }
    return {koniec, p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Sheet types no A4 page holds, as a damaged or hand-edited etykiety.db may give them.
const QList<QStringList>& niemozliweArkusze()
{
    // Built once and used twice: SetUp stores each row in the database, and the first test passes
    // each row's wpis() on the command line. Each row lists a sheet's fields in the order zPol
    // reads them, with comma decimals.
    static const QList<QStringList> a = {
        {"Zero", "0,00", "37,00", "24", "3", "0,00", "0,00", "70,00"},
        {"Kolumny", "70,00", "37,00", "24", "1000", "0,00", "0,00", "70,00"},
        {"Wysoki", "70,00", "99999999999", "24", "3", "0,00", "0,00", "70,00"},
        {"Ujemny", "70,00", "-37,00", "24", "3", "0,00", "0,00", "70,00"},
        {"Mnostwo", "70,00", "37,00", "2000000000", "3", "0,00", "0,00", "70,00"},
    };
    return a;
}

// Each test gets a fresh data directory (katalog), a folder outside it for books and outputs
// (obok), and a private runtime folder. The ids made in SetUp are kept as strings because they go
// straight into argument lists.
class OdmowyBezOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
        // The connection opens the data directory that katalog made current. It is closed before
        // any program is started on the same data.
        baza::Polaczenie p("odmowy");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy n;
        n.Nazwisko = "Nadawca";
        // The * assumes the insert succeeded; a failed insert is not checked here.
        nadawca = QString::number(*baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n));
        const qint64 g = *baza::dodajGrupe(p.db(), "KLIENCI");
        grupa = QString::number(g);
        core::RekordAdresowy a;
        a.Grupa = g;
        a.Nazwisko = "Nowak";
        a.Miasto = "Warszawa";
        adresat = QString::number(*baza::dodajRekord(p.db(), baza::Tabela::Adresat, a));
        for (const QStringList& r : niemozliweArkusze())
            ASSERT_TRUE(lamivet::dodajArkusz(p.db(), lamivet::TypArkusza::zPol(r)));
        p.zamknij();

        const QString linia = core::kn::zapiszLinie({"Nowak", "Warszawa"}, adresat);
        ASSERT_TRUE(core::zapiszLinie(sciezka("dobra.kn"), {linia}));
        // zla.kn holds the good line followed by the same line cut to its first 200 characters;
        // the cases expect the whole book refused with exit 1.
        ASSERT_TRUE(core::zapiszLinie(sciezka("zla.kn"), {linia, linia.left(200)}));
        // The FIFO lives in obok, not in the data directory, so the snapshots never include it.
        ASSERT_EQ(::mkfifo(sciezka("fifo.kn").toLocal8Bit().constData(), 0600), 0);
    }

    QString sciezka(const QString& nazwa) const { return obok.path() + '/' + nazwa; }

    KatalogTestowy katalog;
    QTemporaryDir obok; // books and outputs, outside the data directory
    QTemporaryDir runtime;
    QString nadawca, grupa, adresat;
};

TEST_F(OdmowyBezOkna, EveryModeRefusesBadInputWithItsCodeAndChangesNothing)
{
    // katalog() ends with '/', as built by KatalogTestowy.
    const QString D = katalog.katalog();
    const QString pdf = sciezka("x.pdf");
    const QString brakFolderu = "/nie_ma_takiego_folderu/x.pdf";
    const QString arkusz = "A4 3x8  70,00 x 37,00 mm";
    const QStringList ksiazka = {"--data-dir", D, "--print-book"};
    const QStringList etykiety = {"--data-dir", D, "--print-labels", "--sheet", arkusz};
    struct Przypadek {
        QString program;
        QStringList argumenty;
        int kod;
    };
    // Each case gives a program, its arguments and the exit code it must end with. Code 2 is used
    // for bad or unusable arguments (including unusable paths), and 1 for data that is refused.
    const Przypadek przypadki[] = {
        // Mistyped options: never a window.
        {"Velkora", {"--data-dir", D, "--prnt-form", "4"}, 2},
        {"Velkora", {"--data-dir", D, "zbedny"}, 2},
        {"Velkora", {"--data-dir"}, 2},
        {"Vivurid", {"--data-dir", D, "--prnt-form", "4"}, 2},
        {"Lamivet", {"--data-dir", D, "--prnt-form", "4"}, 2},
        {"Lamivet", {"--data-dir", D, "1", "2", "3"}, 2},
        {"Velkora", {"--data-dir", D, "--backup", "--nowy"}, 2},
        {"Velkora", {"--data-dir", D, "--migrate", "--nowy"}, 2},
        {"Vivurid", {"--data-dir", D, "--listing", "--nowy", "--pdf", pdf}, 2},
        // Damaged books: the whole book is refused.
        {"Velkora", ksiazka + QStringList{sciezka("zla.kn"), "--sender", nadawca, "--pdf", pdf}, 1},
        {"Lamivet", etykiety + QStringList{"--book", sciezka("zla.kn"), "--pdf", pdf}, 1},
        // Devices, FIFOs and folders as books: refused before they are opened.
        {"Velkora", ksiazka + QStringList{sciezka("fifo.kn"), "--sender", nadawca, "--pdf", pdf},
         2},
        {"Velkora", ksiazka + QStringList{"/dev/zero", "--sender", nadawca, "--pdf", pdf}, 2},
        {"Velkora", ksiazka + QStringList{obok.path(), "--sender", nadawca, "--pdf", pdf}, 2},
        {"Lamivet", etykiety + QStringList{"--book", sciezka("fifo.kn"), "--pdf", pdf}, 2},
        {"Lamivet", etykiety + QStringList{"--book", "/dev/zero", "--pdf", pdf}, 2},
        {"Lamivet",
         etykiety + QStringList{"--group", grupa, "--scheme", sciezka("fifo.kn"), "--pdf", pdf}, 2},
        // An output folder that does not exist is a bad argument.
        {"Velkora",
         {"--data-dir", D, "--print-form", "4", "--sender", nadawca, "--addressee", adresat,
          "--pdf", brakFolderu},
         2},
        {"Velkora",
         ksiazka + QStringList{sciezka("dobra.kn"), "--sender", nadawca, "--pdf", brakFolderu}, 2},
        {"Vivurid", {"--data-dir", D, "--listing", "--pdf", brakFolderu}, 2},
        {"Lamivet", etykiety + QStringList{"--group", grupa, "--pdf", brakFolderu}, 2},
        {"Lamivet", etykiety + QStringList{"--book", sciezka("dobra.kn"), "--pdf", brakFolderu}, 2},
    };
    // The cases are copied into a list so that one case per impossible sheet can be appended.
    QList<Przypadek> wszystkie(std::begin(przypadki), std::end(przypadki));
    // Impossible sheets: nothing printed, exit 1.
    for (const QStringList& r : niemozliweArkusze())
        wszystkie.append({"Lamivet",
                          {"--data-dir", D, "--print-labels", "--sheet",
                           lamivet::TypArkusza::zPol(r).wpis(), "--group", grupa, "--pdf", pdf},
                          1});
    // A single snapshot is taken before all runs, and every case is compared with it, so a change
    // is blamed on the first case that made it.
    const auto przed = katalog.migawka();
    for (const Przypadek& p : wszystkie) {
        const std::string opis = (p.program + ' ' + p.argumenty.join(' ')).toStdString();
        const Wynik w = uruchom(p.program, p.argumenty, runtime.path());
        ASSERT_TRUE(w.zakonczony) << opis;
        EXPECT_EQ(w.kod, p.kod) << opis << "\n" << w.bledy.toStdString();
        // trimmed() keeps whitespace-only output from counting as a message.
        EXPECT_FALSE(w.bledy.trimmed().isEmpty()) << opis;
        EXPECT_EQ(katalog.migawka(), przed) << opis;
        // All cases share one pdf path, so a file left by one case would also fail every later
        // case.
        EXPECT_FALSE(QFile::exists(pdf)) << opis;
    }
}

TEST_F(OdmowyBezOkna, AWindowStartsOnADeviceOrFifoAsAWorkingCopy)
{
    QDir().mkpath(katalog.sciezka("Nadawcze"));
    // standard.kn is a FIFO, and pobrania.kn is a symlink to /dev/zero; the program opens neither
    // during this test's checks.
    ASSERT_EQ(::mkfifo(katalog.sciezka("Nadawcze/standard.kn").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", katalog.sciezka("Nadawcze/pobrania.kn")));
    // The extra variable is passed through uruchom's srodowisko. The run must end by itself with 0
    // and name standard.kn on standard error.
    const Wynik w = uruchom("Velkora", {"--data-dir", katalog.katalog()}, runtime.path(),
                            {"VELKORA_ZAKONCZ_PO_STARCIE=1"});
    ASSERT_TRUE(w.zakonczony) << w.bledy.toStdString();
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains("standard.kn")) << w.bledy.toStdString();
}

// Old-format tables are not "damaged": every window-less mode but the migration says they are in
// the earlier format and how Velkora takes them over, and touches nothing.
TEST(StaryFormatBezOkna, EveryModeSaysTheDataIsInTheEarlierFormat)
{
    // Plain temporary folders are used instead of KatalogTestowy. migawkaKatalogu is called on D
    // directly.
    QTemporaryDir dane, obok, runtime;
    ASSERT_EQ(::chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
    const QString D = dane.path();
    ASSERT_TRUE(demo::zapiszStareBazyDemo(D, 5, 5));
    // A one-line book whose record id is "1", the same id the cases pass as --sender, --addressee
    // and --group.
    ASSERT_TRUE(core::zapiszLinie(obok.path() + "/k.kn", {core::kn::zapiszLinie({"A"}, "1")}));
    const QString pdf = obok.path() + "/x.pdf";
    const QList<QPair<QString, QStringList>> przypadki = {
        {"Velkora", {"--data-dir", D, "--backup"}},
        {"Velkora",
         {"--data-dir", D, "--print-form", "4", "--sender", "1", "--addressee", "1", "--pdf", pdf}},
        {"Velkora",
         {"--data-dir", D, "--print-book", obok.path() + "/k.kn", "--sender", "1", "--pdf", pdf}},
        {"Vivurid", {"--data-dir", D, "--listing", "--pdf", pdf}},
        {"Lamivet",
         {"--data-dir", D, "--print-labels", "--sheet", "A4 3x8  70,00 x 37,00 mm", "--group", "1",
          "--pdf", pdf}},
    };
    const auto przed = migawkaKatalogu(D);
    for (const auto& [program, argumenty] : przypadki) {
        const std::string opis = (program + ' ' + argumenty.join(' ')).toStdString();
        const Wynik w = uruchom(program, argumenty, runtime.path());
        ASSERT_TRUE(w.zakonczony) << opis;
        // Every mode must exit with 1. The "uszkodzon" stem matches any ending of the word, so no
        // form of "damaged" may appear.
        EXPECT_EQ(w.kod, 1) << opis;
        EXPECT_TRUE(w.bledy.contains("w starym formacie")) << opis << "\n" << w.bledy.toStdString();
        EXPECT_TRUE(w.bledy.contains("--migrate")) << opis;
        EXPECT_FALSE(w.bledy.contains("uszkodzon")) << opis;
        EXPECT_EQ(migawkaKatalogu(D), przed) << opis;
        EXPECT_FALSE(QFile::exists(pdf)) << opis;
    }
}

} // namespace
