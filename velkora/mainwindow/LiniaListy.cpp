/*
 * Orders list lines alphabetically in Polish using one rank per UTF-16 unit. kluczPolski turns a
 * string into ranks, and przedWPorzadkuPolskim compares two keys, falling back to plain QString
 * order on a tie. posortujLinie applies the same order to a whole list using byte keys and memcmp.
 * indeksLinii finds a line by the 8-digit ID held at columns 140–147.
 */
#include "LiniaListy.h"

#include <QStringView>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace velkora {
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
            // Digits rank 0x100–0x109 and other ASCII 0x10 plus the code, so punctuation sorts
            // before digits and digits before letters (0x200 and up); space is lowest at 1.
            if (z >= '0' && z <= '9')
                rangi_[z] = char16_t(0x100 + (z - '0'));
            else
                rangi_[z] = char16_t(0x10 + z);
        }
        rangi_[u' '] = 1;
        for (int i = 0; alfabet[i]; ++i) {
            // Letters are four apart and each letter shares its rank with its upper case: 'a' and
            // 'A' 0x200, 'ą' 0x204, 'b' 0x208.
            const char16_t ranga = char16_t(0x200 + 4 * i);
            rangi_[alfabet[i]] = ranga;
            rangi_[QChar(alfabet[i]).toUpper().unicode()] = ranga;
        }
        // Other accented Latin letters sort with their base letter (é with e, ü with u).
        for (char32_t z = 0xC0; z < 0x250; ++z) {
            const QString rozklad = QChar(char16_t(z)).decomposition();
            // Only units still at their default rank are remapped, so Polish letters keep their
            // own places, and only when the first part of the decomposition is an ASCII letter.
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
    // The table is built once on first use; C++ initializes a function-local static only once,
    // even with several threads.
    static const TablicaRang t;
    return t;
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
    // IDs are zero-padded to 8 digits, so 42 is searched as "00000042".
    const QString szukane = QString::number(id).rightJustified(8, '0');
    for (int i = 0; i < linie.size(); ++i) {
        // A line shorter than 148 characters gives a shorter view here and cannot match.
        if (QStringView(linie[i]).mid(140, 8) == szukane)
            return i;
    }
    return -1;
}

bool przedWPorzadkuPolskim(const QString& a, const QString& b)
{
    const std::u16string ka = kluczPolski(a), kb = kluczPolski(b);
    // Equal keys such as "Ala" and "ala" fall back to QString order, so two different strings
    // never compare as equal.
    return ka != kb ? ka < kb : a < b;
}

void posortujLinie(QStringList& linie)
{
    // One block of big-endian ranks, zero-padded to the longest line, so that comparing two
    // lines is one memcmp.
    const TablicaRang& r = rangi();
    qsizetype najdluzsza = 0;
    for (const QString& l : linie)
        najdluzsza = std::max(najdluzsza, l.size());
    // Two bytes per UTF-16 unit.
    const size_t krok = size_t(najdluzsza) * 2;
    std::vector<unsigned char> klucze(size_t(linie.size()) * krok, 0);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        unsigned char* k = klucze.data() + size_t(i) * krok;
        for (const QChar z : linie[i]) {
            const char16_t ranga = r[z.unicode()];
            *k++ = static_cast<unsigned char>(ranga >> 8);
            *k++ = static_cast<unsigned char>(ranga & 0xff);
        }
    }
    std::vector<int> porzadek(size_t(linie.size()));
    std::iota(porzadek.begin(), porzadek.end(), 0);
    std::sort(porzadek.begin(), porzadek.end(), [&](int a, int b) {
        const int c =
            std::memcmp(klucze.data() + size_t(a) * krok, klucze.data() + size_t(b) * krok, krok);
        // Ties are broken the same way as in przedWPorzadkuPolskim.
        return c != 0 ? c < 0 : linie[a] < linie[b];
    });
    QStringList wynik;
    wynik.reserve(linie.size());
    for (int i : porzadek)
        wynik << std::move(linie[i]);
    linie = std::move(wynik);
}

} // namespace velkora
