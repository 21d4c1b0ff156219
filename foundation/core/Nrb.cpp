#include "Nrb.h"

namespace core {
namespace {

// "PL" with its letters as numbers (P = 25, L = 21), the way the check moves the country
// behind the digits.
constexpr const char kPL[] = "2521";

int reszta97(const QString& cyfry)
{
    int r = 0;
    for (QChar c : cyfry)
        r = (r * 10 + c.digitValue()) % 97;
    return r;
}

bool same(const QString& t, int ile)
{
    if (t.size() != ile)
        return false;
    for (QChar c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

QString cyfryKontrolneNrb(const QString& bban)
{
    if (!same(bban, 24))
        return {};
    return QString::number(98 - reszta97(bban + kPL + "00")).rightJustified(2, '0');
}

bool nrbPoprawny(const QString& rachunek)
{
    QString cyfry = rachunek;
    cyfry.remove(' ').remove('-');
    if (cyfry.startsWith(QLatin1String("PL")))
        cyfry.remove(0, 2);
    return same(cyfry, 26) && reszta97(cyfry.mid(2) + kPL + cyfry.left(2)) == 1;
}

QString zapisNrb(const QString& cyfry)
{
    QString wynik = cyfry.left(2);
    for (int i = 2; i < cyfry.size(); i += 4)
        wynik += ' ' + cyfry.mid(i, 4);
    return wynik;
}

} // namespace core
