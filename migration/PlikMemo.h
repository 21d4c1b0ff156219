#pragma once
// Memo texts of a Paradox table, read from its .mb file by our own code: pxlib's blob reader
// aborts the process on files it should merely refuse.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace migracja {

// The layout of a memo field's tail in the record and of the .mb blocks, shared with the
// fixture writer.
namespace memo {
inline constexpr int kWskaznik = 10;       // offset (4), length (4), modification number (2)
inline constexpr int kBlok = 4096;         // the .mb file grows in blocks of this size
inline constexpr int kBlokPojedynczy = 2;  // block type: one blob, 9-byte header
inline constexpr int kBlokWspolny = 3;     // block type: up to 64 small blobs
inline constexpr int kNaglowekPojedynczego = 9;
inline constexpr int kTablicaWspolnego = 12; // first 5-byte entry of a shared block
inline constexpr int kIndeksPojedynczego = 0xFF;
} // namespace memo

class PlikMemo {
public:
    // The file may be missing: memos that fit in their records still read.
    explicit PlikMemo(const QString& sciezka);

    // The bytes of the memo whose record field (leading text and pointer) is `pole`; an empty
    // array for an empty memo; std::nullopt when the pointer leads outside the file or to a
    // block that does not hold that memo.
    std::optional<QByteArray> tresc(const QByteArray& pole);

private:
    QByteArray czytaj(qint64 pozycja, int ile);

    QFile plik_;
    qint64 rozmiar_ = 0;
};

} // namespace migracja
