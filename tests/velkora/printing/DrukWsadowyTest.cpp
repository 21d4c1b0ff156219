// Printing without a window: its refusals, a single form and a group into PDF, and the built
// program run the same way without a display.
#include "printing/DrukWsadowy.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/Formaty.h"
#include "core/OpcjeProgramu.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test gets one sender and a group KLIENCI of three addressees (Żak, Łęcki, Ćwik). adresat
// keeps the id of the last one added, so single-form runs print for Anna Ćwik. The register test
// takes adresat - 2 to adresat as the group's ids.
class DrukWsadowy : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        core::RekordAdresowy n;
        n.Imie = "Jan", n.Nazwisko = "Kowalski", n.Firma = "Biuro Bilans";
        n.Ulica = "ul. Długa", n.Nr_posesji = "5", n.Kod_pocztowy = "00-950", n.Miasto = "Warszawa";
        nadawca = *baza::dodajRekord(p.db(), baza::Tabela::Nadawca, n);
        grupa = *baza::dodajGrupe(p.db(), "KLIENCI");
        for (const char* nazwisko : {"Żak", "Łęcki", "Ćwik"}) {
            core::RekordAdresowy a;
            a.Grupa = grupa, a.Imie = "Anna", a.Nazwisko = QString::fromUtf8(nazwisko);
            a.Ulica = "ul. Łąkowa", a.Nr_posesji = "7", a.Kod_pocztowy = "90-113";
            a.Miasto = "Łódź";
            adresat = *baza::dodajRekord(p.db(), baza::Tabela::Adresat, a);
        }
    }

    // Runs the mode in this process: the exit code, and what went to the two streams. The
    // fixture's data directory is added unless the arguments are to name their own.
    int uruchom(QStringList argumenty, bool wlasnyKatalog = false)
    {
        // The program name goes first, in argv[0]'s place.
        argumenty.prepend("Velkora");
        // Tests that pass wlasnyKatalog give their own --data-dir, such as a relative ".." or a
        // folder that is missing or empty. Appending the fixture's as well would give two.
        if (!wlasnyKatalog)
            argumenty << "--data-dir" << katalog.katalog();
        wyjscie.clear(), bledy.clear();
        QTextStream w(&wyjscie), b(&bledy);
        return velkora::druk::drukujWsadowo(argumenty, w, b);
    }
    QStringList osoby() const
    {
        return {"--sender", QString::number(nadawca), "--addressee", QString::number(adresat)};
    }
    QStringList grupy() const
    {
        return {"--sender", QString::number(nadawca), "--group", QString::number(grupa)};
    }
    // The built program under bash, after the shell commands `przed`.
    int uruchomProgram(QProcess& program, const QString& przed, const QStringList& argumenty)
    {
        // "$0" is PROGRAM_VELKORA and "$@" is the rest, so exec replaces the shell with the
        // program after przed has run. Limits and ignored signals set in przed therefore apply to
        // the program, and its exit status is the one seen here. Returns -1 on a 60-second timeout
        // and -2 when the process did not exit normally, for example when a signal ended it.
        program.start("bash", QStringList{"-c", przed + " exec \"$0\" \"$@\"", PROGRAM_VELKORA,
                                          "--data-dir", katalog.katalog()} +
                                  argumenty);
        if (!program.waitForFinished(60000))
            return -1;
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    qint64 nadawca = 0, grupa = 0, adresat = 0;
    QString wyjscie, bledy;
};

