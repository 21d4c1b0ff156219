#pragma once
// Text files of the suite: Windows-1250, CR LF, written whole, read line by line (LF or CR LF).
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

QByteArray kodujCp1250(const QString& tekst, int* zastapione = nullptr);
QString dekodujCp1250(const QByteArray& bajty);

// Lines of the file; std::nullopt when it does not exist or cannot be read (blad says why).
// A last line without line end is a line; an empty line is an empty item.
std::optional<QStringList> wczytajLinie(const QString& sciezka, QString* blad = nullptr);

// Writes every line followed by CR LF, replacing the file atomically (the old file or the new
// one, never half). Characters outside the code page become '?', counted in zastapione.
bool zapiszLinie(const QString& sciezka, const QStringList& linie, QString* blad = nullptr,
                 int* zastapione = nullptr);

// "Nie można zapisać pliku ..." with the file's path and the reason: every write error of a file
// the user would look for says which file it was.
QString bladZapisuPliku(const QString& sciezka, const QString& powod);

// List files of Config/: the items of one drop-down box (empty when the file is missing).
QStringList wczytajListe(const QString& nazwaPliku);
// ZapiszZmianyDoPliku: the items to Config/ + name; reports a write error through the message
// service.
bool ZapiszZmianyDoPliku(const QString& nazwaPliku, const QStringList& elementy);
// A configuration file of Config/, creating the folder first; write errors are reported.
bool zapiszPlikKonfiguracji(const QString& nazwaPliku, const QStringList& linie);

} // namespace core
