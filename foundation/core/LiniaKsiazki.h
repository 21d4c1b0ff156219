#pragma once
// The dispatch book's file format (.kn), shared by Velkora and Lamivet: one 256-character line
// of fixed fields per row, Windows-1250, CR LF. A line that does not hold a row is never taken
// for one: every reader stops at it, naming it.
#include <QFile>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace core::kn {

inline constexpr int kDlugoscLinii = 256;
// Dispatch numbers are kept as their digits: the post's run to 20 and more.
inline constexpr int kCyfryNumeru = 25;
// A line longer than this is not one that any of the programs wrote (a binary file, a file
// without line ends); it is refused before it takes memory.
inline constexpr int kNajdluzszaLinia = 4 * kDlugoscLinii;

// The eight text fields in file order.
enum Pole : int { Adresat, Miasto, Wartosc, Pobranie, Uwagi, NrNadawczy, Oplata, Masa, kPol };

struct LiniaKsiazki {
    std::array<QString, kPol> pola; // trimmed; NrNadawczy whole again when it was split
    qint64 id = 0;                  // the addressee
};

// Fields cut and padded to their widths, then the ID (0 when `id` holds no integer) with at least
// eight digits; no line end. A number of 9..25 digits keeps its last eight in its field and puts
// "#" and the digits before them at the end of the notes field, which gives up that room.
QString zapiszLinie(const std::array<QString, kPol>& pola, const QString& id);

// The fields of a line. Fields 6..8 and the ID are counted from the end of the line. Nothing for
// a line shorter than a written one or longer than kNajdluzszaLinia, one with control
// characters, or one whose last eight characters are not an ID (digits, leading blanks allowed).
std::optional<LiniaKsiazki> czytajLinie(const QString& linia);

// How a book file was read.
struct Odczyt {
    bool istnieje = true;
    int zlaLinia = 0;  // 1-based number of the line that stopped the reading; 0 = none
    QString bladPliku; // the file could not be opened or read (in Polish)
    bool kompletny() const { return istnieje && zlaLinia == 0 && bladPliku.isEmpty(); }
};

// A book file read one line at a time, for passes over a book too long to hold: nastepna()
// gives the rows up to the first damaged line or the end, then stan() tells which. Only a
// regular file is opened; with `najwiekszy` (bytes, negative: none) a larger one is refused.
class CzytnikPliku {
public:
    explicit CzytnikPliku(const QString& sciezka, qint64 najwiekszy = -1);
    std::optional<LiniaKsiazki> nastepna();
    const Odczyt& stan() const { return stan_; }
    int nrLinii() const { return nrLinii_; }

private:
    QFile plik_;
    Odczyt stan_;
    int nrLinii_ = 0;
};

// Reads the file line by line, handing each row to `wiersz` (with its 1-based line number) as
// soon as it is read; a false from `wiersz` ends the reading early. Stops at the first damaged
// line. Only a regular file is opened: a device or FIFO there neither blocks nor fills memory;
// with `najwiekszy` (bytes, negative: none) a larger file is refused before it is read.
Odczyt czytajPlik(const QString& sciezka,
                  const std::function<bool(const LiniaKsiazki&, int nrLinii)>& wiersz,
                  qint64 najwiekszy = -1);

// A book the windows load whole into the grid: 64 MiB is a quarter of a million rows, far past
// any office's book, and still a grid the window can hold.
inline constexpr qint64 kNajwiekszaKsiazkaOkna = 64 * 1024 * 1024;

// "Błędna linia nr N w pliku ..." or the file's error; empty for a complete reading.
QString komunikat(const QString& sciezka, const Odczyt& o);

} // namespace core::kn
