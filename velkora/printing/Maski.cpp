/*
 * Maps each form number to a mask string from a static table built on first use, then applies the
 * mask character by character to the data labels. A form in no group gets no mask, and its labels
 * stay untouched. Only labels that already exist are changed, so the mask must come after the
 * layout has created them.
 */
#include "Maski.h"

#include <vector>

namespace velkora::druk {
namespace {

struct Maska {
    std::vector<int> druki;
    const char* maska;
};

const std::vector<Maska>& maski()
{
    // The first group listing the form supplies its mask.
    static const std::vector<Maska> m = {
        {{1, 2, 22, 23, 25, 26}, "0000000001222211112222222200"},
        {{3, 12, 24, 27, 28, 29, 30}, "0000000000000000000000000000"},
        {{4}, "0100000110100011000000000000"},
        {{5, 6}, "0000000001200010000000000000"},
        {{7}, "0000000000110010000000000000"},
        {{8}, "0000000000111010000000000000"},
        {{9}, "0011100000101011100000000000"},
        {{10}, "0000022000000000000000000000"},
        {{11}, "0110000110100010000000000000"},
        {{13, 14}, "0010000000000000000000000000"},
        {{15, 16, 17, 18}, "2000000000110010000000000000"},
        {{19, 20}, "0000000110100000000000000011"},
        {{21}, "0000000110100010000000000011"},
        {{31}, "0010000110100000000000000000"},
    };
    return m;
}

// Mask characters 0-8 map to labels 1-9, and character 10 onwards maps to label 101 onwards (27
// gives 118). Character 9 would give 100.
int numerEtykiety(int znak)
{
    return znak < 9 ? znak + 1 : znak + 91;
}

} // namespace

std::optional<QString> maskaDruku(int druk)
{
    for (const Maska& m : maski())
        for (int d : m.druki)
            if (d == druk)
                return QString::fromLatin1(m.maska);
    return std::nullopt;
}

void nalozMaske(RaportOgolny& r, int druk)
{
    const auto maska = maskaDruku(druk);
    if (!maska)
        return;
    for (int i = 0; i < maska->size(); ++i) {
        // znajdzEtykiete is used so that no label gets created here.
        if (i == 9 || !r.znajdzEtykiete(numerEtykiety(i)))
            continue;
        raport::Tekst& t = r.etykieta(numerEtykiety(i));
        const QChar znak = maska->at(i);
        if (znak == QLatin1Char('0'))
            t.tresc.clear();
        // A '0' label also loses any bold, since only '2' sets it.
        t.czcionka.pogrubiona = znak == QLatin1Char('2');
    }
}

} // namespace velkora::druk
