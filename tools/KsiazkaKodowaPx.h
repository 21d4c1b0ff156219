#pragma once
// Writing a postal-code book in the Paradox format of the code-book program: the demo data
// directory and the tests' fixtures.
#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

// One address range of a postal code in its town.
struct WpisKodu {
    QString kod; // five digits, with or without the hyphen
    QString miasto;
    QString adres;
};

// A column of a written table: alpha of `dlugosc` bytes, or a long integer when dlugosc is 0.
struct PoleParadox {
    QByteArray nazwa;
    int dlugosc = 0;
};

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
