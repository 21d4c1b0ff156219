// admin.vek: the exact file, and how odd or partial files read.
#include "core/OpcjeProgramu.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using core::OpcjeProgramu;

namespace {

// Reads the raw bytes. If the file cannot be opened it returns an empty array, so the comparison
// fails instead of throwing.
QByteArray zawartosc(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(OpcjeProgramu, SavesFortyLinesAndReadsThemBack)
{
    KatalogTestowy katalog;
    // Removed so that the save has to create the folder itself.
    QDir(katalog.sciezka("Config")).removeRecursively(); // saving creates it
    OpcjeProgramu o;
    o.wyborDrukarki = true;
    o.podglad = true;
    // The written file shows this choice as [USER DATE] 1, with [AUTODATE] and [NO DATE] written
    // 0.
    ustawDatowanie(o, &OpcjeProgramu::potwierdzanieDaty, true);
    // Written as [AUTO REG] 1 and [USER REG] 0.
    ustawRejestr(o, &OpcjeProgramu::autoRejestr, true);
    o.podpowiedzi = true;
    o.zamianaUwag = true;
    o.sciezkaLogo = QString::fromUtf8("C:\\Łódź\\logo.bmp");
    o.czasPodpowiedzi = 0;
    o.czcionka = 12;
    o.ilePobranie = 1;
    o.autoKod = true;
    ASSERT_TRUE(core::zapiszOpcjeProgramu(o));

    // Twenty section-and-value pairs with CRLF endings. In the logo path each Polish letter takes
    // a single byte, not UTF-8.
    const QByteArray oczekiwane = "[PRINTER]\r\n1\r\n[USER PRINT]\r\n0\r\n[PREVIEW]\r\n1\r\n"
                                  "[AUTODATE]\r\n0\r\n[LOGO]\r\n0\r\n[ENVELOPE]\r\n0\r\n"
                                  "[AUTO REG]\r\n1\r\n[USER REG]\r\n0\r\n[HINT]\r\n1\r\n"
                                  "[DATETEST]\r\n0\r\n[BACKUP]\r\n0\r\n[UWAGI]\r\n1\r\n"
                                  "[LOGO PATH]\r\nC:\\\xa3\xf3\x64\x9f\\logo.bmp\r\n"
                                  "[HINT TIMEOUT]\r\n0\r\n[FONT]\r\n12\r\n[USER DATE]\r\n1\r\n"
                                  "[NO DATE]\r\n0\r\n[STANDARD]\r\n0\r\n[POBRANIE]\r\n1\r\n"
                                  "[AUTOKOD]\r\n1\r\n";
    EXPECT_EQ(zawartosc(katalog.sciezka("Config/admin.vek")), oczekiwane);
    // Reading the saved file back must give an equal set of options.
    EXPECT_EQ(core::wczytajOpcjeProgramu(), o);
}

TEST(OpcjeProgramu, MissingFileGivesDefaults)
{
    KatalogTestowy katalog;
    const OpcjeProgramu o = core::wczytajOpcjeProgramu();
    EXPECT_EQ(o, OpcjeProgramu{});
    // By default no dating is chosen, hints last 5, and font 0 keeps the window's own font.
    EXPECT_TRUE(o.bezDaty);
    EXPECT_EQ(o.czasPodpowiedzi, 5);
    EXPECT_FALSE(o.czcionka) << "the window's default font";
}

TEST(OpcjeProgramu, WriteErrorIsReported)
{
    KatalogTestowy katalog;
    // A folder at the file's path makes opening the file for writing fail.
    QDir().mkpath(katalog.sciezka("Config/admin.vek")); // a folder where the file should go
    KomunikatySkrypt komunikaty;
    EXPECT_FALSE(core::zapiszOpcjeProgramu({}));
    ASSERT_EQ(komunikaty.wszystkie().size(), 1);
    // The failure produces exactly one message, of the error kind.
    EXPECT_EQ(komunikaty.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
}

struct Przypadek {
    const char* opis;
    QStringList linie;
    std::function<void(OpcjeProgramu&)> zmiany; // applied to the defaults
};

class CzytanieAdmin : public ::testing::TestWithParam<Przypadek> {};

TEST_P(CzytanieAdmin, ReadsAsTheRulesSay)
{
    OpcjeProgramu oczekiwane;
    // The expected result is the defaults with this case's changes applied.
    GetParam().zmiany(oczekiwane);
    EXPECT_EQ(core::opcjeZLinii(GetParam().linie), oczekiwane) << GetParam().opis;
}

using O = OpcjeProgramu;
// Cases read by opcjeZLinii. A tick is only the exact text "1": "2" and "tak" leave [PREVIEW] and
// [HINT] off. The three dating choices and the two register choices behave as linked sets: the
// later tick wins, and ticking a dating choice clears the default [NO DATE]. Sections must match
// exactly. A line taken as a value is never read as a section. Unknown lines are skipped, and a
// missing value reads as empty.
INSTANTIATE_TEST_SUITE_P(
    Pliki, CzytanieAdmin,
    ::testing::Values(
        Przypadek{"only \"1\" ticks",
                  {"[PRINTER]", "1", "[PREVIEW]", "2", "[HINT]", "tak"},
                  [](O& o) { o.wyborDrukarki = true; }},
        Przypadek{
            "[NO DATE]: only \"0\" unticks", {"[NO DATE]", "0"}, [](O& o) { o.bezDaty = false; }},
        Przypadek{
            "[NO DATE]: anything else ticks", {"[AUTODATE]", "1", "[NO DATE]", "x"}, [](O&) {}},
        Przypadek{"the later of two ticked dating choices wins",
                  {"[AUTODATE]", "1", "[USER DATE]", "0", "[NO DATE]", "1"},
                  [](O&) {}},
        Przypadek{"ticking a dating choice unticks the default",
                  {"[AUTODATE]", "1", "[USER DATE]", "0", "[NO DATE]", "0"},
                  [](O& o) {
                      // [AUTODATE] 1 ticks automatic dating. Together with [NO DATE] 0, nothing
                      // ticks the default back on.
                      o.autoDatowanie = true;
                      o.bezDaty = false;
                  }},
        Przypadek{"all three dating choices off",
                  {"[NO DATE]", "0", "[USER DATE]", "0"},
                  [](O& o) { o.bezDaty = false; }},
        Przypadek{"register pair: the later tick wins",
                  {"[AUTO REG]", "1", "[USER REG]", "1"},
                  [](O& o) { o.potwierdzenieRejestru = true; }},
        Przypadek{"register pair: unticking one ticks the other",
                  {"[USER REG]", "1", "[USER REG]", "0"},
                  [](O& o) { o.autoRejestr = true; }},
        Przypadek{
            "register pair: both off stays off", {"[AUTO REG]", "0", "[USER REG]", "0"}, [](O&) {}},
        Przypadek{
            "numbers that are not numbers fall back",
            {"[HINT TIMEOUT]", "abc", "[FONT]", "Arial", "[STANDARD]", "", "[POBRANIE]", "1x"},
            [](O&) {}},
        Przypadek{"numbers",
                  {"[HINT TIMEOUT]", " 7", "[FONT]", "3", "[STANDARD]", "1"},
                  [](O& o) {
                      // " 7" still parses to 7, while "1x" in the case above falls back to the
                      // default.
                      o.czasPodpowiedzi = 7;
                      o.czcionka = 3;
                      o.ileStandard = 1;
                  }},
        Przypadek{"hint time is held to the slider's 0–10",
                  {"[HINT TIMEOUT]", "25"},
                  [](O& o) { o.czasPodpowiedzi = 10; }},
        Przypadek{"logo path taken unchanged",
                  {"[LOGO PATH]", "  d:\\logo.BMP "},
                  [](O& o) { o.sciezkaLogo = "  d:\\logo.BMP "; }},
        Przypadek{"section names are exact and case-sensitive",
                  {"[printer]", "1", " [PREVIEW]", "1", "[PREVIEW] ", "1"},
                  [](O&) {}},
        Przypadek{"a value line is never read as a section",
                  {"[LOGO PATH]", "[PRINTER]", "1"},
                  [](O& o) { o.sciezkaLogo = "[PRINTER]"; }},
        Przypadek{"unknown lines are skipped",
                  {"xyz", "", "[PREVIEW]", "1", "tail"},
                  [](O& o) { o.podglad = true; }},
        Przypadek{"short file: a section without its value reads an empty line",
                  {"[PRINTER]", "1", "[NO DATE]"},
                  [](O& o) { o.wyborDrukarki = true; }},
        Przypadek{
            "short file: the font without its value is the default font", {"[FONT]"}, [](O&) {}}));

TEST(OpcjeProgramu, HintTimeIsSecondsWithHalfASecondAtZero)
{
    // Position 0 gives 500 ms; any other position is n × 1000 ms, for example 5 → 5000.
    const std::pair<int, int> przypadki[] = {{0, 500}, {1, 1000}, {5, 5000}, {10, 10000}};
    for (const auto& [pozycja, ms] : przypadki)
        EXPECT_EQ(core::czasPodpowiedziMs(pozycja), ms) << pozycja;
}

} // namespace
