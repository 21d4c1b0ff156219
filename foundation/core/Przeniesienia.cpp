/*
 * Moves files and folders by renaming, with an optional journal that lets the moves be undone.
 * przenies writes rodzaj once, then an entry with relative paths, then renames and remembers the
 * pair. cofnij reverses the pairs and zatwierdz keeps them; both clear the journal. cofnijZapisane
 * replays a journal left after a kill.
 */
#include "Przeniesienia.h"

#include <QDir>
#include <QFileInfo>

namespace core {
namespace {

const QString kPrzeniesienie = QStringLiteral("przenies");

bool istnieje(const QString& sciezka)
{
    // QFileInfo::exists follows symlinks, so a dangling link is caught by isSymLink and counts as
    // standing.
    return QFileInfo::exists(sciezka) || QFileInfo(sciezka).isSymLink();
}

// A rename that never replaces what stands at the target.
bool zmienNazwe(const QString& z, const QString& dokad)
{
    return !istnieje(dokad) && QDir().rename(z, dokad);
}

} // namespace

Przeniesienia::Przeniesienia(Dziennik& dziennik, const QString& rodzaj)
    : dziennik_(&dziennik), rodzaj_(rodzaj)
{
}

bool Przeniesienia::przenies(const QString& z, const QString& dokad)
{
    if (dziennik_) {
        if (!zapisano_) {
            // zapisano_ is set before the write, so even a failed header makes cofnij and the
            // destructor clear the journal.
            zapisano_ = true;
            if (!dziennik_->dopisz({rodzaj_}))
                return false;
        }
        // The entry is written before the rename, so a kill between the two leaves an entry whose
        // source still stands.
        if (!dziennik_->dopisz({kPrzeniesienie, dziennik_->wzgledna(z), dziennik_->wzgledna(dokad)}))
            return false;
    }
    if (!zmienNazwe(z, dokad))
        return false;
    zrobione_.emplace_back(z, dokad);
    punktPrzerwania();
    return true;
}

bool Przeniesienia::cofnij()
{
    bool ok = true;
    for (auto it = zrobione_.rbegin(); it != zrobione_.rend(); ++it)
        ok = zmienNazwe(it->second, it->first) && ok;
    zrobione_.clear();
    if (dziennik_ && zapisano_ && ok) {
        ok = dziennik_->wyczysc();
        // The journal is cleared only when every rename went back; otherwise zapisano_ stays true.
        zapisano_ = !ok;
    }
    return ok;
}

bool Przeniesienia::zatwierdz()
{
    zrobione_.clear();
    if (!dziennik_ || !zapisano_)
        return true;
    zapisano_ = false;
    return dziennik_->wyczysc();
}

bool Przeniesienia::cofnijZapisane(Dziennik& dziennik)
{
    const QList<QStringList> w = dziennik.wpisy();
    bool ok = true;
    for (auto it = w.rbegin(); it != w.rend(); ++it) {
        // This skips the header entry naming rodzaj and any malformed entry.
        if (it->size() != 3 || it->at(0) != kPrzeniesienie)
            continue;
        const QString z = dziennik.bezwzgledna(it->at(1)), dokad = dziennik.bezwzgledna(it->at(2));
        // Only the last entry may announce a rename that was not made: its source still stands.
        if (istnieje(dokad) && !istnieje(z))
            ok = zmienNazwe(dokad, z) && ok;
    }
    return ok && dziennik.wyczysc();
}

} // namespace core
