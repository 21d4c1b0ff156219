#pragma once
// The address-table work of the CSV import and export: a group's addressees read one at a
// time, and many new addressees written through one prepared statement.
#include "WstawianieSeryjne.h"
#include "core/RekordAdresowy.h"

#include <QSqlDatabase>
#include <functional>

namespace baza {

// Hands each addressee of the group to `rekord` in ID order, until it returns false. False
// after a reported failure.
bool przegladajAdresatowGrupy(QSqlDatabase db, qint64 grupa,
                              const std::function<bool(const core::RekordAdresowy&)>& rekord);

// New addressees, inside a transaction the caller holds (Transakcja): one prepared statement
// for all of them.
class WstawianieAdresatow {
public:
    explicit WstawianieAdresatow(QSqlDatabase db);
    bool przygotowane() const { return wstawianie_.przygotowane(); }
    // False on a failure; blad() gives the engine's words.
    bool dodaj(const core::RekordAdresowy& r);
    QString blad() const { return wstawianie_.blad(); }

private:
    WstawianieSeryjne wstawianie_;
};

} // namespace baza
