/*
 * Reads memo texts from the .mb file. The constructor opens the file and notes its size. czytaj
 * reads only ranges that lie wholly inside that size. tresc decodes the pointer at the end of a
 * record field and finds the bytes in one of three places: the field itself, a single-blob block,
 * or one entry of a shared block. Any check that fails gives std::nullopt instead of a read past
 * the file.
 */
#include "PlikMemo.h"

namespace migracja {
namespace {

// Little-endian: bytes 01 02 00 00 at i give 513. The caller must have i + 3 inside b.
quint32 dlugie(const QByteArray& b, int i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16 |
           quint32(quint8(b[i + 3])) << 24;
}

} // namespace

PlikMemo::PlikMemo(const QString& sciezka) : plik_(sciezka)
{
    if (plik_.open(QIODevice::ReadOnly))
        rozmiar_ = plik_.size();
}

QByteArray PlikMemo::czytaj(qint64 pozycja, int ile)
{
    // When the file did not open, rozmiar_ stays 0, so every non-empty read returns an empty
    // array.
    if (pozycja < 0 || ile < 0 || pozycja + ile > rozmiar_ || !plik_.seek(pozycja))
        return {};
    return plik_.read(ile);
}

std::optional<QByteArray> PlikMemo::tresc(const QByteArray& pole)
{
    // A 10-byte field gives 0 here: a pointer with no leading text.
    const int prowadzacy = int(pole.size()) - memo::kWskaznik;
    if (prowadzacy < 0)
        return std::nullopt;
    const quint32 adres = dlugie(pole, prowadzacy);
    const quint32 dlugosc = dlugie(pole, prowadzacy + 4);
    if (dlugosc == 0)
        return QByteArray();
    // A memo that fits in the record's leading part is kept there only.
    if (dlugosc <= quint32(prowadzacy))
        return pole.left(int(dlugosc));
    if (dlugosc > quint32(rozmiar_))
        return std::nullopt;

    // The high 24 bits are the block's offset and the low byte is the entry index. For example,
    // 0x2003 gives block 8192, entry 3.
    const qint64 blok = adres & 0xFFFFFF00u;
    const int indeks = int(adres & 0xFFu);
    if (blok == 0 || blok % memo::kBlok != 0)
        return std::nullopt;
    const QByteArray naglowek = czytaj(blok, memo::kTablicaWspolnego);
    if (naglowek.size() != memo::kTablicaWspolnego)
        return std::nullopt;

    if (indeks == memo::kIndeksPojedynczego) {
        // A single block must say so in byte 0 and repeat the pointer's length in bytes 3 to 6.
        if (quint8(naglowek[0]) != memo::kBlokPojedynczy || dlugie(naglowek, 3) != dlugosc)
            return std::nullopt;
        const QByteArray b = czytaj(blok + memo::kNaglowekPojedynczego, int(dlugosc));
        if (b.size() != int(dlugosc))
            return std::nullopt;
        return b;
    }

    if (quint8(naglowek[0]) != memo::kBlokWspolny || indeks >= 64)
        return std::nullopt;
    const QByteArray wpis = czytaj(blok + memo::kTablicaWspolnego + 5 * indeks, 5);
    if (wpis.size() != 5)
        return std::nullopt;
    // The offset is in 16-byte units: 40 means 640 bytes into the block. It must lie past the
    // 64-entry table (12 + 320 = 332).
    const int przesuniecie = quint8(wpis[0]) * 16;
    // The entry gives the length in 16-byte units (rounded up) and its remainder; the pointer's
    // length must fit within it.
    const quint32 jednostki = quint8(wpis[1]);
    if (przesuniecie < memo::kTablicaWspolnego + 5 * 64 || dlugosc > jednostki * 16 ||
        przesuniecie + qint64(dlugosc) > memo::kBlok)
        return std::nullopt;
    const QByteArray b = czytaj(blok + przesuniecie, int(dlugosc));
    if (b.size() != int(dlugosc))
        return std::nullopt;
    return b;
}

} // namespace migracja
