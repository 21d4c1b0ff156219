#pragma once
// Comma-separated files as spreadsheets read and write them (RFC 4180): quoted fields may hold
// separators, quotes and line breaks. Read and written a record at a time, so a file of any
// length takes the memory of one record.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

class QIODevice;

namespace core::csv {

enum class Kodowanie { Utf8, Windows1250 };

// The encoding of a file that begins with `poczatek`: UTF-8 when it has the byte-order mark or
// its bytes are valid UTF-8, otherwise Windows-1250 (which takes any byte).
Kodowanie wykryjKodowanie(const QByteArray& poczatek);
// Whether bytes look like no text at all (a NUL, or many other control characters).
bool binarny(const QByteArray& poczatek);
// The separator of the first record of `tekst`: the one of ';', tab and ',' found most often
// outside quotes (';' on a tie, and when there is none: a file of one column).
QChar wykryjSeparator(const QString& tekst);

// Reads records from a device open for reading. Encoding and separator are detected from the
// file's first bytes unless given.
class Czytnik {
public:
    Czytnik(QIODevice& plik, std::optional<Kodowanie> kodowanie = std::nullopt,
            std::optional<QChar> separator = std::nullopt);

    // The next record; std::nullopt at the end of the file or after an error (blad()).
    std::optional<QStringList> nastepny();
    // The line of the file where the record last read began (from 1).
    int linia() const { return liniaRekordu_; }
    QString blad() const { return blad_; }
    Kodowanie kodowanie() const { return kodowanie_; }
    QChar separator() const { return separator_; }
    // The bytes read so far: for a progress bar.
    qint64 przeczytane() const { return przeczytane_; }

private:
    bool doczytaj();

    QIODevice& plik_;
    Kodowanie kodowanie_;
    QChar separator_;
    QStringDecoder dekoder_;
    QString bufor_;
    qsizetype pozycja_ = 0;
    bool koniecPliku_ = false;
    int biezacaLinia_ = 1;
    int liniaRekordu_ = 0;
    qint64 przeczytane_ = 0;
    QString blad_;
};

// Writes records as spreadsheets open them without asking: UTF-8 with the byte-order mark, ';'
// between fields, CR LF after each record, quotes where a field needs them.
class Pisarz {
public:
    explicit Pisarz(QIODevice& plik);
    void wiersz(const QStringList& pola);
    // The same field by field, for rows read as UTF-8 straight from the engine: `tekst` makes
    // the field a text cell (komorkaTekstowa); koniecWiersza() ends the record.
    void poleUtf8(std::string_view pole, bool tekst = true);
    void koniecWiersza();
    // Writes what is buffered: whether every byte so far was taken by the device.
    bool udany();

private:
    void wypisz();

    QIODevice& plik_;
    QByteArray bufor_;
    bool udany_ = true;
    bool poczatekWiersza_ = true;
};

// Writes a CSV file under a temporary name in its folder, renamed over `sciezka` only when
// `pisz` returned true and every byte was written: a failed or killed run leaves the file that
// stood there before. Empty when done, otherwise the reason in Polish naming the file (empty
// reason too when `pisz` gave up after saying why itself: then `przerwany` is set).
QString zapiszPlik(const QString& sciezka, const std::function<bool(Pisarz&)>& pisz,
                   bool* przerwany = nullptr);

// An amount as komorkaKwoty gives it, for UTF-8 text straight from the engine.
std::string komorkaKwotyUtf8(std::string_view kwota);

// A number as typed (a weight, a value) with the decimal comma, or a text cell when it is none.
QString komorkaLiczby(const QString& liczba);

// A text cell that no spreadsheet takes for a formula: one beginning (after any apostrophes)
// with '=', '+', '-', '@', a tab or a carriage return gets an apostrophe before it.
// tekstZKomorki undoes exactly that, so text survives a file written and read back.
QString komorkaTekstowa(const QString& tekst);
QString tekstZKomorki(const QString& komorka);

// An amount as a plain number with the decimal comma: "=123,45" and "123.45" give "123,45";
// text that holds no amount is returned as a text cell.
QString komorkaKwoty(const QString& kwota);

} // namespace core::csv
