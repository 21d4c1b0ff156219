#pragma once
// The programs started from the "Włącz" menu: which one, with what, or which message instead.
#include "core/KatalogDanych.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

enum class Siostra { Vederov, Lamivet, Kody, Przeglad, Velkora };

struct OpisSiostry {
    QString nazwaInstancji; // the title it holds its single instance under
    QString plik;           // the executable's file name in the data directory
    QString brakPliku;      // information when the executable is missing
};
const OpisSiostry& opisSiostry(Siostra s);

// "Lamivet" on Linux, "Lamivet.exe" on Windows.
QString nazwaPlikuWykonywalnego(const QString& nazwa);
// Velkora, Vivurid and Lamivet: installed side by side, started on the same data directory.
bool programSuity(Siostra s);
// The suite's programs are looked for beside the running one first (/usr/bin, a portable
// folder), then in the data directory; the others (code book, group overview) in the data
// directory.
QString sciezkaSiostry(Siostra s, const QString& katalogDanych,
                       const QString& katalogProgramu = core::katalogProgramu());
bool siostraZainstalowana(Siostra s, const QString& katalogDanych,
                          const QString& katalogProgramu = core::katalogProgramu());

// Lamivet opens the same group (its index in the group box) and record (the ID of the selected
// list line); std::nullopt when the line carries no number.
std::optional<QStringList> argumentyLamivet(int indeksGrupy, const QString& liniaListy);

struct Uruchomienie {
    enum class Rodzaj { Uruchom, Ostrzezenie, Informacja } rodzaj;
    QString tekst; // the message, for Ostrzezenie and Informacja
    QString program;
    QStringList argumenty;
    QString katalogRoboczy;
};

inline const QString kSiostraUruchomiona = QString::fromUtf8(
    "Program jest już uruchomiony. W celu przełączenia się - użyj kombinacji klawiszy <ALT+TAB>");
inline const QString kPustaLista = QString::fromUtf8("Lista jest pusta.");

// What starting s comes to. uruchomiony: the sibling's single instance is held. argumenty:
// std::nullopt when they could not be formed (Lamivet on an empty list). A program of the
// suite gets --data-dir of katalogDanych first, so all three work on the same data.
Uruchomienie zaplanujUruchomienie(Siostra s, bool uruchomiony, const QString& katalogDanych,
                                  const std::optional<QStringList>& argumenty = QStringList(),
                                  const QString& katalogProgramu = core::katalogProgramu());

// Shows the message, or makes the data directory current and starts the program detached.
void wykonaj(const Uruchomienie& u);

} // namespace ui
