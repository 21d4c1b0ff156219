#pragma once
// The on-disk journal of a change made in steps under Bazy/ (the backup's generation shift, a
// restore, a migration's moves). Each entry is on the disk before the step it announces, so the
// next start can finish or undo what a killed run left. Only the holder of BlokadaKopii writes it.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

class Dziennik {
public:
    // The journal of that folder; of Bazy/ in the data directory when empty. A record kept
    // beyond one change (as long as what it vouches for lasts) takes a file name of its own.
    explicit Dziennik(const QString& folderBaz = {},
                      const QString& nazwaPliku = QStringLiteral(".dziennik"));

    const QString& folder() const { return folder_; }
    // Appends one entry (fields without tabs or line breaks); true once it is on the disk.
    bool dopisz(const QStringList& pola);
    // The entries, oldest first; empty when no change is under way.
    QList<QStringList> wpisy() const;
    // The change is complete or undone.
    bool wyczysc();

    // Entries name paths relative to the folder, so a moved data directory keeps its journal.
    QString wzgledna(const QString& sciezka) const;
    QString bezwzgledna(const QString& wzgledna) const;

private:
    QString folder_;
    QString plik_;
};

// Marks a point where a kill may strike: after every journal entry reaches the disk and after
// every step it announces. Does nothing unless a hook is installed (tests kill the process there).
void punktPrzerwania();
void ustawPunktPrzerwania(std::function<void()> hak);

} // namespace core
