/*
 * Saves and loads a label scheme as a flat list of text lines. Each of the five sample lines gets
 * a 13-line block: ten format-record texts, then font name, colour and points. Five switch flags
 * and five list settings follow. zapisSchematu and wczytajSchemat share this order. The loader
 * rebuilds each line's styles from its record texts and returns the first line that is no whole
 * number. The file helpers read at most kLiniiSchematu lines through dekodujCp1250 and resolve
 * relative scheme names under Config.
 */
#include "SchematEtykiet.h"

#include "core/CzcionkaDomyslna.h"
#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"
#include "core/Tekst.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <algorithm>

namespace lamivet {
namespace {

constexpr int kBlok = 13;
// This caps each readLine call, so one huge line cannot be read into memory whole.
constexpr qint64 kNajdluzszyWiersz = 4096;

// A whole number of the scheme, or the reason it is not one naming the line (1-based).
std::optional<int> liczba(const QStringList& linie, int n, QString& blad)
{
    // n is 1-based while value() is 0-based. A missing line reads as empty, so a short file fails
    // at its first missing number.
    const QString t = linie.value(n - 1);
    bool ok = false;
    const int w = t.trimmed().toInt(&ok);
    if (ok)
        return w;
    blad = QString::fromUtf8("\"%1\" nie jest liczbą całkowitą (wiersz %2)")
               .arg(core::doKomunikatu(t))
               .arg(n);
    return std::nullopt;
}

} // namespace

QStringList zapisSchematu(const Probka& probka, const ListySchematu& listy)
{
    QStringList w;
    for (int j = 0; j < kLinii; ++j) {
        for (const QString& t : probka.zapisy[j])
            w << t;
        const FormatLinii& f = probka.linie[j].format;
        w << f.czcionka << QString::number(f.kolor) << QString::number(f.punkty);
    }
    for (const QString& f : probka.flagi)
        w << f;
    w << QString::number(listy.czcionka) << QString::number(listy.rozmiar) << listy.przesuniecie
      << QString::number(listy.grupa) << QString::number(listy.adresat);
    return w;
}

std::optional<QString> wczytajSchemat(const QStringList& linie, Probka& probka,
                                      ListySchematu& listy)
{
    QString blad;
    for (int j = 0; j < kLinii; ++j) {
        const int b = j * kBlok; // lines b+1 ... b+13
        ZapisFormatu& z = probka.zapisy[j];
        for (int i = 0; i < 10; ++i)
            z[i] = linie.value(b + i);
        FormatLinii& f = probka.linie[j].format;
        f.czcionka = linie.value(b + 10);
        const auto kolor = liczba(linie, b + 12, blad);
        if (!kolor)
            return blad;
        f.kolor = *kolor;
        const auto punkty = liczba(linie, b + 13, blad);
        if (!punkty)
            return blad;
        // The clamp keeps a corrupt size from making every layout slow.
        f.punkty = std::clamp(*punkty, 1, kNajwiekszyRozmiar);
        const auto jeden = [](const QString& t) { return t == QLatin1String("1"); };
        // The styles come from the record texts. A placeholder such as "Label64" is not "1", so an
        // unformatted line loads plain and centred.
        f.pogrubiona = jeden(z[3]);
        f.kursywa = jeden(z[4]);
        f.podkreslona = jeden(z[5]);
        f.przekreslona = jeden(z[6]);
        f.wyrownanie = z[7] == QLatin1String("1")   ? Wyrownanie::Lewo
                       : z[7] == QLatin1String("3") ? Wyrownanie::Prawo
                                                    : Wyrownanie::Srodek;
    }
    for (int j = 0; j < kLinii; ++j)
        probka.flagi[j] = linie.value(kLinii * kBlok + j);
    int* cele[] = {&listy.czcionka, &listy.rozmiar};
    for (int i = 0; i < 2; ++i) {
        const auto w = liczba(linie, 71 + i, blad);
        if (!w)
            return blad;
        *cele[i] = *w;
    }
    const auto s = liczba(linie, 73, blad);
    if (!s)
        return blad;
    probka.przesuniecie = std::clamp(*s, -kNajwiekszePrzesuniecie, kNajwiekszePrzesuniecie);
    // The clamped value is written back, so the list shows the shift the sample actually uses.
    listy.przesuniecie = QString::number(probka.przesuniecie);
    const auto g = liczba(linie, 74, blad);
    if (!g)
        return blad;
    listy.grupa = *g;
    const auto a = liczba(linie, 75, blad);
    if (!a)
        return blad;
    listy.adresat = *a;
    return std::nullopt;
}

std::optional<QStringList> czytajPlikSchematu(const QString& sciezka)
{
    QFile plik(sciezka);
    // A missing file or a directory gives std::nullopt, unlike an empty file, which gives an empty
    // list.
    if (!QFileInfo(sciezka).isFile() || !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList linie;
    // Reading stops after kLiniiSchematu lines; anything later in the file is ignored.
    while (linie.size() < kLiniiSchematu && !plik.atEnd()) {
        QByteArray l = plik.readLine(kNajdluzszyWiersz);
        // The rest of an overlong line is skipped, not taken for the next lines.
        if (!l.endsWith('\n'))
            while (!plik.atEnd() && !plik.readLine(kNajdluzszyWiersz).endsWith('\n')) {
            }
        // Both \n and \r are stripped, so files saved with CRLF endings read the same.
        while (l.endsWith('\n') || l.endsWith('\r'))
            l.chop(1);
        linie << core::dekodujCp1250(l);
    }
    return linie;
}

QString plikSchematu(const QString& nazwa)
{
    // Absolute names are kept as given. Relative ones go under Config/ in the data directory, and
    // an empty name means kDomyslnySchemat.
    if (QFileInfo(nazwa).isAbsolute())
        return nazwa;
    return core::sciezkaDanych(QStringLiteral("Config/") +
                               (nazwa.isEmpty() ? kDomyslnySchemat : nazwa));
}

Probka probkaStartowa()
{
    Probka p;
    const QStringList rodziny = QFontDatabase::families();
    const int c = core::domyslnaCzcionka(rodziny);
    FormatLinii panel;
    // Arial stays when it is installed. Otherwise every line takes the default family if
    // domyslnaCzcionka found one (c >= 0).
    if (!rodziny.contains(QStringLiteral("Arial")) && c >= 0)
        for (LiniaPodgladu& l : p.linie)
            l.format.czcionka = rodziny[c];
    panel.czcionka = c >= 0 ? rodziny[c] : panel.czcionka;
    panel.punkty = 10;
    p.FontRewrite(1, panel, c, int(rozmiaryCzcionek().indexOf(10)), std::nullopt);
    return p;
}

QString komunikatSchematu(const QString& blad)
{
    return QStringLiteral("Błąd : ") + blad;
}

QString nazwaSchematu(const QString& wybrany)
{
    const QString nazwa = QFileInfo(wybrany).fileName();
    // fileName() drops any directory, and ".CFG" counts as the extension too; "abc" becomes
    // "abc.cfg".
    if (nazwa.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive))
        return nazwa;
    return nazwa + QLatin1String(".cfg");
}

} // namespace lamivet