TEST_F(DrukWsadowy, RefusesWithAPolishMessageAndPrintsNothing)
{
    const QString pdf = katalog.sciezka("x.pdf");
    const QString potok = katalog.sciezka("potok");
    // A named pipe given as the --pdf path must be refused in the same way as a directory.
    ASSERT_EQ(mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    const QString n = QString::number(nadawca), a = QString::number(adresat);
    // Every case is a refusal with exit code 2. For amounts and values, the cases show that a
    // sign, more than two decimals, more than 999999999,99 and a thousands separator are all
    // refused. "5.125" is refused for its three decimals. Form 3 is known but cannot be printed
    // yet.
    const struct {
        QStringList argumenty;
        QString blad;
    } przypadki[] = {
        {{"--print-form", "99", "--sender", n, "--addressee", a}, "Nieznany druk nr 99"},
        {{"--print-form", "abc", "--sender", n, "--addressee", a}, "Błędny numer druku: \"abc\""},
        {{"--print-form", "3", "--sender", n, "--addressee", a}, "nie można jeszcze drukować"},
        {{"--print-form", "7", "--sender", "77", "--addressee", a}, "Nieznany nadawca nr 77"},
        {{"--print-form", "7", "--sender", n, "--addressee", "88"}, "Nieznany adresat nr 88"},
        {{"--print-form", "7", "--sender", n, "--group", "55"}, "Grupa nr 55 nie istnieje"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--profile", "domyślny"},
         "Nieznany profil: \"domyślny\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--amount", "12,3x"},
         "Błędna kwota: \"12,3x\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--value", "1.000,00"},
         "Błędna wartość: \"1.000,00\""},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--copies", "0"},
         "Błędna liczba kopii"},
        {{"--print-form", "7", "--sender", n}, "Podaj numer adresata"},
        {{"--print-form", "7", "--addressee", a}, "Podaj numer nadawcy"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--kolor", "1"},
         "Nieznany argument: --kolor"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--title"}, "Brak wartości"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--amount", "-5"},
         "Błędna kwota: \"-5\" (nie może być ujemna)."},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--amount", "12,345"},
         "Błędna kwota: \"12,345\" (najwyżej dwie cyfry po przecinku)."},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--amount", "1000000000"},
         "Błędna kwota: \"1000000000\" (najwyżej 999999999,99)."},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--value", "-0,01"},
         "Błędna wartość: \"-0,01\" (nie może być ujemna)."},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--value", "5.125"},
         "Błędna wartość: \"5.125\" (najwyżej dwie cyfry po przecinku)."},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--pdf", katalog.katalog()},
         "W tym miejscu jest katalog, urządzenie albo potok"},
        {{"--print-form", "7", "--sender", n, "--addressee", a, "--pdf", potok},
         "W tym miejscu jest katalog, urządzenie albo potok"},
    };
    // --pdf comes first so every case has a valid output. No file at that path afterwards shows
    // that the refusal came before any printing.
    for (const auto& p : przypadki) {
        EXPECT_EQ(uruchom(QStringList{"--pdf", pdf} + p.argumenty), 2)
            << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(bledy.contains(p.blad)) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(DrukWsadowy, OneFormIntoTheNamedPdf)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = katalog.sciezka("przekaz.pdf");
    // 12,5 is printed as =12,50 and in words as "dwanaście, 50/100". The single page carries both
    // the sender's name and the addressee's address.
    ASSERT_EQ(uruchom(QStringList{"--print-form", "7", "--amount", "12,5", "--title", "Czynsz"} +
                      osoby() + QStringList{"--pdf", pdf}),
              0)
        << bledy.toStdString();
    EXPECT_EQ(wyjscie.trimmed(), pdf);
    EXPECT_EQ(poppler::liczbaStron(pdf), 1);
    const QString tekst = poppler::tekst(pdf);
    for (const char* s :
         {"=12,50", "dwanaście, 50/100", "Anna Ćwik", "90-113 Łódź", "Jan Kowalski"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
}

TEST_F(DrukWsadowy, GroupIntoThePdfFolderOneJobPerAddressee)
{
    POMIN_BEZ_POPPLERA();
    const QString folder = katalog.sciezka("pdf");
    // VELKORA_PDF_DIR sends each addressee's form to its own file in that folder, with one path
    // per output line. It is unset before the assertions so a failing check cannot leave it set
    // for later tests.
    qputenv("VELKORA_PDF_DIR", folder.toUtf8());
    const int kod = uruchom({"--print-form", "15", "--sender", QString::number(nadawca), "--group",
                             QString::number(grupa), "--rewers"});
    qunsetenv("VELKORA_PDF_DIR");
    ASSERT_EQ(kod, 0) << bledy.toStdString();
    // Three addressees give three files, each with the sender's postal code and city.
    const QStringList pliki = wyjscie.trimmed().split('\n');
    ASSERT_EQ(pliki.size(), 3);
    // Under REWERS the addressee is the sender: the envelope goes to Jan Kowalski.
    for (const QString& plik : pliki) {
        EXPECT_TRUE(plik.startsWith(folder));
        EXPECT_TRUE(poppler::tekst(plik).contains("POLECONY"));
        EXPECT_TRUE(poppler::tekst(plik).contains("00-950 Warszawa"));
    }
}

TEST_F(DrukWsadowy, BuiltProgramPrintsWithoutADisplay)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = katalog.sciezka("grupa.pdf");
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Every variable that could point Qt at a display is removed, so the run has to print with no
    // display at all.
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        srodowisko.remove(zmienna);
    program.setProcessEnvironment(srodowisko);
    program.start(PROGRAM_VELKORA, {"--data-dir", katalog.katalog(), "--print-form", "8",
                                    "--sender", QString::number(nadawca), "--group",
                                    QString::number(grupa), "--amount", "100", "--pdf", pdf});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // With --pdf, the group goes into one file, one page per addressee.
    EXPECT_EQ(poppler::liczbaStron(pdf), 3);

    // The same process object is reused. An unknown sender is refused with exit 2 and only that
    // line on the error stream.
    program.start(PROGRAM_VELKORA, {"--data-dir", katalog.katalog(), "--print-form", "8",
                                    "--sender", "999", "--group", QString::number(grupa)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()).trimmed(),
              "Nieznany nadawca nr 999.");
}

TEST_F(DrukWsadowy, AServerThatCannotBeReachedIsAFaultNamingItAndItsReason)
{
    // A data directory whose tables are on a server that is not there.
    core::zapiszPlikKonfiguracji("serwer.txt", {"host=/nie-ma-serwera dbname=biuro"});
    const QDir bazy(katalog.sciezka("Bazy"));
    // The files under Bazy are listed before the run so that the list can be compared with the one
    // taken afterwards.
    const QStringList pliki = bazy.entryList(QDir::Files);
    QProcess program;
    program.start(PROGRAM_VELKORA, QStringList{"--data-dir", katalog.katalog(), "--print-form",
                                               "7", "--pdf", katalog.sciezka("x.pdf")} +
                                       osoby());
    ASSERT_TRUE(program.waitForFinished(60000));
    // Exit 1 marks a fault, not the 2 given for bad arguments. The message quotes the connection
    // string, and the driver's reason names the socket path it tried.
    EXPECT_EQ(program.exitCode(), 1);
    const QString bledy = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(bledy.contains(QString::fromUtf8(
        "Nie można połączyć się z serwerem bazy danych „host=/nie-ma-serwera dbname=biuro”")))
        << bledy.toStdString();
    EXPECT_TRUE(bledy.contains("/nie-ma-serwera/.s.PGSQL")) << bledy.toStdString();
    EXPECT_FALSE(QFile::exists(katalog.sciezka("x.pdf")));
    // The SQLite files are no fallback: none is made or touched.
    EXPECT_EQ(bazy.entryList(QDir::Files), pliki);
}

TEST_F(DrukWsadowy, BankSlipDatedAsASerialRunWithoutAskingAnyone)
{
    POMIN_BEZ_POPPLERA();
    // Today's date, in the program's own format, is what an automatically dated slip must show.
    const QString dzis = core::formatujDate(QDate::currentDate());
    // With automatic dating the slip shows today's date. With date confirmation set, a run that
    // asks nothing prints no date. In both cases the amount appears four times in the slip's text.
    for (auto [tryb, data] : {std::pair{&core::OpcjeProgramu::autoDatowanie, true},
                              {&core::OpcjeProgramu::potwierdzanieDaty, false}}) {
        core::OpcjeProgramu o;
        core::ustawDatowanie(o, tryb, true);
        ASSERT_TRUE(core::zapiszOpcjeProgramu(o));
        const QString pdf = katalog.sciezka("przelew.pdf");
        ASSERT_EQ(
            uruchom(QStringList{"--print-form", "1", "--amount", "123,45", "--pdf", pdf} + osoby()),
            0)
            << bledy.toStdString();
        const QString tekst = poppler::tekst(pdf);
        EXPECT_EQ(tekst.count("=123,45"), 4) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("Anna Ćwik")) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(dzis), data) << tekst.toStdString();
    }
}

