#pragma once
// Text files of the suite: Windows-1250, CR LF, written whole, read line by line (LF or CR LF).
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

QByteArray kodujCp1250(const QString& tekst, int* zastapione = nullptr);
QString dekodujCp1250(const QByteArray& bajty);

// Why a file cannot be read, found before it is opened: it is missing, it is no regular file
// (a folder, a device or a FIFO, which would block or never end), or it is larger than
// `najwiekszy` bytes (negative: no limit). Nothing when it may be opened.
struct BladOdczytu {
    bool istnieje = true;
    QString tekst; // in Polish, without the file's name
};
std::optional<BladOdczytu> bladPlikuDoOdczytu(const QString& sciezka, qint64 najwiekszy = -1);
// The reason in Polish why reading or writing the file failed (a missing folder, no permission, a
// full disk), for the user instead of the system's English text.
QString powodBleduOdczytu(const QString& sciezka);
QString powodBleduZapisu(const QString& sciezka);

// A text file the windows read whole (lists, settings, schemes) is never larger than this.
inline constexpr qint64 kNajwiekszyPlikTekstowy = 1024 * 1024;

// Lines of the file; std::nullopt when it does not exist or cannot be read (blad says why, in
// Polish). Only a regular file of at most `najwiekszy` bytes is read. A last line without line
// end is a line; an empty line is an empty item.
std::optional<QStringList> wczytajLinie(const QString& sciezka, QString* blad = nullptr,
                                        qint64 najwiekszy = kNajwiekszyPlikTekstowy);

// Writes every line followed by CR LF, replacing the file atomically (the old file or the new
// one, never half). Characters outside the code page become '?', counted in zastapione.
bool zapiszLinie(const QString& sciezka, const QStringList& linie, QString* blad = nullptr,
                 int* zastapione = nullptr);

// "Nie można zapisać pliku ..." with the file's path and the reason in Polish: every write error
// of a file the user would look for says which file it was and why.
QString bladZapisuPliku(const QString& sciezka);

// List files of Config/: the items of one drop-down box (empty when the file is missing).
QStringList wczytajListe(const QString& nazwaPliku);
// ZapiszZmianyDoPliku: the items to Config/ + name; reports a write error through the message
// service.
bool ZapiszZmianyDoPliku(const QString& nazwaPliku, const QStringList& elementy);
// A configuration file of Config/, creating the folder first; write errors are reported.
bool zapiszPlikKonfiguracji(const QString& nazwaPliku, const QStringList& linie);

} // namespace core
