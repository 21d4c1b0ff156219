#pragma once
// Renames done one after another and undone in reverse when a later step fails, so that every
// file or folder ends either where it was or where it was meant to go. With a journal the undo
// survives a kill: the next start undoes what the journal records (cofnijZapisane).
#include "Dziennik.h"

#include <QString>
#include <utility>
#include <vector>

namespace core {

class Przeniesienia {
public:
    Przeniesienia() = default;
    // Each rename is written to `dziennik` before it is made; the first entry names the change
    // (`rodzaj`), for the start that finds it.
    Przeniesienia(Dziennik& dziennik, const QString& rodzaj);
    Przeniesienia(const Przeniesienia&) = delete;
    Przeniesienia& operator=(const Przeniesienia&) = delete;
    // Unless zatwierdz() was called, what was moved goes back.
    ~Przeniesienia()
    {
        if (!zrobione_.empty() || zapisano_)
            cofnij();
    }

    // False, with nothing moved, when the rename (or its journal entry) fails. Never replaces
    // an existing target.
    bool przenies(const QString& z, const QString& dokad);
    // Every rename done so far undone, the last first; the journal cleared when all went back.
    bool cofnij();
    // The renames stay; the journal is cleared.
    bool zatwierdz();

    // A start after a kill: the renames a journal records are undone, the last first (those
    // that did not happen are left). False when one could not go back; the journal then stays.
    static bool cofnijZapisane(Dziennik& dziennik);

private:
    Dziennik* dziennik_ = nullptr;
    QString rodzaj_;
    bool zapisano_ = false; // the journal holds entries of this object
    std::vector<std::pair<QString, QString>> zrobione_;
};

} // namespace core
