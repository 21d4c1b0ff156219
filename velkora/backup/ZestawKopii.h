#pragma once
// What a backup generation holds and where the generations lie.
#include "baza/Schemat.h"

#include <QList>
#include <QString>

namespace velkora::kopia {

// The tables copied, in the order they are copied; Lamivet's label sheets stay out.
const QList<baza::Tabela>& zestawKopii();

inline constexpr int kLiczbaZapasow = 3;

// "Bazy/001" (the newest) to "Bazy/003" (the oldest), relative to the data directory.
QString folderZapasu(int nr);
// Absolute path of table t's file in generation nr.
QString plikZapasu(int nr, baza::Tabela t);
// The file's name in a generation folder: "adresat.db".
QString nazwaPliku(baza::Tabela t);

} // namespace velkora::kopia
