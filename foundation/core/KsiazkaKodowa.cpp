#include "KsiazkaKodowa.h"

#include "KatalogDanych.h"
#include "Komunikaty.h"
#include "TabelaParadox.h"
#include "Tekst.h"

#include <QFile>
#include <QHash>

namespace core {
namespace {

const QString kPlikKodow = QStringLiteral("code.db");
const QString kPlikMiejscowosci = QStringLiteral("codeslow.db");

QString sciezka(const QString& katalog, const QString& plik)
{
    return katalog.endsWith('/') ? katalog + plik : katalog + '/' + plik;
}

// One row of code.db joined with its town: the inner join of the book's two tables.
struct Adres {
    QString adres;
    QString miasto;
};

// Rows of the code whose town number is in codeslow.db, in table order; a town number that
// appears twice in the dictionary gives the row twice, as the join does.
QList<Adres> adresyKodu(const QString& katalog, const QString& kod)
{
    QList<Adres> wynik;
    if (!brakujacyPlikKsiazki(katalog).isEmpty())
        return wynik;
    const std::optional<QString> szukany = kodDoWyszukania(kod);
    if (!szukany)
        return wynik;

    const QString plikKodow = sciezka(katalog, kPlikKodow);
    const QString plikMiejscowosci = sciezka(katalog, kPlikMiejscowosci);
    TabelaParadox kody(plikKodow);
    TabelaParadox slownik(plikMiejscowosci);
    // Both files exist, so one that cannot be read is damaged; typing goes on without the help.
    if (!kody.otwarta() || !slownik.otwarta()) {
        komunikaty().informacja(
            QString::fromUtf8("Błąd wyszukiwania wg kodu pocztowego: uszkodzony plik ") +
            (kody.otwarta() ? plikMiejscowosci : plikKodow));
        return wynik;
    }

    const int slId = slownik.kolumna("SL_ID");
    const int slNazwa = slownik.kolumna("SL_NAZWA");
    QMultiHash<QString, QString> miasta;
    while (slownik.nastepny())
        miasta.insert(slownik.tekst(slId).trimmed(), slownik.tekst(slNazwa));

    const int mKod = kody.kolumna("M_KOD");
    const int mAdres = kody.kolumna("M_ADRES");
    const int mMiasto = kody.kolumna("M_ID_SL_6");
    if (mKod < 0 || slId < 0)
        return wynik;
    while (kody.nastepny()) {
        if (kody.tekst(mKod).trimmed() != *szukany)
            continue;
        const QStringList nazwy = miasta.values(kody.tekst(mMiasto).trimmed());
        // QMultiHash gives the latest insert first; keep the dictionary's order.
        for (auto it = nazwy.crbegin(); it != nazwy.crend(); ++it)
            wynik.append({kody.tekst(mAdres), *it});
    }
    return wynik;
}

} // namespace

QString katalogKsiazkiKodowej()
{
    return sciezkaDanych("Zuzo");
}

QString brakujacyPlikKsiazki(const QString& katalog)
{
    for (const QString& plik : {kPlikKodow, kPlikMiejscowosci}) {
        const QString s = sciezka(katalog, plik);
        if (!QFile::exists(s))
            return s;
    }
    return {};
}

std::optional<QString> kodDoWyszukania(const QString& kod)
{
    const QString bezKreski = UsunZnaki(kod, "-");
    if (bezKreski.size() != 5)
        return std::nullopt;
    return bezKreski;
}

QString MiastoDlaKodu(const QString& katalog, const QString& kod)
{
    return AdresyDlaKodu(katalog, kod).miasto;
}

QStringList UliceDlaKodu(const QString& katalog, const QString& kod)
{
    return AdresyDlaKodu(katalog, kod).ulice;
}

AdresyKodu AdresyDlaKodu(const QString& katalog, const QString& kod)
{
    const QList<Adres> adresy = adresyKodu(katalog, kod);
    AdresyKodu wynik;
    if (!adresy.isEmpty())
        wynik.miasto = adresy.first().miasto;
    for (const Adres& a : adresy)
        wynik.ulice << a.adres;
    sortujPolsku(wynik.ulice, Qt::CaseSensitive);
    return wynik;
}

} // namespace core
