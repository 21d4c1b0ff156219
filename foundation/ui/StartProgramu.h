#pragma once
// The common opening of every program: engine check, single instance, data directory.
#include "core/KatalogDanych.h"
#include "core/PojedynczaInstancja.h"

#include <QString>
#include <QStringList>

namespace ui {

struct OpisProgramu {
    QString tytul; // application title, also the single-instance name
};

// Installs the services a person sees: message boxes (or standard error when
// UVEK_KOMUNIKATY=konsola, which scripted runs of whole programs use), the print preview, F1
// for help, the suite's style and the keyboard rules of Klawiatura.h.
void ustawUslugiProgramu();

// Runs the checks in order; false when the program must end (its message already shown). A data
// directory that does not exist yet is made with the shared data, and the clerk told where.
// The instance guard stays taken in `instancja` until the program releases it.
bool rozpocznijProgram(const OpisProgramu& opis, core::PojedynczaInstancja& instancja,
                       const QStringList& argumenty);

} // namespace ui
