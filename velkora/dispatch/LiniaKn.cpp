#include "LiniaKn.h"

#include "PoleceniaKsiazki.h"

#include <QRegularExpression>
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
constexpr int kStartUwag = 176, kSzerokoscUwag = 48, kSzerokoscNumeru = 8;
// A dispatch number longer than its field keeps its last eight digits there; the digits before
// go after this mark at the end of the notes field, which gives up that room.
constexpr QChar kZnakNumeru = QLatin1Char('#');

// The notes field's end "#<leading digits>" (nothing after them) of a line whose number field
// holds eight digits.
const QRegularExpression& poczatekNumeru()
{
    static const QRegularExpression w(
        QStringLiteral("%1(\\d{1,%2})$").arg(kZnakNumeru).arg(kCyfryNumeru - kSzerokoscNumeru));
    return w;
}

bool cyfry(QStringView t)
{
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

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
    const QString& numer = w[kNrNadawczy];
    const bool dlugiNumer =
        numer.size() > kSzerokoscNumeru && numer.size() <= kCyfryNumeru && cyfry(numer);
    const QString poczatek = dlugiNumer ? numer.left(numer.size() - kSzerokoscNumeru) : QString();
    for (const Pole& p : kPola) {
        if (dlugiNumer && p.kolumna == kNrNadawczy) {
            linia += QStringView(numer).right(kSzerokoscNumeru);
            continue;
        }
        const QString& t = w[p.kolumna];
        const int szerokosc = dlugiNumer && p.kolumna == kUwagi
                                  ? p.szerokosc - 1 - int(poczatek.size())
                                  : p.szerokosc;
        const qsizetype start = linia.size();
        const bool surogaty =
            std::any_of(t.begin(), t.end(), [](QChar c) { return c.isSurrogate(); });
        if (surogaty)
            linia += jedenZnakNaBajt(t).left(szerokosc);
        else
            linia += QStringView(t).left(szerokosc);
        linia.resize(start + szerokosc, QChar(' '));
        if (szerokosc != p.szerokosc)
            linia += kZnakNumeru + poczatek;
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
    const QString uwagi = linia.mid(kStartUwag, kSzerokoscUwag);
    if (w[kNrNadawczy].size() == kSzerokoscNumeru && cyfry(w[kNrNadawczy])) {
        const auto m = poczatekNumeru().match(uwagi);
        if (m.hasMatch()) {
            w[kNrNadawczy] = m.captured(1) + w[kNrNadawczy];
            w[kUwagi] = uwagi.left(m.capturedStart()).trimmed();
        }
    }
    w[kId] = QString::number(id);
    return w;
}

} // namespace velkora::ksiazka
