#pragma once
// The statements of the register list (Vivurid's list, its count and listing): its filters,
// all values bound, each engine with the statements it serves well.
#include "Zapytania.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace baza {

// Where the phrase is looked for.
enum class ZakresFrazy { Wszedzie, Nazwa, Adres };

struct Okres {
    QDate od, do_;
};

// The filters of the window (or of the command line); an empty optional is a filter switched off.
struct Filtry {
    std::optional<qint64> nadawca;
    std::optional<qint64> adresat;
    std::optional<QString> rodzaj;
    std::optional<Okres> okres;
    QString fraza; // empty: no phrase
    ZakresFrazy zakres = ZakresFrazy::Wszedzie;
};

// "od dnia" after "do dnia" moves "do dnia" to the same day.
Okres poprawOkres(Okres o);

// Which way a page of rows is read from the anchor.
enum class Kierunek { Starsze, Nowsze };

// Each row: ID_1 (the entry's number), Data, Nazwa and Miasto of the addressee, Zdarzenie,
// Kwota, Uwagi, ID_adresat, ID_nadawca. The statements are for the engine of db.
//
// Entries whose addressee and sender exist, filtered. A page: at most `limit` rows, newest
// first from the newest (no anchor), older than the anchor (Starsze, newest first) or newer than
// it (Nowsze, oldest first). `pominiete` rows are skipped first (a jump into the middle).
Zapytanie stronaPrzesylek(const QSqlDatabase& db, const Filtry& f, int limit,
                          std::optional<qint64> kotwica = {}, Kierunek k = Kierunek::Starsze,
                          qint64 pominiete = 0);
// The oldest `limit` rows, oldest first: the end of the list.
Zapytanie koniecPrzesylek(const QSqlDatabase& db, const Filtry& f, int limit);
// Their number.
Zapytanie liczbaPrzesylek(const QSqlDatabase& db, const Filtry& f);
// Every row, newest first (the listing).
Zapytanie wszystkiePrzesylki(const QSqlDatabase& db, const Filtry& f);

// Every distinct Blankiet of the form catalogue.
Zapytanie rodzajePrzesylek();

} // namespace baza
