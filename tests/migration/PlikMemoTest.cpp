// The memo reader on a hand-made .mb file: a block shared by several small texts, a block of
// one text, and pointers that lead where no text is.
#include "PlikMemo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace migracja;

namespace {

const QByteArray kDrugi("\xAF\xF3\xB3w i \xB9" "czka nad stawem"); // Windows-1250 bytes

// Writes v into four bytes from i, lowest byte first; 30 gives 1E 00 00 00. The array must already
// reach i + 4.
void dlugie(QByteArray& b, qsizetype i, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = char((v >> (8 * k)) & 0xFF);
}

// A record's memo field: `prowadzacy` leading bytes, then the pointer to (adres, dlugosc).
QByteArray pole(quint32 adres, quint32 dlugosc, const QByteArray& poczatek = {},
                int prowadzacy = 4)
{
    // Zeros of the leading part and the pointer; `poczatek` overwrites the leading bytes, then the
    // address and the length follow as four bytes each.
    QByteArray p(prowadzacy + memo::kWskaznik, '\0');
    p.replace(0, poczatek.size(), poczatek);
    dlugie(p, prowadzacy, adres);
    dlugie(p, prowadzacy + 4, dlugosc);
    return p;
}

// Block 0: the header; block 1: shared, entries 0 and 1 in use; block 2: one text.
QByteArray plik()
{
    // Three blocks of zeros; only the bytes set below matter to the reader.
    QByteArray d(3 * memo::kBlok, '\0');
    const qsizetype wspolny = memo::kBlok, pojedynczy = 2 * memo::kBlok;
    d[wspolny] = char(memo::kBlokWspolny);
    // Writes the five-byte table entry at `indeks`: first unit, number of units and text length
    // modulo 16, then copies the text to unit `jednostka` (16 bytes each) of the shared block;
    // "Ala ma kota" gives 11 in its length byte.
    const auto wpis = [&](int indeks, int jednostka, int jednostek, const QByteArray& tekst) {
        const qsizetype e = wspolny + memo::kTablicaWspolnego + 5 * indeks;
        d[e] = char(jednostka);
        d[e + 1] = char(jednostek);
        d[e + 2] = char(tekst.size() % 16);
        d.replace(wspolny + jednostka * 16, tekst.size(), tekst);
    };
    wpis(0, 21, 1, "Ala ma kota");
    wpis(1, 22, 2, kDrugi);
    // The single block gets its type byte, a 1, and the length 30 from offset 3, with the text
    // after its header.
    d[pojedynczy] = char(memo::kBlokPojedynczy);
    d[pojedynczy + 1] = 1;
    dlugie(d, pojedynczy + 3, 30);
    d.replace(pojedynczy + memo::kNaglowekPojedynczego, 30, QByteArray(30, 'x'));
    return d;
}

TEST(PlikMemo, SharedAndSingleBlocksAndPointersThatLeadNowhere)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("adresat.mb");
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(plik());
    }
    // In a shared block the address's low byte picks the entry; 0xFF in that byte marks a text
    // filling one block, so it is refused when it points into a shared block.
    const quint32 wspolny = memo::kBlok, pojedynczy = 2 * memo::kBlok;
    const struct {
        const char* opis;
        QByteArray pole;
        std::optional<QByteArray> tresc;
    } przypadki[] = {
        {"shared, entry 0", pole(wspolny | 0, 11), QByteArray("Ala ma kota")},
        {"shared, entry 1", pole(wspolny | 1, quint32(kDrugi.size())), kDrugi},
        {"single block", pole(pojedynczy | 0xFF, 30), QByteArray(30, 'x')},
        {"empty", pole(0, 0), QByteArray()},
        {"fits the leading bytes", pole(0, 3, "Abc"), QByteArray("Abc")},
        {"longer than its entry's units", pole(wspolny | 0, 17), std::nullopt},
        {"entry beyond the 64 of a block", pole(wspolny | 64, 11), std::nullopt},
        {"entry not in use", pole(wspolny | 5, 11), std::nullopt},
        {"single pointer into a shared block", pole(wspolny | 0xFF, 11), std::nullopt},
        {"length other than the block's", pole(pojedynczy | 0xFF, 29), std::nullopt},
        {"block beyond the file", pole(8 * memo::kBlok | 0xFF, 30), std::nullopt},
        {"address inside a block", pole(wspolny + 16, 11), std::nullopt},
        {"the header block", pole(0 | 0xFF, 11), std::nullopt},
        {"field shorter than a pointer", QByteArray(6, '\0'), std::nullopt},
    };
    // tresc returns nullopt for every pointer it cannot follow exactly, and the text for the rest.
    PlikMemo mb(sciezka);
    for (const auto& p : przypadki)
        EXPECT_EQ(mb.tresc(p.pole), p.tresc) << p.opis;
}

} // namespace
