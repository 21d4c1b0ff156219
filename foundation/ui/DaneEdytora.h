#pragma once
// Decisions of the record editor TfDane that need no window: splitting typed and pasted text,
// the clipboard block and the auction e-mail.
#include "core/RekordAdresowy.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

inline const QString kNaglowekSchowka = QStringLiteral("VELKORA");

// Text before the first space and everything after that one space; std::nullopt without a
// space. Serves the name splitting (Imię → Imię, Nazwisko) and code/town splitting.
std::optional<std::pair<QString, QString>> podzielNaSpacji(const QString& tekst);

// Lines of clipboard text: CR LF, LF or CR end a line.
QStringList linieTekstu(const QString& tekst);

// The record as the 17-line clipboard block, each line ended by CR LF.
QString blokSchowka(const core::RekordAdresowy& r);
// The sixteen fields of a block (missing lines read as empty), or std::nullopt when the first
// line is not the header: then the button copies instead of pasting.
std::optional<core::RekordAdresowy> rekordZBloku(const QString& tekst);

// What the auction e-mail fills in. nazwisko and miasto are set only when the trimmed name or
// code line holds a space, which also decides the focus move to the province box.
struct DaneAllegro {
    QString inne, imie, ulica, kod, telefon;
    std::optional<QString> nazwisko, miasto;
};
DaneAllegro daneZMailaAllegro(const QString& tekst);

// Stanowisko … Inne without the four drop-down boxes (street, town, province, country): the
// fields whose emptiness means "nothing to save or delete".
bool polaPuste(const core::RekordAdresowy& r);

} // namespace ui
