// A damaged postal-code book: named damages are reported by file name and give nothing, and
// our reader gets through every mutant of a real book (header fields, block chain,
// truncations, random bytes). A reader that loops shows as this test's CTest timeout.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "KsiazkaKodowaPx.h"
#include "core/KsiazkaKodowa.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Header fields and block layout of the files pxlib writes (as the reader checks them).
constexpr int kLiczbaRekordow = 0x06, kLiczbaBlokow = 0x0C, kPierwszyBlok = 0x0E;
// kBlokKB is the header byte that gives the block size in kilobytes, as Uklad multiplies it by
// 1024; kKlucz4 is the header long that "a key in the header" overwrites.
constexpr int kKlucz4 = 0x5C, kBlokKB = 0x05, kRozmiarNaglowka = 0x02, kRozmiarRekordu = 0x00;
constexpr int kPolaWersji4 = 0x78, kNaglowekBloku = 6;

// Reads a little-endian 16-bit word, low byte first: bytes 0x34 0x12 give 0x1234. i + 1 must lie
// inside b.
int slowo(const QByteArray& b, int i)
{
    return quint8(b[i]) | quint8(b[i + 1]) << 8;
}

// Writes only the low 16 bits, so the negative values used for block words, -1 and -k.rekord, land
// as their two's-complement words (-1 as 0xFFFF).
void ustawSlowo(QByteArray& b, qsizetype i, int v)
{
    b[i] = char(v & 0xFF);
    b[i + 1] = char((v >> 8) & 0xFF);
}

// Writes the low word first, so 0x12345678 becomes the bytes 78 56 34 12.
void ustawDlugie(QByteArray& b, int i, quint32 v)
{
    ustawSlowo(b, i, int(v & 0xFFFF));
    ustawSlowo(b, i + 2, int(v >> 16));
}

// Where the blocks are, read from the header of the intact file.
struct Uklad {
    // Header size, block size in bytes, block count and record size, all taken from the intact
    // file's header.
    int naglowek, blok, bloki, rekord;
    explicit Uklad(const QByteArray& b)
        : naglowek(slowo(b, kRozmiarNaglowka)), blok(quint8(b[kBlokKB]) * 1024),
          bloki(slowo(b, kLiczbaBlokow)), rekord(slowo(b, kRozmiarRekordu))
    {
    }
    // Blocks are numbered from 1 and follow the header back to back: with a 2048-byte header and
    // 2048-byte blocks, block 3 starts at 6144.
    qsizetype poczatek(int nr) const { return naglowek + qsizetype(nr - 1) * blok; }
    // Counts the records that fit after a block's 6-byte header; integer division drops any
    // remainder.
    int naBlok() const { return (blok - kNaglowekBloku) / rekord; }
};

struct Mutant {
    QString opis;
    QByteArray dane;
};

