#pragma once
// Saving, correcting and deleting a sender or addressee as the record editor does it, on the
// main window's connection and with its refreshes (KontekstEdytora). No window needed.
#include "KontekstEdytora.h"
#include "core/RekordAdresowy.h"

namespace ui {

// Whether the editor closes afterwards.
enum class PoOperacji { Zostan, Zamknij };

inline const QString kBladGrupy = QStringLiteral("Błąd wczytywania grupy");
inline const QString kRekordUsuniety =
    QStringLiteral("Poprawiany rekord został w międzyczasie usunięty na innym stanowisku, więc "
                   "poprawek nie zapisano ani nie utworzono go ponownie. Wpisane dane pozostały "
                   "w oknie.");

// "&Zapisz": a new record of the list kind (addressees into the group named `grupa`), or the
// correction in edit mode. Nothing happens when the edit fields are all empty.
PoOperacji ZapiszDane(KontekstEdytora& k, const core::RekordAdresowy& pola, const QString& grupa);

// KorektaDanych: the fields into the current record, without a question; an addressee moves
// to `grupa` and the main window follows it there. A record deleted meanwhile (kRekordUsuniety)
// or a failed save keeps the editor open with the fields.
PoOperacji KorektaDanych(KontekstEdytora& k, const core::RekordAdresowy& pola,
                         const QString& grupa);

// Usuwanie: deletes the record of the main list's selected line after asking by its name.
PoOperacji Usuwanie(KontekstEdytora& k, const core::RekordAdresowy& pola);

} // namespace ui
