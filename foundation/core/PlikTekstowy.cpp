/*
 * Reads and writes the suite's text files in Windows-1250 and explains failures in Polish.
 * wczytajLinie asks bladPlikuDoOdczytu before opening and reads at most the size limit. It then
 * splits the bytes on LF, drops a CR that stands just before the LF, and decodes each line through
 * dekodujCp1250. zapiszLinie encodes each line through kodujCp1250, ends it with CR LF and
 * replaces the file through QSaveFile, turning any failure into powodBleduZapisu's reason. The
 * Config/ helpers build their path with sciezkaDanych and show errors through komunikaty().
 */
#include "PlikTekstowy.h"

#include "KatalogDanych.h"
#include "Komunikaty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace core {

QByteArray kodujCp1250(const QString& tekst, int* zastapione)
{
    QStringEncoder koder("windows-1250");
    // The whole text is encoded in one pass first. When no character is unmappable, that result
    // stands and the count stays 0.
    QByteArray wynik = koder.encode(tekst);
    int ile = 0;
    if (koder.hasError()) {
        // The codec marks unmappable characters with SUB; a visible '?' leaves a trace instead.
        wynik.clear();
        // The slow path encodes one character at a time. A surrogate pair is one unit, so a
        // character outside the BMP becomes a single '?', not two.
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            // A high surrogate at the very end of the text has no partner, so it is encoded alone
            // with length 1.
            const qsizetype dl = tekst[i].isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
            // A fresh encoder for each piece makes hasError describe only that piece, not an
            // earlier one.
            QStringEncoder jeden("windows-1250");
            QByteArray b = jeden.encode(QStringView(tekst).mid(i, dl));
            if (jeden.hasError()) {
                b = "?";
                ++ile;
            }
            wynik += b;
            // Together with the loop's ++i, this skips the low surrogate after a pair: dl 2 moves
            // i forward by 2.
            i += dl - 1;
        }
    }
    if (zastapione)
        *zastapione = ile;
    return wynik;
}

QString dekodujCp1250(const QByteArray& bajty)
{
    // A single-byte code page: each byte's character, taken once from the codec, serves every
    // later text. Opening the codec for each text cost more than the rest of a migration's
    // reading.
    static const std::array<char16_t, 256> tablica = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            QStringDecoder dekoder("windows-1250");
            const QString z = dekoder.decode(QByteArray(1, char(b)));
            // A byte the codec cannot map to exactly one UTF-16 unit gets U+FFFD in the table.
            t[size_t(b)] = z.size() == 1 ? z[0].unicode() : char16_t(QChar::ReplacementCharacter);
        }
        return t;
    }();
    // Each byte gives exactly one UTF-16 unit, so the string is sized to the byte count and filled
    // in place.
    QString wynik(bajty.size(), Qt::Uninitialized);
    char16_t* cel = reinterpret_cast<char16_t*>(wynik.data());
    for (qsizetype i = 0; i < bajty.size(); ++i)
        cel[i] = tablica[quint8(bajty[i])];
    return wynik;
}

std::optional<BladOdczytu> bladPlikuDoOdczytu(const QString& sciezka, qint64 najwiekszy)
{
    const QFileInfo info(sciezka);
    // A missing file gets istnieje false. wczytajLinie then leaves blad empty, and wczytajListe
    // shows no message for a missing list.
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return BladOdczytu{false, QString::fromUtf8("Folder \"%1\" nie istnieje.")
                                          .arg(QDir::toNativeSeparators(info.absolutePath()))};
        return BladOdczytu{false, QString::fromUtf8("Plik nie istnieje.")};
    }
    if (info.isDir())
        return BladOdczytu{true, QString::fromUtf8("To jest folder, nie plik.")};
    if (!info.isFile())
        return BladOdczytu{
            true, QString::fromUtf8("To nie jest zwykły plik (urządzenie lub kolejka FIFO).")};
    // A negative najwiekszy means no limit; 0 lets only empty files through.
    if (najwiekszy >= 0 && info.size() > najwiekszy)
        return BladOdczytu{true, QString::fromUtf8("Plik jest za duży (%1 bajtów, najwyżej %2).")
                                     .arg(info.size())
                                     .arg(najwiekszy)};
    return std::nullopt;
}

QString powodBleduOdczytu(const QString& sciezka)
{
    if (const auto b = bladPlikuDoOdczytu(sciezka))
        return b->tekst;
    // The checks run in order: the pre-open reasons, then permission, then a generic read failure.
    if (!QFileInfo(sciezka).isReadable())
        return QString::fromUtf8("Brak uprawnień do odczytu pliku.");
    return QString::fromUtf8("Błąd odczytu pliku (uszkodzony nośnik lub plik zmieniony w czasie "
                             "odczytu).");
}

