#include "LiniaKn.h"

#include <algorithm>

namespace velkora::ksiazka {
namespace {

struct Pole {
    int kolumna, start, szerokosc; // start 0-based
};
constexpr Pole kPola[] = {{kAdresat, 0, 80},   {kMiasto, 80, 80}, {kWartosc, 160, 8},
                          {kPobranie, 168, 8}, {kUwagi, 176, 48}, {kNrNadawczy, 224, 8},
                          {kOplata, 232, 8},   {kMasa, 240, 8}};
constexpr int kSzerokoscId = 8;

// A character outside the Basic Multilingual Plane becomes one byte in the file ('?'), so it
// must count as one character here, or the line would come out short.
QString jedenZnakNaBajt(const QString& t)
{
    QString w;
    w.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            w += '?';
            ++i;
        } else {
            w += t[i];
        }
    }
    return w;
}

} // namespace

QString liniaKn(const Wiersz& w)
{
    QString linia;
    linia.reserve(kDlugoscLinii);
    for (const Pole& p : kPola) {
        const QString& t = w[p.kolumna];
        const qsizetype start = linia.size();
        const bool surogaty =
            std::any_of(t.begin(), t.end(), [](QChar c) { return c.isSurrogate(); });
        if (surogaty)
            linia += jedenZnakNaBajt(t).left(p.szerokosc);
        else
            linia += QStringView(t).left(p.szerokosc);
        linia.resize(start + p.szerokosc, QChar(' '));
    }
    bool ok = false;
    const qint64 id = w[kId].trimmed().toLongLong(&ok);
    linia += QStringLiteral("%1").arg(ok ? id : 0, kSzerokoscId, 10, QChar('0'));
    return linia;
}

std::optional<Wiersz> wierszZLinii(const QString& linia, int r)
{
    const qsizetype L = linia.size();
    if (L < kDlugoscLinii)
        return std::nullopt;
    bool ok = false;
    const qint64 id = linia.mid(L - kSzerokoscId).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    Wiersz w;
    w[kLp] = liczbaPorzadkowa(r);
    for (const Pole& p : kPola) {
        // Fields 6..8 sit 32, 24 and 16 characters before the end, whatever the line's length.
        const qsizetype start = p.start < 224 ? p.start : L - (kDlugoscLinii - p.start);
        w[p.kolumna] = linia.mid(start, p.szerokosc).trimmed();
    }
    w[kId] = QString::number(id);
    return w;
}

} // namespace velkora::ksiazka
