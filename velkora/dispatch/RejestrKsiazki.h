#pragma once
// DodajDoVederovuKsiazkeNadawcza: the register entries of a printed dispatch book, one
// "przesyłka polecona" per row.
#include "Ksiazka.h"
#include "register/DodajDoVederovu.h"

#include <QDateTime>
#include <functional>

namespace velkora::ksiazka {

inline const QString kPrzesylkaPolecona = QString::fromUtf8("przesyłka polecona");

// The notes of a row's entry: "R-" + dispatch number + " " when there is one, then the notes
// without a leading "REWERS: ".
QString uwagiWpisuKsiazki(const Wiersz& w);

// How the recording ended: entries added, and whether every row with an addressee got one.
struct WynikRejestruKsiazki {
    int dodane = 0;
    bool pelny = false;
};

// Asks when the options say so (a printed book is recorded whatever "automatyczne" says),
// switches REWERS off through `wylaczRewers` when it is on, then records each row. Rows without
// an addressee ID (empty or 0, as a book file keeps it) are skipped; a non-numeric ID stops the
// recording there with a message, the rows before it staying recorded. No sender: nothing
// recorded, kNieZapisano shown. Declined: nothing added, yet pelny.
WynikRejestruKsiazki
DodajDoVederovuKsiazkeNadawcza(const rejestr::KontekstRejestru& k, const QList<Wiersz>& wiersze,
                               qint64 nadawca, const std::function<void()>& wylaczRewers,
                               const QDateTime& teraz = QDateTime::currentDateTime());
// The same for rows as they are read (a book file too long to hold).
WynikRejestruKsiazki
DodajDoVederovuKsiazkeNadawcza(const rejestr::KontekstRejestru& k, const NastepnyWiersz& nastepny,
                               qint64 nadawca, const std::function<void()>& wylaczRewers,
                               const QDateTime& teraz = QDateTime::currentDateTime());

} // namespace velkora::ksiazka
