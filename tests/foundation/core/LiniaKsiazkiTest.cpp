// The dispatch book's line reader shared by Velkora and Lamivet: which lines hold a row, and a
// file read line by line that neither blocks, nor fills memory, nor takes damage for rows.
#include "core/LiniaKsiazki.h"

#include "KatalogTestowy.h"
#include "core/PlikTekstowy.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace core::kn;

namespace {

// A well-formed row: eight field values and the ID passed as the text "157". The first test
// confirms it comes out exactly kDlugoscLinii characters wide, and the variants below are cut from
// it.
const QString kDobra = zapiszLinie(
    {"Jan Nowak", "00-001 Warszawa", "10,00", "", "ZPO", "00659007734101234567", "5,50", "0,35"},
    "157");

TEST(LiniaKsiazki, WhichLinesHoldARow)
{
    // The cases below take the ID from the last eight characters, so left(248) plus eight
    // characters rebuilds a line of full width.
    ASSERT_EQ(kDobra.size(), kDlugoscLinii);
    const auto w = czytajLinie(kDobra);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->id, 157);
    // Field indexes must land on the values in the order given to zapiszLinie, past the empty
    // fourth value.
    EXPECT_EQ(w->pola[NrNadawczy], "00659007734101234567");
    EXPECT_EQ(w->pola[Uwagi], "ZPO");
    EXPECT_EQ(w->pola[Masa], "0,35");

    // Fields are counted from the line's end, so 50 blanks inserted at position 200 still yield
    // 157. Lines are accepted up to kNajdluzszaLinia characters but not one more.
    const struct {
        const char* opis;
        QString linia;
        std::optional<qint64> id; // nothing: damaged
    } przypadki[] = {
        {"ID with leading blanks", kDobra.left(248) + "     157", 157},
        {"longer line, fields from the end", kDobra.left(200) + QString(50, ' ') + kDobra.mid(200),
         157},
        {"longest line", QString(kNajdluzszaLinia - 8, ' ') + "00000001", 1},
        {"one past the longest", QString(kNajdluzszaLinia - 7, ' ') + "00000001", std::nullopt},
        {"short", kDobra.left(255), std::nullopt},
        {"empty", "", std::nullopt},
        {"letter in the ID", kDobra.left(248) + "0000x157", std::nullopt},
        {"blank ID", kDobra.left(248) + "        ", std::nullopt},
        {"trailing blank in the ID", kDobra.left(248) + "0000157 ", std::nullopt},
        {"signed ID", kDobra.left(248) + "    -157", std::nullopt},
        {"plus ID", kDobra.left(248) + "    +157", std::nullopt},
        {"blank inside the ID", kDobra.left(248) + "0001 157", std::nullopt},
        {"NUL in the text", QString(kDobra).replace(5, 1, QChar(0)), std::nullopt},
        {"tab in the text", QString(kDobra).replace(5, 1, QChar('\t')), std::nullopt},
    };
    for (const auto& p : przypadki) {
        const auto l = czytajLinie(p.linia);
        // Presence is compared first, and the ID only when both sides have one.
        EXPECT_EQ(l.has_value(), p.id.has_value()) << p.opis;
        if (l && p.id)
            EXPECT_EQ(l->id, *p.id) << p.opis;
    }
}

class PlikKsiazki : public ::testing::Test {
protected:
    // Writes raw bytes under the test folder and returns the full path; only the open is checked,
    // not the write.
    QString zapisz(const QString& nazwa, const QByteArray& tresc)
    {
        const QString s = katalog.sciezka(nazwa);
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return s;
    }
    // The IDs handed over, in order.
    QList<qint64> czytaj(const QString& sciezka, Odczyt* o = nullptr, int doIlu = -1)
    {
        QList<qint64> ids;
        const Odczyt w = czytajPlik(sciezka, [&](const LiniaKsiazki& l, int nr) {
            // Rows reach the callback numbered from 1 in file order, with no gaps.
            EXPECT_EQ(nr, ids.size() + 1);
            ids << l.id;
            // Returning false asks the reader to stop, and doIlu below zero means no limit. With
            // doIlu 2, the second ID makes the size 2; 2 < 2 is false, so reading ends there.
            return doIlu < 0 || ids.size() < doIlu;
        });
        if (o)
            *o = w;
        return ids;
    }
    KatalogTestowy katalog;
};

TEST_F(PlikKsiazki, LinesAreHandedOverAsReadAndDamageStopsAtItsLine)
{
    const QByteArray dobra = core::kodujCp1250(kDobra);
    Odczyt o;
    // CRLF, a bare LF and a last line with no end at all are each accepted.
    EXPECT_EQ(czytaj(zapisz("a.kn", dobra + "\r\n" + dobra + "\n" + dobra), &o),
              (QList<qint64>{157, 157, 157}));
    EXPECT_TRUE(o.kompletny());
    // An empty file is complete with no rows rather than damaged.
    EXPECT_EQ(czytaj(zapisz("pusta.kn", ""), &o), QList<qint64>{});
    EXPECT_TRUE(o.kompletny());
    // The caller may stop early: the rest is not read.
    EXPECT_EQ(czytaj(katalog.sciezka("a.kn"), &o, 2), (QList<qint64>{157, 157}));
    // A stop asked for by the caller still counts as complete, since no damage was met.
    EXPECT_TRUE(o.kompletny());

    // Two megabytes of fresh random bytes on each run, unlike the seeded mutants further down.
    QByteArray losowe(2 * 1024 * 1024, Qt::Uninitialized);
    for (char& c : losowe)
        c = char(QRandomGenerator::global()->bounded(256));
    const struct {
        const char* opis;
        QByteArray tresc;
        // przed is how many rows are handed over before the damage and linia is the 1-based number
        // of the damaged line, so here linia is always przed plus one.
        int przed, linia;
    } zle[] = {
        {"cut last line", dobra + "\r\n" + dobra.left(100), 1, 2},
        {"empty line between", dobra + "\r\n\r\n" + dobra, 1, 2},
        {"mixed widths", dobra + "\r\n" + QByteArray(140, ' ') + "00000157\r\n", 1, 2},
        {"endless line", QByteArray(3 * 1024 * 1024, '7'), 0, 1},
        {"random bytes", losowe, 0, 1},
    };
    for (const auto& p : zle) {
        EXPECT_EQ(czytaj(zapisz("z.kn", p.tresc), &o).size(), p.przed) << p.opis;
        EXPECT_EQ(o.zlaLinia, p.linia) << p.opis;
        // Damage is reported on a file that exists, which keeps it apart from a missing file.
        EXPECT_TRUE(o.istnieje) << p.opis;
        EXPECT_EQ(komunikat(katalog.sciezka("z.kn"), o),
                  QString::fromUtf8("Błędna linia nr %1 w pliku \"%2\".")
                      .arg(p.linia)
                      .arg(katalog.sciezka("z.kn")))
            << p.opis;
    }
}

