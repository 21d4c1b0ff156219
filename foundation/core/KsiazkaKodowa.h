#pragma once
// Look-ups in the postal-code book: the Paradox tables code.db and codeslow.db written by the
// separate code-book program, read only.
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// The code book's folder: data directory + "Zuzo".
QString katalogKsiazkiKodowej();

// Full path of the first of code.db, codeslow.db missing from the folder, or empty.
QString brakujacyPlikKsiazki(const QString& katalog);

// The code as looked up: without '-', and only when the rest is exactly five characters.
std::optional<QString> kodDoWyszukania(const QString& kod);

// The look-ups below read the tables only for a code of five characters with both files
// present; a file that cannot be read is reported by name through the message service.

// The town of the code, or empty (files missing or damaged, code not of five characters, no
// row).
QString MiastoDlaKodu(const QString& katalog, const QString& kod);

// The code's address ranges in ascending (Polish) order; empty in the cases above.
QStringList UliceDlaKodu(const QString& katalog, const QString& kod);

// Both of the above from one reading of the tables, for the editor that shows both at once.
struct AdresyKodu {
    QString miasto;
    QStringList ulice;
};
AdresyKodu AdresyDlaKodu(const QString& katalog, const QString& kod);

} // namespace core