// Deterministic mutants of one file: every fixed header byte set to telling values, flips
// across the field descriptions and names, every word of every block header, truncations,
// and random bytes anywhere.
QList<Mutant> mutanty(const QByteArray& plik)
{
    QList<Mutant> wynik;
    const Uklad k(plik);
    // Each change works on a copy of the file and is kept only if the bytes differ. A value equal
    // to the one already there therefore adds no copy of the intact file.
    const auto dodaj = [&](const QString& opis, const std::function<void(QByteArray&)>& zmiana) {
        QByteArray b = plik;
        zmiana(b);
        if (b != plik)
            wynik.append({opis, b});
    };
    // Every byte of the fixed header below kPolaWersji4 is tried with five values at the byte and
    // sign boundaries.
    for (int i = 0; i < kPolaWersji4; ++i)
        for (int v : {0x00, 0x01, 0x7F, 0x80, 0xFF})
            dodaj(QStringLiteral("bajt %1 = %2").arg(i).arg(v),
                  [&](QByteArray& b) { b[i] = char(v); });
    // From kPolaWersji4 to the end of the header, every third byte is inverted.
    for (int i = kPolaWersji4; i < k.naglowek; i += 3)
        dodaj(QStringLiteral("bajt %1 odwrócony").arg(i),
              [&](QByteArray& b) { b[i] = char(~b[i]); });
    // Each of the first three words of each block header is set to a neighbouring block number,
    // the block count and one past it, the 16-bit sign boundaries, the block size, the bytes of a
    // full block's records, and negative values that wrap.
    for (int nr = 1; nr <= k.bloki; ++nr)
        for (int pole = 0; pole < 3; ++pole)
            for (int v : {0, 1, nr, nr - 1, nr + 1, k.bloki, k.bloki + 1, 0x7FFF, 0x8000, 0xFFFF,
                          k.blok, k.rekord * k.naBlok(), -k.rekord, -1})
                dodaj(QStringLiteral("blok %1, słowo %2 = %3").arg(nr).arg(pole).arg(v),
                      [&](QByteArray& b) { ustawSlowo(b, k.poczatek(nr) + 2 * pole, v); });
    // Cuts leave the file empty, one byte long, inside the fixed header (0x77 is the byte just
    // before kPolaWersji4), at and just before the end of the header, inside the first block
    // header, at the end of the first block, one block short and one byte short. A cut at or past
    // the file's size changes nothing and is dropped by dodaj.
    const qsizetype ciecia[] = {0,
                                1,
                                0x20,
                                0x57,
                                0x77,
                                k.naglowek - 1,
                                k.naglowek,
                                k.naglowek + kNaglowekBloku - 1,
                                k.naglowek + k.blok - 1,
                                plik.size() - k.blok,
                                plik.size() - 1};
    for (qsizetype n : ciecia)
        dodaj(QStringLiteral("ucięty do %1").arg(n), [&](QByteArray& b) { b.truncate(n); });
    // A fixed seed gives the same mutants on every run, so a failing description can be
    // reproduced.
    std::mt19937 los(20240601);
    for (int i = 0; i < 400; ++i) {
        // Each random mutant sets 1 to 8 bytes; positions are taken modulo the file size.
        const int ile = 1 + int(los() % 8);
        dodaj(QStringLiteral("losowy %1").arg(i), [&](QByteArray& b) {
            for (int j = 0; j < ile; ++j)
                b[qsizetype(los() % quint32(b.size()))] = char(los());
        });
    }
    return wynik;
}

class KsiazkaUszkodzona : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = core::katalogKsiazkiKodowej();
        // Enough rows for several blocks in code.db, so the chain has links to break.
        QList<demo::WpisKodu> wpisy;
        // 200 rows with codes i*7 padded to five digits (00000, 00007 … 01393) and 13 town names
        // in turn, so code.db spans several blocks.
        for (int i = 0; i < 200; ++i)
            wpisy.append({QStringLiteral("%1").arg(i * 7, 5, 10, QLatin1Char('0')),
                          QStringLiteral("Miasto %1").arg(i % 13),
                          QStringLiteral("ul. Długa %1").arg(i)});
        // Only this row holds the code looked up, so an intact read gives exactly Łódź and one
        // street.
        wpisy.append({"00-950", u("Łódź"), u("ul. Piotrkowska 100")});
        QString blad;
        ASSERT_TRUE(demo::zapiszKsiazkeKodowa(katalog, wpisy, &blad)) << qPrintable(blad);
        // The intact bytes of both files are kept so each test can write them back after every
        // damage.
        for (const QString& plik : {QStringLiteral("code.db"), QStringLiteral("codeslow.db")})
            oryginaly.append({QDir(katalog).filePath(plik), czytaj(QDir(katalog).filePath(plik))});
        // At least three blocks, so the chain has a middle link and the last block can point back
        // to the first.
        ASSERT_GE(Uklad(oryginaly[0].second).bloki, 3);
    }

    static QByteArray czytaj(const QString& sciezka)
    {
        QFile f(sciezka);
        // A file that cannot be opened reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void zapisz(const QString& sciezka, const QByteArray& dane)
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(dane), dane.size());
    }

    static QString komunikat(const QString& sciezka)
    {
        // The reader's message must match this text character for character, path included.
        return u("Błąd wyszukiwania wg kodu pocztowego: uszkodzony plik ") + sciezka;
    }

    KatalogTestowy dane;
    // The reader's messages are read through komunikaty.teksty() and cleared with wyczysc() before
    // each look-up.
    KomunikatySkrypt komunikaty;
    QString katalog;
    // Index 0 is code.db, which gives the block count in SetUp and is emptied later in the damage
    // test.
    QList<std::pair<QString, QByteArray>> oryginaly; // code.db, codeslow.db
};