QString powodBleduZapisu(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    const QFileInfo folder(info.absolutePath());
    // The checks run in order: missing folder, a folder path that is no directory, a folder
    // standing at the target, permissions, a read-only volume, less than 1 MiB free, and finally a
    // generic error.
    if (!folder.exists())
        return QString::fromUtf8("Folder \"%1\" nie istnieje.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QString::fromUtf8("\"%1\" nie jest folderem.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (info.isDir())
        return QString::fromUtf8("W tym miejscu jest folder.");
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QString::fromUtf8("Brak uprawnień do zapisu.");
    // A write that failed on a volume with hardly any room left failed for want of it.
    const QStorageInfo dysk(folder.absoluteFilePath());
    if (dysk.isValid() && dysk.isReadOnly())
        return QString::fromUtf8("Dysk jest tylko do odczytu.");
    if (dysk.isValid() && dysk.bytesAvailable() < 1024 * 1024)
        return QString::fromUtf8("Brak miejsca na dysku.");
    return QString::fromUtf8("Błąd zapisu na dysku.");
}

std::optional<QStringList> wczytajLinie(const QString& sciezka, QString* blad, qint64 najwiekszy)
{
    if (const auto b = bladPlikuDoOdczytu(sciezka, najwiekszy)) {
        if (blad && b->istnieje)
            *blad = b->tekst;
        return std::nullopt;
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = powodBleduOdczytu(sciezka);
        return std::nullopt;
    }
    // At most najwiekszy bytes are read, even if the file grew after the check. With no limit, the
    // size at opening is read.
    const QByteArray dane = plik.read(najwiekszy >= 0 ? najwiekszy : plik.size());
    if (plik.error() != QFileDevice::NoError) {
        if (blad)
            *blad = powodBleduOdczytu(sciezka);
        return std::nullopt;
    }
    QStringList linie;
    qsizetype poczatek = 0;
    // Example: "a\r\nb\n" gives "a", "b", and a final LF adds no empty item. "a\n\nb" gives "a",
    // "", "b". A CR on a last line without LF is kept, because ostatnia skips its removal.
    while (poczatek < dane.size()) {
        qsizetype koniec = dane.indexOf('\n', poczatek);
        const bool ostatnia = koniec < 0;
        if (ostatnia)
            koniec = dane.size();
        qsizetype dl = koniec - poczatek;
        if (!ostatnia && dl > 0 && dane[koniec - 1] == '\r')
            --dl;
        linie << dekodujCp1250(dane.mid(poczatek, dl));
        poczatek = koniec + 1;
    }
    return linie;
}

bool zapiszLinie(const QString& sciezka, const QStringList& linie, QString* blad, int* zastapione)
{
    QByteArray dane;
    int ile = 0;
    for (const QString& l : linie) {
        int z = 0;
        dane += kodujCp1250(l, &z);
        // Every line, the last included, ends with CR LF; an empty list writes an empty file.
        dane += "\r\n";
        ile += z;
    }
    if (zastapione)
        *zastapione = ile;
    QSaveFile plik(sciezka);
    // QSaveFile writes to a temporary file, and commit replaces the target. A short write or a
    // failed commit leaves the old file and gives the reason.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size() || !plik.commit()) {
        if (blad)
            *blad = powodBleduZapisu(sciezka);
        return false;
    }
    return true;
}

QStringList wczytajListe(const QString& nazwaPliku)
{
    QString blad;
    // The default size limit kNajwiekszyPlikTekstowy applies here.
    auto linie = wczytajLinie(sciezkaDanych("Config/" + nazwaPliku), &blad);
    if (!linie) {
        // An empty reason means the file is missing, which gives an empty list silently.
        if (!blad.isEmpty())
            komunikaty().blad(blad);
        return {};
    }
    return *linie;
}

QString bladZapisuPliku(const QString& sciezka)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\".\n%2")
        .arg(QDir::toNativeSeparators(sciezka), powodBleduZapisu(sciezka));
}

bool ZapiszZmianyDoPliku(const QString& nazwaPliku, const QStringList& elementy)
{
    const QString sciezka = sciezkaDanych("Config/" + nazwaPliku);
    QString blad;
    if (!zapiszLinie(sciezka, elementy, &blad)) {
        // The message is built anew by bladZapisuPliku, so it names the full path as well as the
        // reason.
        komunikaty().blad(bladZapisuPliku(sciezka));
        return false;
    }
    return true;
}

bool zapiszPlikKonfiguracji(const QString& nazwaPliku, const QStringList& linie)
{
    // If the folder cannot be made, the write that follows fails and is reported there.
    QDir().mkpath(sciezkaDanych(QStringLiteral("Config")));
    return ZapiszZmianyDoPliku(nazwaPliku, linie);
}

} // namespace core
