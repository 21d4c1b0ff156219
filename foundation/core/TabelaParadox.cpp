#include "TabelaParadox.h"

#include "PlikTekstowy.h"

#include <QDateTime>
#include <QFile>
#include <cstring>
#include <optional>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace core {
namespace {

// pxlib reports through a callback; a table that cannot be read simply yields no rows.
void bezKomunikatow(pxdoc_t*, int, const char*, void*) {}

// The header of a Paradox data file, little-endian: the fixed part up to 0x58, a second part
// up to 0x78 from version 4.0 on, then the (type, size) byte pairs of the fields.
constexpr int kRozmiarRekordu = 0x00;  // word
constexpr int kRozmiarNaglowka = 0x02; // word
constexpr int kTypPliku = 0x04;        // byte
constexpr int kBlokKB = 0x05;          // byte: the size of a data block in KiB
constexpr int kLiczbaRekordow = 0x06;  // longint
constexpr int kLiczbaBlokow = 0x0C;    // word
constexpr int kPierwszyBlok = 0x0E;    // word, 0 in an empty table
constexpr int kLiczbaPol = 0x21;       // integer
constexpr int kKlucz3 = 0x25;          // longint: the key of a 3.x table, 0xFF00FF00 later
constexpr int kWersja = 0x39;          // byte: 3, 4 for 3.x; 5..12 for 4.0 to 7
constexpr int kKlucz4 = 0x5C;          // longint: the key from 4.0 on
constexpr int kPolaWersji3 = 0x58;
constexpr int kPolaWersji4 = 0x78;
constexpr quint32 kBezKlucza3 = 0xFF00FF00;
// A data block begins with the next block's number (0 ends the chain), the previous one's and
// the offset of its last record (negative when empty); blocks are numbered from 1.
constexpr int kNaglowekBloku = 6;
constexpr int kTypTabeli = 0, kTypTabeliBezKlucza = 2;
constexpr int kTypBcd = 0x17, kRozmiarBcd = 17;

int bajt(const QByteArray& b, int i)
{
    return quint8(b[i]);
}

int slowo(const QByteArray& b, int i)
{
    return bajt(b, i) | bajt(b, i + 1) << 8;
}

int calkowita(const QByteArray& b, int i)
{
    return qint16(slowo(b, i));
}

quint32 dlugie(const QByteArray& b, int i)
{
    return quint32(slowo(b, i)) | quint32(slowo(b, i + 2)) << 16;
}

bool rozmiarBlokuZnany(int kb)
{
    for (int znany : {1, 2, 3, 4, 8, 16, 32})
        if (kb == znany)
            return true;
    return false;
}

// What the block chain is walked with, once the header holds together.
struct Uklad {
    int naglowek, blok, rekord, bloki, naBlok, pierwszy;
    int pola, opisyPol, wersja;
    qint64 rekordy; // as the header gives it
    qint64 wBlokach = 0; // as the block chain holds them, once walked
};

// The sum of the field sizes, or -1 for a field of no size.
int sumaPol(const QByteArray& opisy)
{
    int suma = 0;
    for (int i = 0; i + 1 < opisy.size(); i += 2) {
        const int dlugosc = bajt(opisy, i) == kTypBcd ? kRozmiarBcd : bajt(opisy, i + 1);
        if (dlugosc < 1)
            return -1;
        suma += dlugosc;
    }
    return suma;
}

std::optional<Uklad> ukladNaglowka(QFile& plik)
{
    const qint64 rozmiar = plik.size();
    const QByteArray stale = plik.read(kPolaWersji4);
    if (stale.size() < kPolaWersji3)
        return std::nullopt;
    const int wersja = bajt(stale, kWersja);
    const bool od4 = wersja >= 5;
    if (wersja < 3 || wersja > 12 || (od4 && stale.size() < kPolaWersji4))
        return std::nullopt;
    const int typ = bajt(stale, kTypPliku);
    if (typ != kTypTabeli && typ != kTypTabeliBezKlucza)
        return std::nullopt;
    // The book is read without a password, so a key means a damaged header, and pxlib would
    // decrypt the block chain into nonsense.
    const quint32 klucz3 = dlugie(stale, kKlucz3);
    if (od4 ? (klucz3 != 0 && klucz3 != kBezKlucza3) || dlugie(stale, kKlucz4) != 0 : klucz3 != 0)
        return std::nullopt;

    Uklad u;
    u.rekord = slowo(stale, kRozmiarRekordu);
    u.blok = bajt(stale, kBlokKB) * 1024;
    if (u.rekord < 1 || !rozmiarBlokuZnany(u.blok / 1024) || u.blok < kNaglowekBloku + u.rekord)
        return std::nullopt;
    u.naglowek = slowo(stale, kRozmiarNaglowka);
    const int pola = calkowita(stale, kLiczbaPol);
    const int opisyPol = od4 ? kPolaWersji4 : kPolaWersji3;
    if (pola < 1 || u.naglowek < opisyPol + 2 * pola || u.naglowek > rozmiar)
        return std::nullopt;
    if (!plik.seek(opisyPol) || sumaPol(plik.read(2 * pola)) != u.rekord)
        return std::nullopt;

    u.pola = pola;
    u.opisyPol = opisyPol;
    u.wersja = wersja;
    u.bloki = slowo(stale, kLiczbaBlokow);
    u.naBlok = (u.blok - kNaglowekBloku) / u.rekord;
    u.pierwszy = slowo(stale, kPierwszyBlok);
    const qint64 rekordy = qint32(dlugie(stale, kLiczbaRekordow));
    if (u.bloki > (rozmiar - u.naglowek) / u.blok || rekordy < 0 ||
        rekordy > qint64(u.bloki) * u.naBlok)
        return std::nullopt;
    u.rekordy = rekordy;
    return u;
}

// Walks the chain from the first block: every number within the count, none twice, each
// block's record count within what a block holds. The records it holds are summed into
// u.wBlokach.
bool lancuchBlokowSpojny(QFile& plik, Uklad& u)
{
    u.wBlokach = 0;
    std::vector<bool> odwiedzony(size_t(u.bloki) + 1, false);
    for (int nr = u.pierwszy; nr != 0;) {
        if (nr > u.bloki || odwiedzony[size_t(nr)])
            return false;
        odwiedzony[size_t(nr)] = true;
        if (!plik.seek(u.naglowek + qint64(nr - 1) * u.blok))
            return false;
        const QByteArray b = plik.read(kNaglowekBloku);
        if (b.size() != kNaglowekBloku)
            return false;
        // Counted as pxlib counts: the last record's offset over the record size, plus one.
        const int wBloku = calkowita(b, 4) / u.rekord + 1;
        if (wBloku < 0 || wBloku > u.naBlok)
            return false;
        u.wBlokach += wBloku;
        nr = slowo(b, 0);
    }
    return true;
}

// The layout of an open file whose header and block chain hold together.
std::optional<Uklad> ukladSpojny(QFile& plik)
{
    if (!plik.isOpen() && !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<Uklad> uklad = ukladNaglowka(plik);
    if (!uklad || !lancuchBlokowSpojny(plik, *uklad))
        return std::nullopt;
    return uklad;
}

// The field names: after the field descriptors come a pointer to the table name, one pointer
// per field, the table name (261 bytes from version 7, 79 before) and the names, each ended by
// a zero byte, all within the header. Empty when they run past it.
QStringList nazwyPol(QFile& plik, const Uklad& u)
{
    const int dlugoscNazwyTabeli = u.wersja >= 12 ? 261 : 79;
    const qint64 poczatek = u.opisyPol + 2 * u.pola + 4 + 4 * u.pola + dlugoscNazwyTabeli;
    if (poczatek >= u.naglowek || !plik.seek(poczatek))
        return {};
    const QByteArray b = plik.read(u.naglowek - poczatek);
    QStringList nazwy;
    for (int i = 0; nazwy.size() < u.pola;) {
        const int koniec = b.indexOf('\0', i);
        if (koniec < 0)
            return {};
        nazwy << dekodujCp1250(b.mid(i, koniec - i));
        i = koniec + 1;
    }
    return nazwy;
}

} // namespace

std::optional<OpisPlikuParadox> opisPlikuParadox(const QString& sciezka)
{
    QFile plik(sciezka);
    const std::optional<Uklad> u = ukladSpojny(plik);
    if (!u)
        return std::nullopt;
    return OpisPlikuParadox{u->rekordy, u->wBlokach, nazwyPol(plik, *u)};
}

bool plikParadoxSpojny(const QString& sciezka)
{
    QFile plik(sciezka);
    return ukladSpojny(plik).has_value();
}

TabelaParadox::TabelaParadox(const QString& sciezka)
    : plik_(std::make_unique<QFile>(sciezka))
{
    // The file is checked, and its layout kept for reading the rows, before pxlib sees it.
    const std::optional<Uklad> u = ukladSpojny(*plik_);
    if (!u)
        return;
    pxdoc_t* dok = PX_new3(bezKomunikatow, nullptr, nullptr, nullptr, nullptr);
    if (!dok)
        return;
    if (PX_open_file(dok, QFile::encodeName(sciezka).constData()) < 0) {
        PX_delete(dok);
        return;
    }
    dok_ = dok;
    naglowek_ = u->naglowek;
    rozmiarBloku_ = u->blok;
    rozmiarRekordu_ = u->rekord;
    nastepnyBlok_ = u->pierwszy;
    const int n = PX_get_num_fields(dok_);
    int przesuniecie = 0;
    for (int i = 0; i < n; ++i) {
        const pxfield_t* f = PX_get_field(dok_, i);
        pola_.push_back({QString::fromLatin1(f->px_fname), f->px_ftype, f->px_flen, przesuniecie});
        przesuniecie += f->px_flen;
    }
    wiersz_.resize(std::max(PX_get_recordsize(dok_), przesuniecie));
}

TabelaParadox::~TabelaParadox()
{
    if (dok_) {
        PX_close(dok_);
        PX_delete(dok_);
    }
}

int TabelaParadox::kolumna(const QString& nazwa) const
{
    for (size_t i = 0; i < pola_.size(); ++i)
        if (pola_[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TabelaParadox::liczbaWierszy() const
{
    return dok_ ? PX_get_num_records(dok_) : 0;
}

bool TabelaParadox::nastepny()
{
    if (!dok_ || rozmiarRekordu_ < 1 || int(wiersz_.size()) < rozmiarRekordu_)
        return false;
    while (pozycja_ >= wBloku_) {
        if (nastepnyBlok_ == 0)
            return false;
        // The chain was checked whole at opening: numbers within the file, none twice.
        if (!plik_->seek(naglowek_ + qint64(nastepnyBlok_ - 1) * rozmiarBloku_))
            return false;
        blok_ = plik_->read(rozmiarBloku_);
        if (blok_.size() != rozmiarBloku_)
            return false;
        nastepnyBlok_ = slowo(blok_, 0);
        wBloku_ = calkowita(blok_, 4) / rozmiarRekordu_ + 1;
        pozycja_ = 0;
        // Checked at opening too; a file changed since must not lead the copy past the block.
        if (wBloku_ < 0 || kNaglowekBloku + qint64(wBloku_) * rozmiarRekordu_ > rozmiarBloku_)
            return false;
    }
    std::memcpy(wiersz_.data(), blok_.constData() + kNaglowekBloku + pozycja_ * rozmiarRekordu_,
                size_t(rozmiarRekordu_));
    ++pozycja_;
    return true;
}

QString TabelaParadox::tekst(int kolumna) const
{
    if (!dok_ || kolumna < 0 || kolumna >= int(pola_.size()))
        return {};
    const Pole& p = pola_[kolumna];
    char* dane = const_cast<char*>(wiersz_.data()) + p.przesuniecie;
    switch (p.typ) {
    case pxfAlpha: {
        int dl = 0;
        while (dl < p.dlugosc && dane[dl] != '\0')
            ++dl;
        return dekodujCp1250(QByteArray(dane, dl));
    }
    case pxfShort: {
        short v = 0;
        return PX_get_data_short(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v) : QString();
    }
    case pxfLong:
    case pxfAutoInc: {
        long v = 0;
        return PX_get_data_long(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v) : QString();
    }
    case pxfNumber: {
        double v = 0;
        return PX_get_data_double(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v, 'f', 0)
                                                                 : QString();
    }
    default:
        return {};
    }
}

QString TabelaParadox::nazwaKolumny(int kolumna) const
{
    return kolumna >= 0 && kolumna < int(pola_.size()) ? pola_[kolumna].nazwa : QString();
}

int TabelaParadox::typKolumny(int kolumna) const
{
    return kolumna >= 0 && kolumna < int(pola_.size()) ? pola_[kolumna].typ : -1;
}

qint64 TabelaParadox::licznikAutoinc() const
{
    return dok_ && dok_->px_head ? dok_->px_head->px_autoinc : 0;
}

QVariant TabelaParadox::wartosc(int kolumna) const
{
    if (!dok_ || kolumna < 0 || kolumna >= int(pola_.size()))
        return {};
    const Pole& p = pola_[kolumna];
    char* dane = const_cast<char*>(wiersz_.data()) + p.przesuniecie;
    // Julian day of 1 January of year 1, where Paradox dates count from (day 1).
    constexpr long kDzienZero = 1721425;
    switch (p.typ) {
    case pxfAlpha: {
        const QString t = tekst(kolumna);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case pxfShort: {
        short v = 0;
        return PX_get_data_short(dok_, dane, p.dlugosc, &v) > 0 ? QVariant(qint64(v)) : QVariant();
    }
    case pxfLong:
    case pxfAutoInc: {
        long v = 0;
        return PX_get_data_long(dok_, dane, p.dlugosc, &v) > 0 ? QVariant(qint64(v)) : QVariant();
    }
    case pxfLogical: {
        char v = 0;
        return PX_get_data_byte(dok_, dane, p.dlugosc, &v) > 0 ? QVariant(v != 0) : QVariant();
    }
    case pxfNumber:
    case pxfCurrency: {
        double v = 0;
        return PX_get_data_double(dok_, dane, p.dlugosc, &v) > 0 ? QVariant(v) : QVariant();
    }
    case pxfDate: {
        long v = 0;
        if (PX_get_data_long(dok_, dane, p.dlugosc, &v) <= 0)
            return {};
        int r = 0, m = 0, d = 0;
        PX_SdnToGregorian(v + kDzienZero, &r, &m, &d);
        const QDate data(r, m, d);
        return data.isValid() ? QVariant(data) : QVariant();
    }
    case pxfTime: {
        long v = 0;
        return PX_get_data_long(dok_, dane, p.dlugosc, &v) > 0
                   ? QVariant(QTime::fromMSecsSinceStartOfDay(int(v)))
                   : QVariant();
    }
    case pxfTimestamp: {
        // Milliseconds since the start of day 1.
        double v = 0;
        if (PX_get_data_double(dok_, dane, p.dlugosc, &v) <= 0)
            return {};
        const qint64 ms = qint64(v);
        const qint64 dzien = ms / 86400000;
        int r = 0, m = 0, d = 0;
        PX_SdnToGregorian(long(dzien + kDzienZero), &r, &m, &d);
        const QDateTime czas(QDate(r, m, d), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)));
        return czas.isValid() ? QVariant(czas) : QVariant();
    }
    default: {
        const QByteArray b(dane, p.dlugosc);
        return b.count('\0') == b.size() ? QVariant() : QVariant(b);
    }
    }
}

} // namespace core
