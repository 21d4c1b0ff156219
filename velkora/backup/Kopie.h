#pragma once
// Making a backup generation and restoring one, as plain code: the progress window and the
// window-less mode only show what these report.
#include "baza/Schemat.h"
#include "core/BlokadaKopii.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace velkora::kopia {

using core::BlokadaKopii;
using core::kCzekanieNaKopie;
using core::kKopiaWToku;

// Copying file i (from 0) of n: from z to do_, native paths.
using Postep = std::function<void(const QString& z, const QString& do_, int i, int n)>;

struct WynikKopii {
    bool udana = false;
    QString blad;      // Polish, when not udana
    QString folder;    // the new generation (Bazy/001), absolute
    QStringList pliki; // the files in it, absolute
};

// A new generation of the live tables: each file a consistent snapshot, built in a temporary
// folder under Bazy/ and only then shifted in (003 dropped, 002 -> 003, 001 -> 002, new -> 001).
// Generations still missing are filled as the first backup fills them: all three hold data.
// A failure leaves the generations as they were.
WynikKopii ZapiszKopie(const Postep& postep = {}, int czekajMs = kCzekanieNaKopie);

// Of the tables a start created empty (their file or table was missing), those the newest
// generation holds: an exit backup would push that generation out with the empty table.
QStringList utraconeTabele(const QList<baza::Tabela>& utworzone);
// What the start says about them: restore, and no backup at exit until then.
QString tekstUtraconychTabel(const QStringList& tabele);
// Why no backup is made at exit after such a start.
QString tekstBezKopiiPoUtracie(const QStringList& tabele);

// The message for a backup that was not made.
QString tekstNieudanejKopii(const QString& blad);

// Copies one database file over another (baza::kopiujBaze); replaceable to make a copy fail.
using KopiowanieBazy = std::function<bool(const QString& z, const QString& do_, QString* blad)>;

struct Odtwarzanie {
    KopiowanieBazy kopiuj;                           // empty: baza::kopiujBaze
    std::function<bool(const QString&)> uruchomiony; // empty: a sibling's single instance is held
    int czekajMs = kCzekanieNaKopie;
};

struct WynikOdtworzenia {
    bool udane = false;
    QString komunikat; // why nothing was restored (or what went wrong), when not udane
};

// Copies generation nr (1-3) back over the live tables, all files or none. Refused while Vivurid
// or Lamivet runs, when a file of the generation is missing or unreadable; a copy that fails
// puts back every file already replaced, from a safety copy of the live files.
WynikOdtworzenia OdtworzBazy(int nr, const Postep& postep = {}, const Odtwarzanie& o = {});

// The two questions before a restore; true when both were answered Yes.
bool potwierdzOdtworzenie();

inline const QString kOdtworzono = QString::fromUtf8(
    "Odtwarzanie baz zakończone powodzeniem ! Proszę ponownie uruchomić program.");

} // namespace velkora::kopia
