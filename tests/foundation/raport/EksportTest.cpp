// PDF files: complete under their final name or not there at all, whatever the disk, the device
// or the thing standing at the path.
#include "raport/Eksport.h"

#include "Poppler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace raport;

namespace {

// One sheet with text, so that the file carries a font and is several kilobytes long.
Raport raportProbny()
{
    // A single A4 portrait page with one 16-point text label.
    Strona s = Strona::a4(QPageLayout::Portrait);
    s.dodaj("QRLabel1", Tekst{.ramka = {70, 40, 600, 30},
                              .tresc = "Przekaz pocztowy: Zażółć gęślą jaźń",
                              .czcionka = {.punkty = 16}});
    return {"Velkora", {s}};
}

// An unreadable or missing file gives an empty array, so a file that must be gone compares as
// empty.
QByteArray zawartosc(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dane), dane.size());
}

// System entries are listed too, so a pipe, a link or a leftover temporary file of any kind shows
// up, sorted by name so the comparison is stable.
QStringList pliki(const QString& katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                   QDir::Name);
}

// While it lives, a file cannot grow past `bajty`: writes fall short as on a full disk (the
// signal that would end the process is ignored meanwhile). Nothing may print in between.
class PelnyDysk {
public:
    // Only the soft file-size limit is lowered. With SIGXFSZ ignored, a write past the limit
    // returns an error instead of ending the process.
    explicit PelnyDysk(rlim_t bajty)
    {
        getrlimit(RLIMIT_FSIZE, &poprzedni_);
        rlimit limit = poprzedni_;
        limit.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &limit);
        sygnal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Puts back both the earlier limit and the earlier handler when the scope closes.
    ~PelnyDysk()
    {
        setrlimit(RLIMIT_FSIZE, &poprzedni_);
        std::signal(SIGXFSZ, sygnal_);
    }
    PelnyDysk(const PelnyDysk&) = delete;
    PelnyDysk& operator=(const PelnyDysk&) = delete;

private:
    rlimit poprzedni_{};
    void (*sygnal_)(int) = nullptr;
};

// Takes `przyjmie` bytes and no more, the last write only in part: a device that fills up.
class UrzadzeniePelne final : public QIODevice {
public:
    // Opens itself for writing at once, so it can be handed straight to the writer.
    explicit UrzadzeniePelne(qint64 przyjmie) : przyjmie_(przyjmie) { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes up to what is left and refuses after that. With przyjmie 1000, a 1200-byte write
    // returns 1000 and the next returns -1; with 0, the first write already returns -1.
    qint64 writeData(const char*, qint64 ile) override
    {
        const qint64 wolne = przyjmie_ - zapisane_;
        if (wolne <= 0)
            return -1;
        const qint64 n = qMin(ile, wolne);
        zapisane_ += n;
        return n;
    }

private:
    qint64 przyjmie_, zapisane_ = 0;
};

// Each test gets its own temporary folder, removed when the test ends.
class Eksport : public testing::Test {
protected:
    QString sciezka(const QString& nazwa) const { return katalog_.filePath(nazwa); }
    QTemporaryDir katalog_;
};

TEST_F(Eksport, ReplacesTheEarlierFileWithTheCompleteOne)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = sciezka("przekaz.pdf");
    zapisz(pdf, "poprzedni wydruk");
    // The earlier file is replaced, and only the final name remains in the folder.
    const Wynik wynik = zapiszPdf(raportProbny(), pdf);
    ASSERT_TRUE(wynik.udany) << wynik.blad.toStdString();
    EXPECT_EQ(wynik.sciezka, pdf);
    EXPECT_TRUE(poppler::tekst(pdf).contains("Zażółć gęślą jaźń"));
    EXPECT_EQ(pliki(katalog_.path()), QStringList{"przekaz.pdf"}) << "no temporary file left";
}

TEST_F(Eksport, NewFileTakesTheFirstFreeNameAndReplacesNone)
{
    zapisz(sciezka("a.pdf"), "zajęty");
    // Candidate names are tried in order and any that exist are passed over, so a.pdf keeps its
    // content.
    const Wynik wynik = zapiszPdfNowy(raportProbny(), {sciezka("a.pdf"), sciezka("b.pdf")});
    ASSERT_TRUE(wynik.udany) << wynik.blad.toStdString();
    EXPECT_EQ(wynik.sciezka, sciezka("b.pdf"));
    EXPECT_EQ(zawartosc(sciezka("a.pdf")), "zajęty");
    EXPECT_TRUE(zawartosc(sciezka("b.pdf")).startsWith("%PDF"));
    EXPECT_EQ(pliki(katalog_.path()), (QStringList{"a.pdf", "b.pdf"}));
}

