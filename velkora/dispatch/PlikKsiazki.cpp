#include "PlikKsiazki.h"

#include "LiniaKn.h"
#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velkora::ksiazka {
namespace {

QByteArray bajtyWierszy(const QList<Wiersz>& wiersze)
{
    QString tekst;
    tekst.reserve(wiersze.size() * (kDlugoscLinii + 2));
    for (const Wiersz& w : wiersze) {
        tekst += liniaKn(w);
        tekst += QStringLiteral("\r\n");
    }
    return core::kodujCp1250(tekst);
}

} // namespace

QString folderKsiazek()
{
    return core::sciezkaDanych(QStringLiteral("Nadawcze/"));
}

bool utworzFolderKsiazek(const QString& folder)
{
    return QDir().mkdir(folder) || QFileInfo(folder).isDir();
}

QString proponowanaNazwa(const QDateTime& chwila)
{
    return chwila.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".kn");
}

QString zRozszerzeniemKn(const QString& sciezka)
{
    return QFileInfo(sciezka).suffix().isEmpty() ? sciezka + QStringLiteral(".kn") : sciezka;
}

CzytnikKsiazki::CzytnikKsiazki(const QString& sciezka, int pierwszy)
    : plik_(sciezka), numer_(pierwszy)
{
    if (!plik_.exists())
        istnieje_ = false;
    else if (!plik_.open(QIODevice::ReadOnly))
        blad_ = plik_.errorString();
}

bool CzytnikKsiazki::nastepny(Wiersz& w)
{
    if (!plik_.isOpen() || !blad_.isEmpty() || zlaLinia_ > 0 || plik_.atEnd())
        return false;
    QByteArray linia = plik_.readLine();
    if (plik_.error() != QFileDevice::NoError) {
        blad_ = plik_.errorString();
        return false;
    }
    ++linia_;
    if (linia.endsWith('\n'))
        linia.chop(1);
    if (linia.endsWith('\r'))
        linia.chop(1);
    const auto wiersz = wierszZLinii(core::dekodujCp1250(linia), numer_);
    if (!wiersz) {
        zlaLinia_ = linia_;
        return false;
    }
    w = *wiersz;
    ++numer_;
    return true;
}

OdczytKsiazki czytajKsiazke(const QString& sciezka, int pierwszy)
{
    CzytnikKsiazki czytnik(sciezka, pierwszy);
    OdczytKsiazki o;
    Wiersz w;
    while (czytnik.nastepny(w))
        o.wiersze.append(w);
    o.istnieje = czytnik.istnieje();
    o.zlaLinia = czytnik.zlaLinia();
    o.bladPliku = czytnik.bladPliku();
    return o;
}

QString komunikatOdczytu(const QString& sciezka, const OdczytKsiazki& o)
{
    const QString plik = QDir::toNativeSeparators(sciezka);
    if (!o.bladPliku.isEmpty())
        return QString::fromUtf8("Nie można odczytać pliku \"%1\".\n%2").arg(plik, o.bladPliku);
    if (o.zlaLinia > 0)
        return QString::fromUtf8("Błędna linia nr %2 w pliku \"%1\".\n"
                                 "Wczytano tylko wiersze zapisane przed nią.")
            .arg(plik)
            .arg(o.zlaLinia);
    return {};
}

void dolacz(Ksiazka& k, const QList<Wiersz>& wiersze)
{
    for (const Wiersz& w : wiersze)
        k.dodaj(w);
}

bool zapiszKsiazke(const QString& sciezka, const QList<Wiersz>& wiersze, QString* blad)
{
    QSaveFile plik(sciezka);
    const QByteArray bajty = bajtyWierszy(wiersze);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit()) {
        if (blad)
            *blad = core::bladZapisuPliku(sciezka, plik.errorString());
        return false;
    }
    return true;
}

bool dopiszWiersz(const QString& sciezka, const Wiersz& w, QString* blad)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadWrite | QIODevice::Append)) {
        if (blad)
            *blad = core::bladZapisuPliku(sciezka, plik.errorString());
        return false;
    }
    const qint64 rozmiar = plik.size();
    const QByteArray bajty = bajtyWierszy({w});
    if (plik.write(bajty) != bajty.size() || !plik.flush()) {
        const QString powod = plik.errorString();
        plik.resize(rozmiar);
        if (blad)
            *blad = core::bladZapisuPliku(sciezka, powod);
        return false;
    }
    return true;
}

} // namespace velkora::ksiazka