TEST_F(DrukWsadowy, PathsAreTakenFromWhereTheCommandWasStarted)
{
    POMIN_BEZ_POPPLERA();
    // Both runs start in a start folder inside the data directory, named to the program as the
    // relative "..". A relative --pdf and a relative VELKORA_PDF_DIR are both resolved from start,
    // and the folder's first file is Velkora-001.pdf.
    const QString start = katalog.sciezka("start");
    ASSERT_TRUE(QDir().mkpath(start));
    const QString poprzedni = QDir::currentPath();
    const struct {
        const char* opis;
        QStringList argumenty;
        const char* folderPdf; // VELKORA_PDF_DIR, relative; null: not set
        QString plik;          // what standard output names
    } przypadki[] = {
        {"--pdf", {"--pdf", "przekaz.pdf"}, nullptr, start + "/przekaz.pdf"},
        {"VELKORA_PDF_DIR", {}, "wydruki", start + "/wydruki/Velkora-001.pdf"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_TRUE(QDir::setCurrent(start));
        if (p.folderPdf)
            qputenv("VELKORA_PDF_DIR", p.folderPdf);
        const int kod = uruchom(
            QStringList{"--data-dir", "..", "--print-form", "7"} + osoby() + p.argumenty, true);
        // The environment and the working directory are restored before the assertion, so a failed
        // run cannot leave later tests in start.
        qunsetenv("VELKORA_PDF_DIR");
        QDir::setCurrent(poprzedni);
        ASSERT_EQ(kod, 0) << bledy.toStdString();
        EXPECT_EQ(wyjscie.trimmed(), p.plik);
        EXPECT_EQ(poppler::liczbaStron(p.plik), 1);
    }
    // Nothing was resolved against the data directory instead of the start folder.
    EXPECT_FALSE(QFile::exists(katalog.sciezka("przekaz.pdf")));
    EXPECT_FALSE(QFile::exists(katalog.sciezka("wydruki")));
}

TEST_F(DrukWsadowy, MissingDataDirectoryIsRefusedAndNothingIsCreated)
{
    // A misspelt path and an existing empty folder are both refused with exit 2 and the same exact
    // message. The run must neither create the missing folder nor put any file in the empty one.
    const QString pusty = katalog.sciezka("pusty");
    ASSERT_TRUE(QDir().mkdir(pusty));
    for (const QString& dane : {katalog.sciezka("literowka"), pusty}) {
        SCOPED_TRACE(dane.toStdString());
        EXPECT_EQ(uruchom(QStringList{"--data-dir", dane, "--print-form", "7"} + osoby(), true), 2);
        EXPECT_EQ(bledy.trimmed(), "Katalog danych " + dane + " nie istnieje lub nie zawiera baz.");
    }
    EXPECT_FALSE(QFile::exists(katalog.sciezka("literowka")));
    EXPECT_TRUE(QDir(pusty).isEmpty());
}

TEST_F(DrukWsadowy, ADamagedTableIsAFaultNamingItsFileNotAnUnknownNumber)
{
    const QString pdf = katalog.sciezka("x.pdf");
    // Each table file is damaged in turn, after a copy is kept, and then restored at the end of
    // its case. Only one table is ever damaged at a time.
    for (const char* tabela : {"druki.db", "nadawca.db", "adresat.db"}) {
        SCOPED_TRACE(tabela);
        const QString plik = katalog.sciezka(QString("Bazy/") + tabela);
        ASSERT_TRUE(QFile::copy(plik, plik + ".zdrowy"));
        {
            // Garbage over the page that holds the table's rows.
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The file must reach past the block that is about to be overwritten.
            ASSERT_GE(f.size(), 2 * 4096);
            f.seek(4096);
            f.write(QByteArray(4096, 'X'));
        }
        // Exit 1 and the damaged file's path in the message. The absence of "Nieznany" shows the
        // damage is not reported as an unknown form, sender or addressee.
        EXPECT_EQ(uruchom(QStringList{"--print-form", "7", "--pdf", pdf} + osoby()), 1);
        EXPECT_TRUE(bledy.contains(plik)) << bledy.toStdString();
        EXPECT_FALSE(bledy.contains("Nieznany")) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        ASSERT_TRUE(QFile::remove(plik));
        ASSERT_TRUE(QFile::rename(plik + ".zdrowy", plik));
    }
}

TEST_F(DrukWsadowy, AKilledOrFailedWriteLeavesTheEarlierFile)
{
    // An earlier file already stands at the PDF path. It must come through both runs with its
    // contents unchanged.
    const QString pdf = katalog.sciezka("wyniki/grupa.pdf");
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("wyniki")));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("poprzedni wydruk");
    }
    // Files may not grow past 4 KB: the kernel ends the process at the write that would, or,
    // with that signal ignored, the write fails as on a full disk.
    const struct {
        const char* opis;
        QString przed;
        // -2 is uruchomProgram's value for a process ended by a signal. 1 is the program's own
        // failure code, returned when the failed write is reported.
        int kod;
    } przypadki[] = {{"killed", "ulimit -f 4;", -2},
                     {"disk full", "trap '' XFSZ; ulimit -f 4;", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QProcess program;
        EXPECT_EQ(uruchomProgram(program, p.przed,
                                 QStringList{"--print-form", "8", "--amount", "100", "--register",
                                             "--pdf", pdf} +
                                     grupy()),
                  p.kod);
        // No path reaches standard output, since no PDF was completed.
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
        if (p.kod == 1) {
            EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError())
                            .contains("Nie można zapisać pliku \"" + pdf + "\"."));
        }
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "poprzedni wydruk");
        // Hidden files are listed too, so a temporary file left beside grupa.pdf would fail the
        // check.
        EXPECT_EQ(QDir(katalog.sciezka("wyniki")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"grupa.pdf"});
    }
    // Both runs used --register, so a count of zero shows that nothing was recorded for a write
    // that never finished.
    baza::Polaczenie p("sprawdzenie");
    ASSERT_TRUE(p.otworz({baza::Tabela::Vederov}));
    QSqlQuery q(p.db());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM vederov") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "nothing printed, nothing recorded";
}