TEST_F(PlikKsiazki, OnlyARegularFileIsOpened)
{
    // A named pipe with no writer and a link to an endless device: a reader that opened either
    // would wait or never end, so finishing the loop shows both are refused before reading.
    ASSERT_EQ(::mkfifo(katalog.sciezka("fifo.kn").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", katalog.sciezka("zero.kn")));
    for (const QString& s : {katalog.sciezka("fifo.kn"), katalog.sciezka("zero.kn"),
                             QString("/dev/zero"), katalog.sciezka("Bazy")}) {
        Odczyt o;
        EXPECT_TRUE(czytaj(s, &o).isEmpty()) << s.toStdString();
        EXPECT_TRUE(o.istnieje) << s.toStdString();
        EXPECT_FALSE(o.bladPliku.isEmpty()) << s.toStdString();
        EXPECT_FALSE(o.kompletny());
        // Lists and settings read whole are guarded the same way.
        QString blad;
        EXPECT_FALSE(core::wczytajLinie(s, &blad)) << s.toStdString();
        EXPECT_FALSE(blad.isEmpty()) << s.toStdString();
    }
    Odczyt o;
    // A missing file sets istnieje to false, and a missing parent folder is named in bladPliku.
    czytaj(katalog.sciezka("brak.kn"), &o);
    EXPECT_FALSE(o.istnieje);
    czytaj(katalog.sciezka("nie-ma/brak.kn"), &o);
    EXPECT_FALSE(o.istnieje);
    EXPECT_TRUE(o.bladPliku.contains("nie-ma")) << o.bladPliku.toStdString();
    // A book larger than a window can hold is refused unread (sparse: nothing is written).
    {
        QFile f(katalog.sciezka("ogromna.kn"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize makes a sparse file one byte past kNajwiekszaKsiazkaOkna, the limit then passed
        // to czytajPlik, which refuses it by size alone.
        ASSERT_TRUE(f.resize(kNajwiekszaKsiazkaOkna + 1));
    }
    const Odczyt ogromna = czytajPlik(
        katalog.sciezka("ogromna.kn"), [](const LiniaKsiazki&, int) { return true; },
        kNajwiekszaKsiazkaOkna);
    EXPECT_TRUE(ogromna.bladPliku.contains(QString::fromUtf8("za duży")));
    // A list larger than its kind ever is, is not taken whole into memory.
    zapisz("duza.vek", QByteArray(int(core::kNajwiekszyPlikTekstowy) + 1, 'a'));
    QString blad;
    // One byte past kNajwiekszyPlikTekstowy is the smallest list wczytajLinie must refuse.
    EXPECT_FALSE(core::wczytajLinie(katalog.sciezka("duza.vek"), &blad));
    EXPECT_TRUE(blad.contains(QString::fromUtf8("za duży"))) << blad.toStdString();
}

// Mutants of a good book: every reading ends, with rows or with a named line, never a crash
// (the sanitizer run holds it to that).
TEST_F(PlikKsiazki, EveryMutantEndsInRowsOrANamedLine)
{
    const QByteArray dobra = core::kodujCp1250(kDobra + "\r\n" + kDobra + "\r\n");
    // A fixed seed makes the 300 mutants the same on every run, so a failure printed with its
    // index can be replayed.
    QRandomGenerator los(26);
    for (int i = 0; i < 300; ++i) {
        QByteArray m = dobra;
        // One to five edits, each replacing one byte, removing 1 to 39 bytes or inserting 1 to 39
        // copies of one byte. At most 195 bytes go, far fewer than two lines of at least 248
        // characters hold, so the range for at is never empty.
        for (int k = 0, n = los.bounded(1, 6); k < n; ++k) {
            const int at = los.bounded(int(m.size()));
            switch (los.bounded(3)) {
            case 0:
                m[at] = char(los.bounded(256));
                break;
            case 1:
                m.remove(at, los.bounded(1, 40));
                break;
            default:
                m.insert(at, QByteArray(los.bounded(1, 40), char(los.bounded(256))));
            }
        }
        Odczyt o;
        const QList<qint64> ids = czytaj(zapisz("m.kn", m), &o);
        // Either the read completed or it stopped at the line right after the last row handed
        // over, so no damaged line is passed over.
        EXPECT_TRUE(o.kompletny() || o.zlaLinia == ids.size() + 1) << i;
        // Every accepted ID stays within eight unsigned digits.
        for (qint64 id : ids)
            EXPECT_TRUE(id >= 0 && id <= 99999999) << i;
    }
}

} // namespace
