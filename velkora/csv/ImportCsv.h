#pragma once
// Addressees from a CSV file into a group: the columns matched to the record's fields, each row
// checked as the record editor checks a record, all rows written in one transaction or none.
// The window and the window-less mode both run it.
#include "core/Csv.h"
#include "core/RekordAdresowy.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace velkora::csv {

// For each column of the file, the record's text column it fills
// (RekordAdresowy::kolumnyTekstowe()), or -1 for a column left out.
using Mapowanie = QList<int>;

// The text column a header cell names: the address tables' own names (Firma, Kod_pocztowy, ...)
// and the record editor's captions ("Kod pocztowy", "Miejscowość", "Numer rachunku", ...), in
// any case, with or without Polish letters; -1 for none.
int kolumnaWgNaglowka(const QString& naglowek);
Mapowanie mapowanieNaglowka(const QStringList& naglowek);

// What is wrong with a mapping: a field given to two columns, or no name column (Firma,
// Nazwisko or Imie) at all; empty when it can be imported.
QString bladMapowania(const Mapowanie& m);

// The editor's caption of each text column, for the window's column boxes.
QString podpisKolumny(int kolumna);

struct UstawieniaImportu {
    std::optional<core::csv::Kodowanie> kodowanie; // detected when not given
    std::optional<QChar> separator;                // detected when not given
    // Empty: the first row is a header naming every column, and the mapping comes from it.
    Mapowanie mapowanie;
    // With a mapping given: whether the first row is a header (and not imported).
    bool naglowek = true;
    bool pomijajBledne = false;
    bool dopuszczajDuplikaty = false;
};

// A new group's name as the group editor makes it: in capitals; std::nullopt (said in
// `blad`) when shorter than 3 characters, as the group editor refuses it.
std::optional<QString> nazwaNowejGrupy(const QString& wpisana, QString* blad);

// Where the rows go: an existing group by number, or a new group of this name.
struct CelImportu {
    qint64 grupa = 0;
    QString nowaGrupa;
};

struct WierszImportu {
    int linia; // where the row begins in the file, from 1
    QString opis;
};

struct WynikImportu {
    int dodane = 0, pominiete = 0, duplikaty = 0;
    QList<WierszImportu> bledne;     // rows that failed the checks, with the reasons
    QList<WierszImportu> powtorzone; // rows already in the group
    // Why nothing was written (the file, a bad row without pomijajBledne, the database);
    // empty when the import went through, or when only checking.
    QString odmowa;
    bool przerwany = false; // the clerk cancelled
};

// Progress: bytes read of the file's size; false cancels (nothing is written).
using PostepImportu = std::function<bool(qint64 przeczytane, qint64 rozmiar)>;

// The first rows of the file as a table, for the window's preview, with the encoding and
// separator it would be read with; odmowa when it cannot be read.
struct PodgladPliku {
    QList<QStringList> wiersze;
    core::csv::Kodowanie kodowanie = core::csv::Kodowanie::Utf8;
    QChar separator = ';';
    QString odmowa;
};
PodgladPliku podgladPliku(QIODevice& plik, const UstawieniaImportu& u, int ile);

// Reads the whole file once. With `zapisz` false only checks (nothing is written, the counts
// say what would be done); otherwise writes every good row in one transaction, or nothing when
// any row is bad without pomijajBledne, the file fails, the database fails or `postep` cancels.
// The file must be open for reading at its start.
WynikImportu importuj(QSqlDatabase db, QIODevice& plik, const UstawieniaImportu& u,
                      const CelImportu& cel, bool zapisz, const PostepImportu& postep = {});

// The rows as the window lists them, "Wiersz N: ..." a line, at most `ile` of them and then how
// many more.
QString listaWierszy(const QList<WierszImportu>& wiersze, int ile);
// The window's question after the check found bad rows (skip them, or add nothing).
QString pytanieOBledneWiersze(const WynikImportu& w);
// The window's summary after the rows went in.
QString podsumowanieImportu(const WynikImportu& w, const QString& grupa);

} // namespace velkora::csv
