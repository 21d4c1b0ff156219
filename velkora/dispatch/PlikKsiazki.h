#pragma once
// Book files (.kn) in Nadawcze/ of the data directory: Windows-1250, one 256-character line per
// row, CR LF. Whole files are replaced atomically; one row may be appended.
#include "Ksiazka.h"
#include "core/LiniaKsiazki.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace velkora::ksiazka {

// The data directory's Nadawcze/ (with the trailing slash).
QString folderKsiazek();
// Creates the folder (one level) when missing.
bool utworzFolderKsiazek(const QString& folder);

// The name "Zapisz książkę" proposes: "YYYYMMDD_HHNNSS.kn".
QString proponowanaNazwa(const QDateTime& chwila);
// A name typed without an extension gets ".kn".
QString zRozszerzeniemKn(const QString& sciezka);

// What a file gave: its rows up to the first unreadable line.
struct OdczytKsiazki {
    QList<Wiersz> wiersze;
    bool istnieje = true;
    int zlaLinia = 0;  // 1-based number of the line that stopped the reading; 0 = none
    QString bladPliku; // the file could not be opened or read
    bool kompletny() const { return istnieje && zlaLinia == 0 && bladPliku.isEmpty(); }
};
// Rows are numbered from `pierwszy`. A file larger than `najwiekszy` bytes (negative: no limit)
// is refused unread; the windows pass core::kn::kNajwiekszaKsiazkaOkna.
OdczytKsiazki czytajKsiazke(const QString& sciezka, int pierwszy = 1, qint64 najwiekszy = -1);

// A book file read one row at a time, for a book too long to hold: nastepny() gives the rows up
// to the first unreadable line, then tells why it stopped as OdczytKsiazki does.
class CzytnikKsiazki {
public:
    explicit CzytnikKsiazki(const QString& sciezka, int pierwszy = 1)
        : plik_(sciezka), numer_(pierwszy)
    {
    }
    bool nastepny(Wiersz& w);
    bool istnieje() const { return plik_.stan().istnieje; }
    int zlaLinia() const { return plik_.stan().zlaLinia; }
    QString bladPliku() const { return istnieje() ? plik_.stan().bladPliku : QString(); }

private:
    core::kn::CzytnikPliku plik_;
    int numer_;
};
// The message for an incomplete reading: the file, and the line that stopped it.
QString komunikatOdczytu(const QString& sciezka, const OdczytKsiazki& o);

// Appends the rows read to the book (numbered after its last row).
void dolacz(Ksiazka& k, const QList<Wiersz>& wiersze);

// The whole book through a temporary file renamed over the target; on failure the previous
// file stays and blad says why (the full message for the user).
bool zapiszKsiazke(const QString& sciezka, const QList<Wiersz>& wiersze, QString* blad = nullptr);
// One more line at the end of the file; on failure the file is cut back to what it was.
bool dopiszWiersz(const QString& sciezka, const Wiersz& w, QString* blad = nullptr);

} // namespace velkora::ksiazka
