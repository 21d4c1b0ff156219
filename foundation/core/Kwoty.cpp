/*
 * Turns money amounts into Polish words ("dwa tysiące pięć, 07/100") and into the per-digit code
 * text of a slip, and checks amount text. slownie splits whole złoty into three three-digit
 * groups, adding a scale word to the millions and thousands. groszeKwoty and kwotaWZakresie both
 * round to grosze half to even, and every text function returns empty outside the range.
 */
#include "Kwoty.h"

#include "Formaty.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {
namespace {

using Tabela = std::array<const char*, 10>;

// Indexed by digit. Each word starts with a space, so groups simply concatenate, and slownie drops
// the first space.
constexpr Tabela kJednosci = {"", " jeden", " dwa", " trzy", " cztery", " pięć", " sześć",
                              " siedem", " osiem", " dziewięć"};
constexpr Tabela kNascie = {" dziesięć", " jedenaście", " dwanaście", " trzynaście",
                            " czternaście", " piętnaście", " szesnaście", " siedemnaście",
                            " osiemnaście", " dziewiętnaście"};
constexpr Tabela kDziesiatki = {"", "", " dwadzieścia", " trzydzieści", " czterdzieści",
                                " pięćdziesiąt", " sześćdziesiąt", " siedemdziesiąt",
                                " osiemdziesiąt", " dziewięćdziesiąt"};
constexpr Tabela kSetki = {"", " sto", " dwieście", " trzysta", " czterysta", " pięćset",
                           " sześćset", " siedemset", " osiemset", " dziewięćset"};
constexpr Tabela kKody = {"ZER", "JED", "DWA", "TRZ", "CZT", "PIE", "SZE", "SIE", "OSI", "DZI"};

// Scale word forms: exactly one, a count of 2–4, and the rest.
struct Skala {
    const char* jeden;
    const char* kilka;
    const char* wiele;
};
constexpr Skala kMiliony = {" jeden milion", " miliony", " milionów"};
constexpr Skala kTysiace = {" jeden tysiąc", " tysiące", " tysięcy"};

// Nine digits: what the three word groups can say.
constexpr qint64 kNajwiecejZlotych = 999999999;

QString u8(const char* s) { return QString::fromUtf8(s); }

QString dwieCyfry(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Words of one three-digit group, with its scale word when given.
QString grupa(int h, int t, int u, const Skala* skala)
{
    // A tens digit of 1 takes the teen word for the units digit: 15 gives " piętnaście".
    QString slowa = u8(kSetki[h]) + u8(kDziesiatki[t]) + u8(t == 1 ? kNascie[u] : kJednosci[u]);
    if (!skala)
        return slowa;
    const int wartosc = h * 100 + t * 10 + u;
    if (wartosc == 0)
        return slowa;
    // A group worth exactly 1 is replaced whole: 1000 gives " jeden tysiąc", not " jeden jeden
    // tysiąc".
    if (wartosc == 1)
        return u8(skala->jeden);
    if (wartosc <= 4)
        return slowa + u8(skala->kilka);
    if (wartosc <= 21)
        return slowa + u8(skala->wiele);
    // Above 21, only the last two digits decide: 22 takes "tysiące", 25 takes "tysięcy", and 112
    // (tens digit 1) takes "tysięcy".
    const bool kilka = (u >= 2 && u <= 4) && t != 1;
    return slowa + u8(kilka ? skala->kilka : skala->wiele);
}

} // namespace

QString slownie(qint64 n)
{
    if (n < 0 || n > kNajwiecejZlotych)
        return {};
    // Zero keeps its spaces, as it skips the mid(1) below.
    if (n == 0)
        return QStringLiteral(" zero ");
    // Digits, least significant first: d[8] is hundreds of millions, d[0] is units.
    int d[9];
    for (int i = 0; i < 9; ++i) {
        d[i] = int(n % 10);
        n /= 10;
    }
    const QString wynik = grupa(d[8], d[7], d[6], &kMiliony) + grupa(d[5], d[4], d[3], &kTysiace)
                          + grupa(d[2], d[1], d[0], nullptr);
    // 2005 gives "" + " dwa tysiące" + " pięć", so the result is "dwa tysiące pięć".
    return wynik.mid(1);
}

int groszeKwoty(double kwota)
{
    if (!kwotaWZakresie(kwota))
        return 0;
    // Half to even, as the amount conversions of the suite round.
    const double grosze = std::nearbyint(kwota * 100.0);
    // 0.125 złoty gives 12.5 grosze, rounded to even as 12; 0.375 gives 37.5, which becomes 38.
    return int(std::fmod(grosze, 100.0));
}

bool kwotaWZakresie(double kwota)
{
    if (!std::isfinite(kwota))
        return false;
    const double grosze = std::nearbyint(kwota * 100.0);
    return grosze >= 0.0 && grosze <= std::nearbyint(kNajwiekszaKwota * 100.0);
}

std::optional<double> parsujKwote(const QString& tekst)
{
    const std::optional<double> kwota = parsujLiczbe(tekst);
    if (!kwota || !kwotaWZakresie(*kwota))
        return std::nullopt;
    const QString t = tekst.trimmed();
    const qsizetype znak =
        std::max(t.lastIndexOf(QLatin1Char(',')), t.lastIndexOf(QLatin1Char('.')));
    // At most two digits may follow the last separator: "1,2" passes and "1,234" is rejected.
    if (znak >= 0 && t.size() - znak - 1 > 2)
        return std::nullopt;
    return kwota;
}

std::optional<QString> kwotaBlankietu(const QString& tekst)
{
    const std::optional<QString> kwota = normalizujKwote(tekst);
    // Checked as the field will show it, so rounding cannot carry it past the range.
    if (!kwota || !kwotaWZakresie(parsujLiczbe(*kwota).value_or(-1)))
        return std::nullopt;
    return kwota;
}

QString KwotaKodami(double kwota)
{
    if (!kwotaWZakresie(kwota))
        return {};
    // In range the cast is defined and the text holds digits only (-0,004 truncates to 0).
    const QString z = QString::number(qint64(std::trunc(kwota)));
    const QString g = dwieCyfry(groszeKwoty(kwota));
    QString wynik = QStringLiteral("*");
    // Each złoty digit is coded and closed by '*': 105.30 gives "*" + kKody[1] + "*" + kKody[0] +
    // "*" + kKody[5] + "*ZŁ*" + kKody[3] + "*" + kKody[0] + "*GR*".
    for (QChar c : z)
        wynik += u8(kKody[c.digitValue()]) + '*';
    wynik += u8("ZŁ*");
    wynik += u8(kKody[g[0].digitValue()]) + '*' + u8(kKody[g[1].digitValue()]) + u8("*GR*");
    return wynik;
}

QString KwotaSlownie(double kwota)
{
    if (!kwotaWZakresie(kwota))
        return {};
    // 2005.07 gives "dwa tysiące pięć, 07/100".
    return slownie(qint64(std::trunc(kwota))) + ", " + dwieCyfry(groszeKwoty(kwota)) + "/100";
}

} // namespace core
