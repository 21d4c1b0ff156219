#pragma once
// Reading one old-format table in a child process: the child writes the rows to a file in this
// format, the parent reads them back one by one. An abort inside pxlib ends only the child.
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace migracja {

// What the file of a read table begins with.
struct OpisTabeli {
    QStringList kolumny;
    QList<qint32> typy; // pxlib's pxf* codes
    qint64 licznik = 0; // the table's auto-increment counter
    qint32 liczbaWierszy = 0;
};

// Child side: reads table `db` (memo texts from `mb`) into file `wynik`. On failure the reason
// in Polish, naming the record and field where one is at fault.
std::optional<QString> zapiszOdczyt(const QString& db, const QString& mb, const QString& wynik);

// Parent side: the rows of a file written by zapiszOdczyt, one at a time, read while the child
// may still be writing it, so that a table is written as it is read.
class OdczytTabeli {
public:
    // `czekaj` runs when the rows written so far are used up: it waits a little and returns
    // true while the writer is still at work, false once it has ended (what the file holds then
    // is all there is). Without it the file is taken as complete.
    explicit OdczytTabeli(const QString& plik, std::function<bool()> czekaj = {});
    // False when the file does not begin as a read table.
    bool otwarty();
    const OpisTabeli& opis() const { return opis_; }
    // The next row (values in column order, memo texts decoded), or false at the end or on a
    // damaged or incomplete file (then blad() is true).
    bool nastepny(QVariantList& wiersz);
    bool blad() const { return blad_; }

private:
    // Runs `czytaj` on the stream, again after waiting while the data is not all there yet.
    bool wTransakcji(const std::function<void()>& czytaj);

    QFile plik_;
    QDataStream strumien_;
    std::function<bool()> czekaj_;
    OpisTabeli opis_;
    bool probowano_ = false, otwarty_ = false, blad_ = false;
};

struct WynikOdczytu {
    bool ok = false;
    QString blad;
};

// The child reader on one table, started at once so that it reads while the parent writes an
// earlier table; zakoncz() waits for it: the file of rows or the reason it failed, which names
// the table's files. A reader not waited for is killed with this object.
class CzytnikWProcesie {
public:
    CzytnikWProcesie(const QString& czytnik, const QString& db, const QString& mb,
                     const QString& wynik);
    ~CzytnikWProcesie();
    // `czekanie` runs every fiftieth of a second while the child still reads (the progress
    // window keeps moving).
    WynikOdczytu zakoncz(const std::function<void()>& czekanie = {});
    // One step of that wait, also for OdczytTabeli: waits up to a fiftieth of a second for the
    // child, runs `czekanie`, and tells whether the child was still reading.
    bool czekaj(const std::function<void()>& czekanie = {});
    bool dziala() const;

private:
    std::unique_ptr<QProcess> proces_;
    QString czytnik_, db_, mb_;
};

// The reader executable: next to the running program, or where the build put it.
QString sciezkaCzytnika();

} // namespace migracja
