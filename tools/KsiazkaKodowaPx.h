#pragma once
// Writing a postal-code book in the Paradox format of the code-book program: the demo data
// directory and the tests' fixtures.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace demo {

// One address range of a postal code in its town.
struct WpisKodu {
    QString kod; // five digits, with or without the hyphen
    QString miasto;
    QString adres;
};

enum class TypPola { Alpha, Long, Short, AutoInc, Logical, Date, Number, Timestamp, Memo };

// A column of a written table: alpha of `dlugosc` bytes, or a long integer when dlugosc is 0,
// unless `typ` says otherwise. A memo column's dlugosc is its leading part in the record plus
// the 10-byte pointer into the .mb file.
struct PoleParadox {
    QByteArray nazwa;
    int dlugosc = 0;
    std::optional<TypPola> typ = std::nullopt;
};

// Parts of a real file that pxlib does not write itself.
struct OpcjeTabeliParadox {
    std::optional<qint64> licznik; // the header's auto-increment counter
};

// Writes a Paradox table with typed values (QString, integers, bool, QDate, QDateTime, double;
// a null QVariant is an empty field). Memo texts go into the .mb file beside it, written by us
// in Windows-1250 as the format lays it out (pxlib's blob writer is not used).
bool zapiszTabeleParadox(const QString& sciezka, const QList<PoleParadox>& pola,
                         const QList<QVariantList>& wiersze, const OpcjeTabeliParadox& opcje,
                         QString* blad = nullptr);

// Damage for the tests: the file cut to `bajty` bytes; the first data block made to point at
// itself as the next one.
bool obetnijPlik(const QString& sciezka, qint64 bajty);
bool zapetlLancuchBlokow(const QString& sciezka);

// Writes a Paradox table (code page 1250), replacing the file; each row holds one text per
// column (integers as decimal text). False with the reason in blad.
bool zapiszTabeleParadox(const QString& sciezka, const QList<PoleParadox>& pola,
                         const QList<QStringList>& wiersze, QString* blad = nullptr);

// Writes code.db and codeslow.db into the folder (created when missing); towns are numbered
// in order of first appearance.
bool zapiszKsiazkeKodowa(const QString& katalog, const QList<WpisKodu>& wpisy,
                         QString* blad = nullptr);

// Reads "kod;miejscowość;adres" lines (UTF-8; empty lines and lines starting with '#'
// skipped).
QList<WpisKodu> wczytajCsvKodow(const QString& sciezka, QString* blad = nullptr);

} // namespace demo
