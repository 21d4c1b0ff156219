#include "LiniaKsiazki.h"

#include "PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace core::kn {
namespace {

struct Szerokosc {
    int start, szerokosc; // start 0-based
};
constexpr Szerokosc kPola[kPol] = {{0, 80},   {80, 80}, {160, 8}, {168, 8},
                                   {176, 48}, {224, 8}, {232, 8}, {240, 8}};
constexpr int kSzerokoscId = 8;
constexpr int kSzerokoscNumeru = 8;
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

// The ID field: blanks then digits (the programs write leading zeros; a hand-edited file may
// have blanks). Anything else ("-5", "+5", "1 2", letters) is damage, not an addressee.
std::optional<qint64> identyfikator(QStringView pole)
{
    qsizetype i = 0;
    while (i < pole.size() && pole[i] == u' ')
        ++i;
    const QStringView t = pole.mid(i);
    if (!cyfry(t))
        return std::nullopt;
    return t.toLongLong();
}

} // namespace

QString zapiszLinie(const std::array<QString, kPol>& pola, const QString& id)
{
    QString linia;
    linia.reserve(kDlugoscLinii);
    const QString& numer = pola[NrNadawczy];
    const bool dlugiNumer =
        numer.size() > kSzerokoscNumeru && numer.size() <= kCyfryNumeru && cyfry(numer);
    const QString poczatek = dlugiNumer ? numer.left(numer.size() - kSzerokoscNumeru) : QString();
    for (int p = 0; p < kPol; ++p) {
        if (dlugiNumer && p == NrNadawczy) {
            linia += QStringView(numer).right(kSzerokoscNumeru);
            continue;
        }
        const QString& t = pola[p];
        const int pelna = kPola[p].szerokosc;
        const int szerokosc = dlugiNumer && p == Uwagi ? pelna - 1 - int(poczatek.size()) : pelna;
        const qsizetype start = linia.size();
        const bool surogaty =
            std::any_of(t.begin(), t.end(), [](QChar c) { return c.isSurrogate(); });
        if (surogaty)
            linia += jedenZnakNaBajt(t).left(szerokosc);
        else
            linia += QStringView(t).left(szerokosc);
        linia.resize(start + szerokosc, QChar(' '));
        if (szerokosc != pelna)
            linia += kZnakNumeru + poczatek;
    }
    bool ok = false;
    const qint64 liczba = id.trimmed().toLongLong(&ok);
    linia += QStringLiteral("%1").arg(ok ? liczba : 0, kSzerokoscId, 10, QChar('0'));
    return linia;
}

std::optional<LiniaKsiazki> czytajLinie(const QString& linia)
{
    const qsizetype L = linia.size();
    if (L < kDlugoscLinii || L > kNajdluzszaLinia)
        return std::nullopt;
    if (std::any_of(linia.begin(), linia.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return std::nullopt;
    const auto id = identyfikator(QStringView(linia).mid(L - kSzerokoscId));
    if (!id)
        return std::nullopt;
    LiniaKsiazki w;
    w.id = *id;
    for (int p = 0; p < kPol; ++p) {
        // Fields 6..8 sit 32, 24 and 16 characters before the end, whatever the line's length.
        const qsizetype start =
            kPola[p].start < 224 ? kPola[p].start : L - (kDlugoscLinii - kPola[p].start);
        w.pola[p] = linia.mid(start, kPola[p].szerokosc).trimmed();
    }
    if (w.pola[NrNadawczy].size() == kSzerokoscNumeru && cyfry(w.pola[NrNadawczy])) {
        const QString uwagi = linia.mid(kPola[Uwagi].start, kPola[Uwagi].szerokosc);
        const auto m = poczatekNumeru().match(uwagi);
        if (m.hasMatch()) {
            w.pola[NrNadawczy] = m.captured(1) + w.pola[NrNadawczy];
            w.pola[Uwagi] = uwagi.left(m.capturedStart()).trimmed();
        }
    }
    return w;
}

CzytnikPliku::CzytnikPliku(const QString& sciezka, qint64 najwiekszy) : plik_(sciezka)
{
    if (const auto b = bladPlikuDoOdczytu(sciezka, najwiekszy)) {
        stan_.istnieje = b->istnieje;
        stan_.bladPliku = b->tekst;
    } else if (!plik_.open(QIODevice::ReadOnly)) {
        stan_.bladPliku = powodBleduOdczytu(sciezka);
    }
}

std::optional<LiniaKsiazki> CzytnikPliku::nastepna()
{
    if (!plik_.isOpen() || !stan_.kompletny())
        return std::nullopt;
    // One byte past the longest line (and its CR LF) tells an overlong line from a long one.
    QByteArray bajty = plik_.readLine(kNajdluzszaLinia + 3);
    if (bajty.isEmpty()) {
        if (plik_.error() != QFileDevice::NoError)
            stan_.bladPliku = powodBleduOdczytu(plik_.fileName());
        plik_.close();
        return std::nullopt;
    }
    ++nrLinii_;
    if (bajty.endsWith('\n')) {
        bajty.chop(1);
        if (bajty.endsWith('\r'))
            bajty.chop(1);
    }
    auto w = czytajLinie(dekodujCp1250(bajty));
    if (!w)
        stan_.zlaLinia = nrLinii_;
    return w;
}

Odczyt czytajPlik(const QString& sciezka,
                  const std::function<bool(const LiniaKsiazki&, int nrLinii)>& wiersz,
                  qint64 najwiekszy)
{
    CzytnikPliku czytnik(sciezka, najwiekszy);
    while (const auto w = czytnik.nastepna())
        if (!wiersz(*w, czytnik.nrLinii()))
            break;
    return czytnik.stan();
}

QString komunikat(const QString& sciezka, const Odczyt& o)
{
    const QString plik = QDir::toNativeSeparators(sciezka);
    if (!o.istnieje)
        return QString::fromUtf8("Plik \"%1\" nie istnieje.").arg(plik);
    if (!o.bladPliku.isEmpty())
        return QString::fromUtf8("Nie można odczytać pliku \"%1\".\n%2").arg(plik, o.bladPliku);
    if (o.zlaLinia > 0)
        return QString::fromUtf8("Błędna linia nr %2 w pliku \"%1\".").arg(plik).arg(o.zlaLinia);
    return {};
}

} // namespace core::kn