TEST_F(DrukWsadowy, LogoNamingAPipeIsNotRead)
{
    // Opening a pipe nobody writes to would wait for good; the run must end without the logo.
    const QString potok = katalog.sciezka("logo.bmp"), pdf = katalog.sciezka("koperta.pdf");
    // The logo option points at the pipe. Under uruchomProgram's 60-second limit the run must exit
    // 0 with the PDF made; a run stuck on the pipe would return -1.
    ASSERT_EQ(mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    core::OpcjeProgramu o;
    o.logo = true;
    o.sciezkaLogo = potok;
    ASSERT_TRUE(core::zapiszOpcjeProgramu(o));
    QProcess program;
    EXPECT_EQ(
        uruchomProgram(program, "", QStringList{"--print-form", "15", "--pdf", pdf} + osoby()), 0)
        << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// The register as written by the runs: addressee, sender, kind, amount, notes.
QList<QStringList> wpisy()
{
    baza::Polaczenie p("sprawdzenie");
    EXPECT_TRUE(p.otworz({baza::Tabela::Vederov}));
    QSqlQuery q(p.db());
    EXPECT_TRUE(q.exec("SELECT ID_adresat, ID_nadawca, Zdarzenie, Kwota, Uwagi, Data "
                       "FROM vederov ORDER BY ID"));
    QList<QStringList> wynik;
    // Every row must be dated today in the yyyy-MM-dd HH:mm:ss form. After reading, all rows are
    // deleted so each case of a test sees only its own entries.
    while (q.next()) {
        EXPECT_EQ(QDateTime::fromString(q.value(5).toString(), "yyyy-MM-dd HH:mm:ss").date(),
                  QDate::currentDate());
        wynik << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString()};
    }
    // The SELECT is finished before the same query object runs the DELETE.
    q.finish();
    EXPECT_TRUE(q.exec("DELETE FROM vederov"));
    return wynik;
}

TEST_F(DrukWsadowy, RegisterHasAnEntryForEachFormPrintedOnlyWhenAskedFor)
{
    // The window's register options do not apply: with confirmation on, nothing is asked.
    core::OpcjeProgramu opcje;
    // Both window options are on. The "not asked for" case shows that autoRejestr records nothing
    // by itself, and the empty error stream shows nothing was asked.
    opcje.potwierdzenieRejestru = true;
    opcje.autoRejestr = true;
    ASSERT_TRUE(core::zapiszOpcjeProgramu(opcje));
    const QString pdf = katalog.sciezka("x.pdf"), folder = katalog.sciezka("pdf");
    const QString n = QString::number(nadawca);
    QStringList wszyscy;
    // The group's ids, taken as the three consecutive ids that end at adresat.
    for (qint64 a = adresat - 2; a <= adresat; ++a)
        wszyscy << QString::number(a);
    // With --rewers, the title's "REWERS:" prefix becomes "REWERS" in the note; without it, the
    // prefix is dropped. With no amount, the Kwota column is empty. A group gives one entry per
    // addressee, whether it goes into one file or into the folder.
    const struct {
        const char* opis;
        QStringList argumenty;
        const char* folderPdf;
        QStringList adresaci, dalej; // dalej: kind, amount, notes
    } przypadki[] = {
        {"REWERS over the title's prefix",
         {"--amount", "12,5", "--title", "REWERS: Czynsz", "--rewers", "--pdf", pdf},
         nullptr,
         {QString::number(adresat)},
         {"Przekaz pocztowy", "=12,50", "REWERS Czynsz"}},
        {"the prefix dropped, no amount",
         {"--title", "REWERS: Czynsz", "--pdf", pdf},
         nullptr,
         {QString::number(adresat)},
         {"Przekaz pocztowy", "", "Czynsz"}},
        {"not asked for", {"--amount", "12,5", "--pdf", pdf}, nullptr, {}, {}},
        {"a group into one file",
         {"--group", QString::number(grupa), "--amount", "1,00", "--title", "Składka", "--pdf",
          pdf},
         nullptr,
         wszyscy,
         {"Przekaz pocztowy", "=1,00", "Składka"}},
        {"a group into the PDF folder",
         {"--group", QString::number(grupa), "--amount", "1,00", "--title", "Składka"},
         "pdf",
         wszyscy,
         {"Przekaz pocztowy", "=1,00", "Składka"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QStringList argumenty = QStringList{"--print-form", "7", "--sender", n} + p.argumenty;
        if (!argumenty.contains("--group"))
            argumenty << "--addressee" << QString::number(adresat);
        // --register is given exactly when entries are expected.
        if (!p.adresaci.isEmpty())
            argumenty << "--register";
        if (p.folderPdf)
            qputenv("VELKORA_PDF_DIR", folder.toUtf8());
        const int kod = uruchom(argumenty);
        qunsetenv("VELKORA_PDF_DIR");
        ASSERT_EQ(kod, 0) << bledy.toStdString();
        EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
        QList<QStringList> oczekiwane;
        for (const QString& a : p.adresaci)
            oczekiwane << QStringList{a, n} + p.dalej;
        EXPECT_EQ(wpisy(), oczekiwane);
    }
}

TEST_F(DrukWsadowy, AFailedRegisterWriteAfterPrintingNamesWhatWasPrinted)
{
    {
        baza::Polaczenie p("blokada");
        ASSERT_TRUE(p.otworz({baza::Tabela::Vederov}));
        // A trigger that aborts every insert into vederov, made on a connection that closes at the
        // end of this block. Each run then prints and afterwards fails to record.
        ASSERT_TRUE(QSqlQuery(p.db()).exec("CREATE TRIGGER vederov.odmowa BEFORE INSERT ON vederov "
                                           "BEGIN SELECT RAISE(ABORT, 'zablokowane'); END"));
    }
    const QString pdf = katalog.sciezka("x.pdf"), folder = katalog.sciezka("pdf");
    // The message names what was printed and where: one addressee, or a group as a count with the
    // group's number. In the folder case it names only the first addressee and file, because the
    // run stops there and leaves a single file.
    const struct {
        const char* opis;
        QStringList argumenty;
        bool folderPdf;
        QString komunikat;
        int plikow; // in the PDF folder
    } przypadki[] = {
        {"one form", osoby() + QStringList{"--pdf", pdf}, false,
         QString("Wydrukowano \"Przekaz pocztowy dwuczęściowy\" dla adresata nr %1 (plik %2), "
                 "ale nie zapisano tego w rejestrze korespondencji.")
             .arg(adresat)
             .arg(pdf),
         0},
        {"a group into one file", grupy() + QStringList{"--pdf", pdf}, false,
         QString("Wydrukowano \"Przekaz pocztowy dwuczęściowy\" dla 3 adresatów grupy nr %1 "
                 "(plik %2), ale nie zapisano tego w rejestrze korespondencji.")
             .arg(grupa)
             .arg(pdf),
         0},
        {"a group into the PDF folder stops at the first", grupy(), true,
         QString("Wydrukowano \"Przekaz pocztowy dwuczęściowy\" dla adresata nr %1 (plik %2), "
                 "ale nie zapisano tego w rejestrze korespondencji.")
             .arg(adresat - 2)
             .arg(folder + "/Velkora-001.pdf"),
         1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Removed so that each case's check of the named file sees only its own run.
        QFile::remove(pdf);
        if (p.folderPdf)
            qputenv("VELKORA_PDF_DIR", folder.toUtf8());
        const int kod = uruchom(QStringList{"--print-form", "7", "--register"} + p.argumenty);
        qunsetenv("VELKORA_PDF_DIR");
        EXPECT_EQ(kod, 1);
        EXPECT_TRUE(bledy.trimmed().endsWith(p.komunikat)) << bledy.toStdString();
        // The named file exists only in the first two cases, which print to it. The folder holds
        // no files until the last case, which writes exactly one.
        EXPECT_EQ(QFile::exists(pdf), !p.folderPdf);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), p.plikow);
        EXPECT_TRUE(wpisy().isEmpty());
    }
}

} // namespace
