#pragma once
// The register list of Vivurid: its filters and the statements that read it, all values bound.
#include "baza/Zapytania.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vivurid {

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

// One row of the list: the entry with its addressee's name and town.
struct Przesylka {
    qint64 ID_1 = 0; // the entry's number
    QDateTime Data;
    QString Nazwa, Miasto, Zdarzenie, Kwota, Uwagi;
    qint64 ID_adresat = 0, ID_nadawca = 0;
};
Przesylka przesylkaZWiersza(const QSqlRecord& w);

// Which way a page of rows is read from the anchor.
enum class Kierunek { Starsze, Nowsze };

// Entries whose addressee and sender exist, filtered. A page: at most `limit` rows, newest
// first from the newest (no anchor), older than the anchor (Starsze, newest first) or newer than
// it (Nowsze, oldest first). `pominiete` rows are skipped first (a jump into the middle).
baza::Zapytanie stronaPrzesylek(const Filtry& f, int limit, std::optional<qint64> kotwica = {},
                                Kierunek k = Kierunek::Starsze, qint64 pominiete = 0);
// The oldest `limit` rows, oldest first: the end of the list.
baza::Zapytanie koniecPrzesylek(const Filtry& f, int limit);
// Their number.
baza::Zapytanie liczbaPrzesylek(const Filtry& f);
// Every row, newest first (the listing).
baza::Zapytanie wszystkiePrzesylki(const Filtry& f);

// "przesyłka polecona" and every distinct Blankiet of druki.db.
baza::Zapytanie rodzajePrzesylek();
inline const QString kPrzesylkaPolecona = QString::fromUtf8("przesyłka polecona");

} // namespace vivurid
