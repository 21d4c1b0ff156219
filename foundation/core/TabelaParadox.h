#pragma once
// Reading a Paradox table written by another program, row by row, through pxlib.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <QVariant>
#include <memory>
#include <vector>

struct px_doc;

namespace core {

// Whether a Paradox data file holds together: its header, the block size, the record count
// against the file's size, and the chain of data blocks, walked once. pxlib trusts all of
// them and, on a chain that returns to a block it has read, loops for ever.
bool plikParadoxSpojny(const QString& sciezka);

// What our own reader finds in a data file that plikParadoxSpojny accepts, without pxlib.
struct OpisPlikuParadox {
    qint64 rekordyNaglowka = 0; // the record count the header gives
    qint64 rekordyBlokow = 0;   // the records the block chain holds
    QStringList pola;           // the field names; empty when they run past the header
};
std::optional<OpisPlikuParadox> opisPlikuParadox(const QString& sciezka);

class TabelaParadox {
public:
    // Opens the file read only, unless plikParadoxSpojny refuses it; otwarta() tells whether
    // that worked.
    explicit TabelaParadox(const QString& sciezka);
    ~TabelaParadox();
    TabelaParadox(const TabelaParadox&) = delete;
    TabelaParadox& operator=(const TabelaParadox&) = delete;

    bool otwarta() const { return dok_ != nullptr; }
    // Index of the column of that name (case-insensitive), or -1.
    int kolumna(const QString& nazwa) const;
    int liczbaWierszy() const;

    // Loads the next row in the table's order (the first on the first call), read block by
    // block straight from the chain plikParadoxSpojny has checked: pxlib looks each row up from
    // the first block, which made reading a large table take quadratic time. False after the
    // last row or when a block cannot be read.
    bool nastepny();
    // A column of the loaded row as text: alpha columns decoded from Windows-1250 up to the
    // padding, numbers in decimal; empty for an empty value or another column type.
    QString tekst(int kolumna) const;

    // Column descriptions, as the file's header gives them (pxlib's pxf* type codes).
    int liczbaKolumn() const { return int(pola_.size()); }
    QString nazwaKolumny(int kolumna) const;
    int typKolumny(int kolumna) const;
    // The file's auto-increment counter: the last number it gave out.
    qint64 licznikAutoinc() const;
    // A column of the loaded row, typed: QString (alpha, Windows-1250 decoded), qint64 (short,
    // long, auto-increment), bool (logical), double (number, currency), QDate (date),
    // QDateTime (timestamp), QTime (time); the raw bytes for memo and other blob fields, which
    // pxlib is not trusted to read. A null QVariant for an empty value.
    QVariant wartosc(int kolumna) const;

private:
    struct Pole {
        QString nazwa;
        int typ;
        int dlugosc;
        int przesuniecie;
    };
    ::px_doc* dok_ = nullptr;
    std::vector<Pole> pola_;
    std::vector<char> wiersz_;
    // Sequential reading: the file, its layout and the block being read.
    std::unique_ptr<QFile> plik_;
    int naglowek_ = 0, rozmiarBloku_ = 0, rozmiarRekordu_ = 0;
    int nastepnyBlok_ = 0, wBloku_ = 0, pozycja_ = 0;
    QByteArray blok_;
};

} // namespace core
