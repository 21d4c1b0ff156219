// The payment QR code of the drawn transfer slips, read back from the printed page by an
// independent decoder (zbarimg), and left out where the data makes no valid code.
#include "printing/KodPlatnosci.h"

#include "DaneTestowe.h"
#include "printing/UkladOgolny.h"
#include "raport/Eksport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

// Written with spaces, as a user would type it; the expected code texts carry the same 26 digits
// without them, as konto in the first test shows.
const QString kKonto = "61 1090 1014 0000 0712 1981 2874";

// The decoded texts of the page's codes, or std::nullopt when zbarimg found none (exit 4).
std::optional<QStringList> odczytaj(const DaneWydruku& d)
{
    // The directory and both files in it are removed when this function returns, so each call
    // renders and reads a fresh page.
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("slip.pdf");
    // A failed PDF write is only recorded and the function goes on, so the later checks on
    // pdftoppm and zbarimg report the follow-on failures too.
    EXPECT_TRUE(raport::zapiszPdf(raportOgolny(d), pdf).udany);
    const QString png = katalog.filePath("slip");
    QProcess pdftoppm;
    // With -singlefile pdftoppm takes the output path without an extension and adds ".png" itself,
    // which is why zbarimg is given png + ".png"; the page is rendered at 150 dpi.
    pdftoppm.start("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, png});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000));
    EXPECT_EQ(pdftoppm.exitCode(), 0);
    QProcess zbar;
    // Its standard error carries notices of its own; only standard output and the code count.
    zbar.start("zbarimg", {"--raw", "-q", png + ".png"});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    if (zbar.exitCode() == 4)
        return std::nullopt;
    EXPECT_EQ(zbar.exitCode(), 0);
    // With --raw each decoded code is printed on a line of its own, so splitting on newlines and
    // dropping empty parts gives one entry per code found.
    return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Builds a slip from the test data of form druk with options 1, 2 and the QR option ticked, and
// the same account, company and tax number on both address cards.
DaneWydruku slip(int druk, const QString& firma, const QString& kwota, const QString& tytul)
{
    DaneWydruku d = dane_testowe::dane(druk);
    d.opcje[0] = d.opcje[1] = true;
    // kOpcjaKoduQr counts options from 1 and the array from 0.
    d.opcje[kOpcjaKoduQr - 1] = true;
    for (QStringList* karta : {&d.kartaAdresata, &d.kartaNadawcy}) {
        (*karta)[int(Pole::Rachunek)] = kKonto;
        (*karta)[int(Pole::Firma)] = firma;
        (*karta)[int(Pole::Nip)] = "526-000-12-46";
    }
    d.kwota = kwota;
    d.tytul = tytul;
    return d;
}

TEST(KodPlatnosci, DecodedFromThePrintedSlipAsTheRecommendationWritesIt)
{
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "zbarimg or pdftoppm missing";
    // kKonto with its spaces removed; it replaces %1 in each expected text.
    const QString konto = "61109010140000071219812874";
    // The expected texts trace the rules: the tax number loses its dashes, 12,50 becomes 001250
    // and 0,01 becomes 000001, the name is cut to 20 characters, '|' and ':' are dropped from the
    // title and the title is cut to 32 characters; 10000,00 does not fit six digits, 0,00 gives no
    // code, and form 23 gets no code at all.
    const struct {
        int druk;
        const char* firma;
        const char* kwota;
        const char* tytul;
        const char* tekst; // nullptr: no code on the page
    } przypadki[] = {
        {22, "Zakład Łączność", "12,50", "Faktura 7/2024",
         "5260001246|PL|%1|001250|Zakład Łączność|Faktura 7/2024|||"},
        {25, "Żółć & Gęś Sp. z o.o. (filia)", "0,01", "Opłata | za: ŁÓDŹ",
         "5260001246|PL|%1|000001|Żółć & Gęś Sp. z o.o|Opłata  za ŁÓDŹ|||"},
        {22, "Firma", "9999,99", "Tytuł dłuższy niż trzydzieści dwa znaki pola",
         "5260001246|PL|%1|999999|Firma|Tytuł dłuższy niż trzydzieści dw|||"},
        {22, "Firma", "10000,00", "za dużo", nullptr},
        {25, "Firma", "0,00", "bez kwoty", nullptr},
        {23, "Firma", "12,50", "wpłata gotówkowa", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota);
        const auto kody =
            odczytaj(slip(p.druk, QString::fromUtf8(p.firma), p.kwota, QString::fromUtf8(p.tytul)));
        if (!p.tekst) {
            // The streamed message is evaluated only when the expectation fails, that is when kody
            // holds a value, so the dereference is not reached on nullopt.
            EXPECT_FALSE(kody) << kody->join('\n').toStdString();
            continue;
        }
        // ASSERT ends the test here on nullopt, which the dereferences below rely on.
        ASSERT_TRUE(kody);
        const QString oczekiwany = QString::fromUtf8(p.tekst).arg(konto);
        EXPECT_EQ(kody->size(), 4) << "one code on each part";
        for (const QString& k : *kody)
            EXPECT_EQ(k, oczekiwany);
    }
}

TEST(KodPlatnosci, NoTextForAnAccountFailingItsCheckOrAnAmountOutsideTheFormat)
{
    // With an empty tax number the text starts with the separator, and "=1,00" is still read as an
    // amount, giving 000100.
    EXPECT_TRUE(tekstKoduPlatnosci("", kKonto, "=1,00", "A", "B"));
    EXPECT_EQ(*tekstKoduPlatnosci("", kKonto, "=1,00", "A", "B"),
              "|PL|61109010140000071219812874|000100|A|B|||");
    // Differs from kKonto only in its last digit, so the account's check rejects it.
    EXPECT_FALSE(tekstKoduPlatnosci("", "61 1090 1014 0000 0712 1981 2875", "1", "A", "B"));
    // Far too few digits for an account.
    EXPECT_FALSE(tekstKoduPlatnosci("", "1090 1014", "1", "A", "B"));
    for (const char* kwota : {"", "0", "10000", "abc", "-5"})
        EXPECT_FALSE(tekstKoduPlatnosci("", kKonto, kwota, "A", "B")) << kwota;
}

// Lays out the same slip twice, with the QR option off and then on; the page with the code has
// more elements, and every non-blank text of the page without it must lie outside miejsceKoduQr().
TEST(KodPlatnosci, OptionTurnsItOffAndItStandsClearOfTheSlipsTexts)
{
    DaneWydruku d = slip(22, "Firma", "12,50", "T");
    d.opcje[kOpcjaKoduQr - 1] = false;
    const raport::Strona bez = ulozStrone(d);
    d.opcje[kOpcjaKoduQr - 1] = true;
    const raport::Strona z = ulozStrone(d);
    EXPECT_GT(z.elementy().size(), bez.elementy().size());
    // Nothing of the slip's captions or data inside the code's square on part 1.
    for (const raport::Element& e : bez.elementy())
        if (const auto* t = e.jako<raport::Tekst>(); t && !t->tresc.trimmed().isEmpty())
            EXPECT_FALSE(t->ramka.intersects(miejsceKoduQr())) << e.nazwa.toStdString();
}

} // namespace
