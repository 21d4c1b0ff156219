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

OdczytKsiazki czytajKsiazke(const QString& sciezka, int pierwszy)
{
    OdczytKsiazki o;
    QFile plik(sciezka);
    if (!plik.exists()) {
        o.istnieje = false;
        return o;
    }
    if (!plik.open(QIODevice::ReadOnly)) {
        o.bladPliku = plik.errorString();
        return o;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        o.bladPliku = plik.errorString();
        return o;
    }
    // One decoding for the whole file: single-byte, so line ends stay where they were.
    const QString tekst = core::dekodujCp1250(bajty);
    qsizetype poczatek = 0;
    for (int nr = 1; poczatek < tekst.size(); ++nr) {
        qsizetype koniec = tekst.indexOf('\n', poczatek);
        if (koniec < 0)
            koniec = tekst.size();
        qsizetype dl = koniec - poczatek;
        if (dl > 0 && tekst[koniec - 1] == '\r')
            --dl;
        const auto w = wierszZLinii(tekst.mid(poczatek, dl), pierwszy + int(o.wiersze.size()));
        if (!w) {
            o.zlaLinia = nr;
            return o;
        }
        o.wiersze.append(*w);
        poczatek = koniec + 1;
    }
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
