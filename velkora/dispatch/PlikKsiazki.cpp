/*
 * Reads and writes book files as CR LF-terminated lines built by liniaKn and encoded with
 * core::kodujCp1250, turning each line the core reader accepts into a Wiersz through wierszZLinii.
 * czytajKsiazke gathers all accepted rows at once, while CzytnikKsiazki hands them out one call at
 * a time with the same numbering rule. zapiszKsiazke replaces a whole file through QSaveFile, and
 * dopiszWiersz appends one row and cuts the file back if that write fails.
 */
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

// Reserves the line length plus two characters for CR LF per row, joins every row, then encodes
// the whole text in one call.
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
    // mkdir fails when the folder already exists, so isDir turns an existing folder into success;
    // a plain file of that name still fails.
    return QDir().mkdir(folder) || QFileInfo(folder).isDir();
}

QString proponowanaNazwa(const QDateTime& chwila)
{
    return chwila.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".kn");
}

QString zRozszerzeniemKn(const QString& sciezka)
{
    // Only an empty suffix gets ".kn": "lista" becomes "lista.kn", while "lista.txt" stays as
    // typed.
    return QFileInfo(sciezka).suffix().isEmpty() ? sciezka + QStringLiteral(".kn") : sciezka;
}

bool CzytnikKsiazki::nastepny(Wiersz& w)
{
    const auto linia = plik_.nastepna();
    if (!linia)
        return false;
    // numer_ is incremented after each row, so the first row read gets the number passed to the
    // constructor.
    w = wierszZLinii(*linia, numer_++);
    return true;
}

OdczytKsiazki czytajKsiazke(const QString& sciezka, int pierwszy, qint64 najwiekszy)
{
    OdczytKsiazki o;
    const core::kn::Odczyt odczyt = core::kn::czytajPlik(
        sciezka,
        [&](const core::kn::LiniaKsiazki& l, int) {
            // Numbers rows from the count already appended, not from the callback's int: with
            // pierwszy 1, the third accepted row gets 3.
            o.wiersze.append(wierszZLinii(l, pierwszy + int(o.wiersze.size())));
            return true;
        },
        najwiekszy);
    o.istnieje = odczyt.istnieje;
    o.zlaLinia = odczyt.zlaLinia;
    // A missing file's error text is dropped, so such a reading is reported through istnieje
    // alone.
    o.bladPliku = odczyt.istnieje ? odczyt.bladPliku : QString();
    return o;
}

QString komunikatOdczytu(const QString& sciezka, const OdczytKsiazki& o)
{
    // Built as if the file existed, so the core message is formed from the bad line and the file
    // error only.
    const QString tekst = core::kn::komunikat(
        sciezka, {.istnieje = true, .zlaLinia = o.zlaLinia, .bladPliku = o.bladPliku});
    // The extra sentence is added only when a bad line stopped the reading without a file error,
    // since the rows before it were loaded.
    if (o.bladPliku.isEmpty() && o.zlaLinia > 0)
        return tekst + QString::fromUtf8("\nWczytano tylko wiersze zapisane przed nią.");
    return tekst;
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
    // If open or write fails, commit is never reached and the QSaveFile discards its temporary, so
    // the target keeps its previous content.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit()) {
        if (blad)
            *blad = core::bladZapisuPliku(sciezka);
        return false;
    }
    return true;
}

bool dopiszWiersz(const QString& sciezka, const Wiersz& w, QString* blad)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadWrite | QIODevice::Append)) {
        if (blad)
            *blad = core::bladZapisuPliku(sciezka);
        return false;
    }
    // The size before appending is kept so that a short write or failed flush can be undone with
    // resize.
    const qint64 rozmiar = plik.size();
    const QByteArray bajty = bajtyWierszy({w});
    if (plik.write(bajty) != bajty.size() || !plik.flush()) {
        plik.resize(rozmiar);
        if (blad)
            *blad = core::bladZapisuPliku(sciezka);
        return false;
    }
    return true;
}

} // namespace velkora::ksiazka