TEST_F(KsiazkaUszkodzona, DamagedFileIsNamedAndTheLookUpGivesNothing)
{
    // On the intact book one look-up gives both the town and the streets, and no message is
    // reported.
    const core::AdresyKodu cala = core::AdresyDlaKodu(katalog, "00-950");
    EXPECT_EQ(cala.miasto, u("Łódź"));
    EXPECT_EQ(cala.ulice, QStringList{u("ul. Piotrkowska 100")});
    EXPECT_TRUE(komunikaty.teksty().isEmpty());

    const struct {
        const char* opis;
        std::function<void(QByteArray&)> zmiana;
    } uszkodzenia[] = {
        {"the last block leads back to the first",
         [](QByteArray& b) {
             const Uklad k(b);
             // Pointing the last block's first word at block 1 turns the chain into a loop, which
             // the reader must detect.
             ustawSlowo(b, k.poczatek(k.bloki), 1);
         }},
        {"more records than the blocks hold",
         [](QByteArray& b) {
             const Uklad k(b);
             // One record more than bloki × naBlok() can hold.
             ustawDlugie(b, kLiczbaRekordow, quint32(k.bloki * k.naBlok() + 1));
         }},
        {"more blocks than the file holds",
         [](QByteArray& b) { ustawSlowo(b, kLiczbaBlokow, Uklad(b).bloki + 1); }},
        {"first block past the count",
         [](QByteArray& b) { ustawSlowo(b, kPierwszyBlok, Uklad(b).bloki + 1); }},
        {"a key in the header", [](QByteArray& b) { ustawDlugie(b, kKlucz4, 0x12345678); }},
        {"block size of zero", [](QByteArray& b) { b[kBlokKB] = 0; }},
        {"more records in a block than it holds",
         [](QByteArray& b) {
             const Uklad k(b);
             ustawSlowo(b, k.poczatek(1) + 4, k.rekord * k.naBlok());
         }},
        {"cut inside the last block", [](QByteArray& b) { b.chop(1); }},
    };
    // Each damage is applied to one file while the other stays intact, so the message must name
    // exactly the damaged path.
    for (const auto& [sciezka, oryginal] : oryginaly)
        for (const auto& p : uszkodzenia) {
            QByteArray b = oryginal;
            p.zmiana(b);
            zapisz(sciezka, b);
            komunikaty.wyczysc();
            EXPECT_EQ(core::MiastoDlaKodu(katalog, "00-950"), QString()) << p.opis;
            EXPECT_TRUE(core::UliceDlaKodu(katalog, "00950").isEmpty()) << p.opis;
            // Two look-ups give two identical messages: the town look-up and the street look-up
            // each report the damage once. The second uses the code without its hyphen.
            EXPECT_EQ(komunikaty.teksty(), QStringList(2, komunikat(sciezka)))
                << qPrintable(sciezka) << ": " << p.opis;
            // The intact file is written back so that the next damage starts from a complete book.
            zapisz(sciezka, oryginal);
        }
    // A code that is not looked up reads nothing and says nothing, damaged book or not.
    zapisz(oryginaly[0].first, "");
    komunikaty.wyczysc();
    // "00-95" has only four digits, so it is never looked up and the empty code.db is neither read
    // nor reported.
    EXPECT_EQ(core::MiastoDlaKodu(katalog, "00-95"), QString());
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    // An empty book has no blocks at all and is not damaged.
    ASSERT_TRUE(demo::zapiszKsiazkeKodowa(katalog, {}));
    EXPECT_EQ(core::MiastoDlaKodu(katalog, "00-950"), QString());
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}

TEST_F(KsiazkaUszkodzona, EveryMutantEndsWithoutACrash)
{
    int odrzucone = 0, przeczytane = 0;
    for (const auto& [sciezka, oryginal] : oryginaly) {
        for (const Mutant& m : mutanty(oryginal)) {
            zapisz(sciezka, m.dane);
            komunikaty.wyczysc();
            const core::AdresyKodu a = core::AdresyDlaKodu(katalog, "00-950");
            // A mutant may still be a readable book with other contents, so when no message comes
            // its result is only counted, not checked.
            if (komunikaty.teksty().isEmpty()) {
                ++przeczytane;
                continue;
            }
            ++odrzucone;
            // A single AdresyDlaKodu call must report exactly one message naming this file, and it
            // must give neither town nor streets.
            EXPECT_EQ(komunikaty.teksty(), QStringList{komunikat(sciezka)})
                << qPrintable(sciezka) << ": " << qPrintable(m.opis);
            EXPECT_TRUE(a.miasto.isEmpty() && a.ulice.isEmpty()) << qPrintable(m.opis);
        }
        // After all the mutants of one file it is restored before the other file is mutated.
        zapisz(sciezka, oryginal);
    }
    // Both outcomes occur, so the mutants reach the check and get past it.
    EXPECT_GT(odrzucone, 0);
    EXPECT_GT(przeczytane, 0);
}

} // namespace