TEST_F(Eksport, AFullDiskLeavesTheEarlierFileAndNothingElse)
{
    const QString pdf = sciezka("przekaz.pdf");
    zapisz(pdf, "poprzedni wydruk");
    const struct {
        const char* opis;
        std::function<Wynik()> zapis;
    } przypadki[] = {
        {"over a file", [&] { return zapiszPdf(raportProbny(), pdf); }},
        {"as a new file", [&] { return zapiszPdfNowy(raportProbny(), {sciezka("nowy.pdf")}); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wynik wynik;
        {
            // The inner scope lifts the limit before any assertion prints, so test output is not
            // cut short; 2048 bytes is well below what the report needs.
            PelnyDysk pelny(2048);
            wynik = p.zapis();
        }
        EXPECT_FALSE(wynik.udany);
        EXPECT_TRUE(wynik.sciezka.isEmpty());
        // The message begins with the Polish write-failure prefix followed by the folder path.
        EXPECT_TRUE(wynik.blad.startsWith("Nie można zapisać pliku \"" + katalog_.path()))
            << wynik.blad.toStdString();
        // Neither case touches the earlier file or leaves anything beside it.
        EXPECT_EQ(zawartosc(pdf), "poprzedni wydruk");
        EXPECT_EQ(pliki(katalog_.path()), QStringList{"przekaz.pdf"});
    }
}

TEST_F(Eksport, ADeviceThatDoesNotTakeEveryByteFailsTheWhole)
{
    for (qint64 przyjmie : {0, 1000}) {
        UrzadzeniePelne urzadzenie(przyjmie);
        // The third argument is the name used in the message. A device that takes nothing and one
        // that takes only part of the file fail with the same text.
        const Wynik wynik = zapiszPdf(raportProbny(), urzadzenie, "karta.pdf");
        EXPECT_FALSE(wynik.udany) << przyjmie;
        EXPECT_EQ(wynik.blad, "Nie można zapisać pliku \"karta.pdf\".\nNie wszystkie dane zostały "
                              "zapisane: brak miejsca na dysku albo błąd nośnika.");
    }
}

TEST_F(Eksport, NothingIsPutInPlaceOfAFolderADeviceOrAPipe)
{
    const QString folder = sciezka("folder"), potok = sciezka("potok"),
                  dowiazanie = sciezka("dowiazanie");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    // A link to the folder must be refused just like the folder itself.
    ASSERT_TRUE(QFile::link(folder, dowiazanie));

    // A device is only looked at: the check must not depend on a write to it.
    EXPECT_EQ(bladMiejscaZapisu("/dev/full"),
              "Nie można zapisać pliku \"/dev/full\".\nW tym miejscu jest katalog, urządzenie "
              "albo potok, a nie zwykły plik.");
    // A path where nothing stands is free to write, so the check gives an empty string.
    EXPECT_EQ(bladMiejscaZapisu(sciezka("brak.pdf")), "");
    for (const QString& cel : {folder, potok, dowiazanie}) {
        SCOPED_TRACE(cel.toStdString());
        // Each refusal repeats the reason bladMiejscaZapisu gives for that path.
        const Wynik wynik = zapiszPdf(raportProbny(), cel);
        EXPECT_FALSE(wynik.udany);
        EXPECT_EQ(wynik.blad, bladMiejscaZapisu(cel));
        EXPECT_FALSE(wynik.blad.isEmpty());
    }
    // Afterwards the folder is still an empty folder, the pipe still a pipe and the link still a
    // link, with no other entry beside them.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(pliki(folder).isEmpty());
    struct stat s {};
    ASSERT_EQ(stat(QFile::encodeName(potok).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    EXPECT_TRUE(QFileInfo(dowiazanie).isSymLink());
    EXPECT_EQ(pliki(katalog_.path()), (QStringList{"dowiazanie", "folder", "potok"}));
}

} // namespace

namespace {

// Pages made one at a time, each with its number; `przerwij` fails the maker after that page.
PisanieStron strony(int ile, int przerwij = 0)
{
    // Hands each page to the writer's callback. A refused page ends the maker with success, and
    // after page przerwij it fails; przerwij 0 never matches because pages start at 1.
    return [=](const std::function<bool(const Strona&)>& strona) {
        for (int i = 1; i <= ile; ++i) {
            Strona s = Strona::a4();
            s.dodaj("QRLabel1", Tekst{.ramka = {50, 50, 300, 30}, .tresc = QString("Strona %1").arg(i)});
            if (!strona(s))
                return Wynik::sukces();
            if (i == przerwij)
                return Wynik::porazka("Przerwano.");
        }
        return Wynik::sukces();
    };
}

} // namespace

TEST_F(Eksport, PagesMadeOneAtATimeReplaceTheFileOnlyWhenAllAreWritten)
{
    POMIN_BEZ_POPPLERA();
    const QString pdf = sciezka("etykiety.pdf");
    zapisz(pdf, "poprzedni wydruk");
    // With strony(5, 3), three pages are made before "Przerwano." fails the whole run, so the
    // earlier file stays and that reason is passed on.
    const Wynik nieudany = zapiszPdfStronami("Lamivet", strony(5, 3), pdf);
    EXPECT_FALSE(nieudany.udany);
    EXPECT_TRUE(nieudany.blad.contains("Przerwano."));
    EXPECT_EQ(zawartosc(pdf), "poprzedni wydruk");
    // A maker with no pages is a failure too, leaving the earlier file and no temporary one.
    EXPECT_FALSE(zapiszPdfStronami("Lamivet", strony(0), pdf).udany);
    EXPECT_EQ(pliki(katalog_.path()), QStringList{"etykiety.pdf"});

    const Wynik wynik = zapiszPdfStronami("Lamivet", strony(5), pdf);
    ASSERT_TRUE(wynik.udany) << wynik.blad.toStdString();
    // All five pages reach the file, checked both by count and by the last page's text.
    EXPECT_EQ(poppler::liczbaStron(pdf), 5);
    EXPECT_TRUE(poppler::tekst(pdf).contains("Strona 5"));
    EXPECT_EQ(pliki(katalog_.path()), QStringList{"etykiety.pdf"});
}
