#include "LiniaListy.h"

#include <QStringView>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

QString nazwaZLinii(const QString& linia)
{
    QString nazwa = linia.left(49);
    while (nazwa.endsWith(QLatin1Char(' ')))
        nazwa.chop(1);
    return nazwa;
}

qint64 numerZLinii(const QString& linia)
{
    return linia.mid(140, 8).toLongLong();
}
namespace {

// The rank of every UTF-16 unit, built once: comparing ranks is what makes sorting 50 000
// lines cheap enough, where a locale collator compare per pair is not.
class TablicaRang {
public:
    TablicaRang() : rangi_(0x10000)
    {
        static const char16_t alfabet[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
        for (char32_t z = 0; z < 0x10000; ++z)
            rangi_[z] = char16_t(0x400 + std::min<char32_t>(z, 0xFBFF));
        for (char16_t z = 0; z < 0x80; ++z) {
            if (z >= '0' && z <= '9')
                rangi_[z] = char16_t(0x100 + (z - '0'));
            else
                rangi_[z] = char16_t(0x10 + z);
        }
        rangi_[u' '] = 1;
        for (int i = 0; alfabet[i]; ++i) {
            const char16_t ranga = char16_t(0x200 + 4 * i);
            rangi_[alfabet[i]] = ranga;
            rangi_[QChar(alfabet[i]).toUpper().unicode()] = ranga;
        }
        // Other accented Latin letters sort with their base letter (é with e, ü with u).
        for (char32_t z = 0xC0; z < 0x250; ++z) {
            const QString rozklad = QChar(char16_t(z)).decomposition();
            if (!rozklad.isEmpty() && rangi_[z] >= 0x400 && rozklad[0].unicode() < 0x80 &&
                rozklad[0].isLetter())
                rangi_[z] = rangi_[rozklad[0].toLower().unicode()];
        }
    }
    char16_t operator[](char16_t z) const { return rangi_[z]; }

private:
    std::vector<char16_t> rangi_;
};

const TablicaRang& rangi()
{
    static const TablicaRang t;
    return t;
}

// Sorts by keys of krok bytes each, ties by the raw text. A key's first kCzolo bytes (the name
// part of a list line, shared by many lines) are replaced by their ordinal among the distinct
// heads, and the next eight bytes travel with it as one integer: most comparisons need neither
// the memcmp call nor the key block. The order stays exactly the keys' byte order.
void posortujWgKluczy(QStringList& linie, const std::vector<unsigned char>& klucze, size_t krok)
{
    constexpr size_t kCzolo = 51;
    const size_t czolo = std::min(kCzolo, krok);
    const size_t dalej = std::min<size_t>(8, krok - czolo);
    const unsigned char* k = klucze.data();
    const size_t n = size_t(linie.size());

    std::unordered_map<std::string_view, quint32> numery;
    for (size_t i = 0; i < n; ++i)
        numery.emplace(std::string_view(reinterpret_cast<const char*>(k + i * krok), czolo), 0);
    std::vector<std::string_view> czola;
    czola.reserve(numery.size());
    for (const auto& [c, numer] : numery)
        czola.push_back(c);
    // string_view compares as unsigned bytes (char_traits<char> uses memcmp).
    std::sort(czola.begin(), czola.end());
    for (size_t i = 0; i < czola.size(); ++i)
        numery[czola[i]] = quint32(i);

    struct Pozycja {
        quint64 nastepne;
        quint32 czolo;
        int indeks;
    };
    std::vector<Pozycja> porzadek(n);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* ki = k + i * krok;
        quint64 p = 0;
        for (size_t j = 0; j < 8; ++j)
            p = (p << 8) | (j < dalej ? ki[czolo + j] : 0);
        porzadek[i] = {p, numery[std::string_view(reinterpret_cast<const char*>(ki), czolo)],
                       int(i)};
    }
    const size_t reszta = krok - czolo - dalej;
    std::sort(porzadek.begin(), porzadek.end(), [&](const Pozycja& a, const Pozycja& b) {
        if (a.czolo != b.czolo)
            return a.czolo < b.czolo;
        if (a.nastepne != b.nastepne)
            return a.nastepne < b.nastepne;
        const size_t od = czolo + dalej;
        const int c = reszta == 0 ? 0
                                  : std::memcmp(k + size_t(a.indeks) * krok + od,
                                                k + size_t(b.indeks) * krok + od, reszta);
        return c != 0 ? c < 0 : linie[a.indeks] < linie[b.indeks];
    });
    QStringList wynik;
    wynik.reserve(linie.size());
    for (const Pozycja& p : porzadek)
        wynik << std::move(linie[p.indeks]);
    linie = std::move(wynik);
}

} // namespace

std::u16string kluczPolski(const QString& s)
{
    const TablicaRang& r = rangi();
    std::u16string k(size_t(s.size()), u'\0');
    for (qsizetype i = 0; i < s.size(); ++i)
        k[size_t(i)] = r[s[i].unicode()];
    return k;
}

int indeksLinii(const QStringList& linie, qint64 id)
{
    const QString szukane = QString::number(id).rightJustified(8, '0');
    for (int i = 0; i < linie.size(); ++i) {
        if (QStringView(linie[i]).mid(140, 8) == szukane)
            return i;
    }
    return -1;
}

void posortujLinie(QStringList& linie)
{
    // One block of ranks, zero-padded to the longest line, so that comparing two lines is one
    // memcmp. When at most 255 distinct ranks occur (the usual case), they are renumbered in
    // order into one byte each, halving the keys; otherwise two big-endian bytes per rank.
    const TablicaRang& r = rangi();
    qsizetype najdluzsza = 0;
    std::vector<unsigned char> jednostka(0x10000, 0); // which UTF-16 units occur
    for (const QString& l : linie) {
        najdluzsza = std::max(najdluzsza, l.size());
        const char16_t* z = reinterpret_cast<const char16_t*>(l.utf16());
        for (qsizetype j = 0; j < l.size(); ++j)
            jednostka[z[j]] = 1;
    }
    std::vector<unsigned char> ranga(0x10000, 0); // which ranks occur, then their byte
    for (size_t u = 0; u < jednostka.size(); ++u) {
        if (jednostka[u])
            ranga[r[char16_t(u)]] = 1;
    }
    unsigned liczba = 0;
    for (unsigned char& b : ranga) {
        if (b && liczba < 0x100)
            b = static_cast<unsigned char>(++liczba); // 0 stays the padding
    }
    const bool bajtowe = liczba < 0x100;
    if (bajtowe) {
        for (size_t u = 0; u < jednostka.size(); ++u)
            jednostka[u] = ranga[r[char16_t(u)]];
    }
    const size_t krok = size_t(najdluzsza) * (bajtowe ? 1 : 2);
    std::vector<unsigned char> klucze(size_t(linie.size()) * krok, 0);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        unsigned char* k = klucze.data() + size_t(i) * krok;
        const QString& l = std::as_const(linie)[i];
        const char16_t* z = reinterpret_cast<const char16_t*>(l.utf16());
        const qsizetype n = l.size();
        if (bajtowe) {
            for (qsizetype j = 0; j < n; ++j)
                k[j] = jednostka[z[j]];
        } else {
            for (qsizetype j = 0; j < n; ++j) {
                const char16_t g = r[z[j]];
                k[2 * j] = static_cast<unsigned char>(g >> 8);
                k[2 * j + 1] = static_cast<unsigned char>(g & 0xff);
            }
        }
    }
    posortujWgKluczy(linie, klucze, krok);
}

} // namespace core
