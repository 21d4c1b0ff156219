#pragma once
// What every start that opens tables does first, under the lock of Bazy/: a backup, restore or
// migration killed part-way is finished or undone as the journal of Bazy/ records, and the clerk
// is told. The restore's own journal entries live here too, so that Vivurid and Lamivet, which
// never restore, still put a killed restore right.
#include "Schemat.h"
#include "core/BlokadaKopii.h"
#include "core/Dziennik.h"

#include <QList>
#include <QString>

namespace baza {

// The kinds of change the journal names in its first entry.
inline const QString kZmianaKopia = QStringLiteral("kopia");
inline const QString kZmianaMigracja = QStringLiteral("migracja");
inline const QString kZmianaOdtwarzanie = QStringLiteral("odtwarzanie");
// Tables written from the server into new files of Bazy/: begun, then the setting removed.
inline const QString kZmianaZSerwera = QStringLiteral("z-serwera");
// Tables copied from the files onto a server, then the setting written and the files moved into
// the dated folder: begun (the connection string, the folder).
inline const QString kZmianaNaSerwer = QStringLiteral("na-serwer");

// Servers (their connection strings) whose suite tables came from an interrupted move of this
// data directory and that no setting names: a later move to the same server may drop them.
// Kept in Bazy/ apart from the journal, which every backup, restore and migration clears. Once
// a setting names a server, every such record goes: what it vouched for may be in use since.
bool poreczTabeleNaSerwerze(const QString& polaczenie, const QString& folderBaz = {});
bool tabelePoreczone(const QString& polaczenie, const QString& folderBaz = {});
bool zapomnijTabeleNaSerwerach(const QString& folderBaz = {});

// A connection string as a journal field.
QString polePolaczenia(const QString& polaczenie);

// The SQLite file of table t in folderBaz, with the engine's side files.
QStringList plikiTabeliSqlite(const QString& folderBaz, Tabela t);
// Moves every table's files of folderBaz (those there are) into folder, created if need be.
bool odlozPlikiTabel(const QString& folderBaz, const QString& folder, QString* blad = nullptr);

// Files in Bazy/ a move from the server writes for table t: the new file under its temporary
// name, the file in place, and the engine's side files of both.
QStringList plikiPrzeniesieniaZSerwera(const QString& folderBaz, Tabela t);

// A restore's journal: begun (the generation, the safety folder, the tables it copies), the
// safety copies complete (the live tables that existed), the copy-back complete, and the safety
// folder kept on purpose after a failed rollback (the restore is then over: never re-applied).
class DziennikOdtwarzania {
public:
    explicit DziennikOdtwarzania(core::Dziennik& d) : d_(d) {}
    bool rozpoczete(int nr, const QString& zabezpieczenie, const QList<Tabela>& zestaw);
    bool zabezpieczone(const QList<Tabela>& istniejace);
    bool przywrocone();
    bool zachowane(const QString& folder);

private:
    core::Dziennik& d_;
};

// Puts the live tables of `zestaw` back as the safety folder holds them: those that existed from
// their copies, the others removed. False (the reason in *blad) when one could not go back.
bool cofnijOdtworzenie(const QString& folderBaz, const QString& zabezpieczenie,
                       const QList<Tabela>& zestaw, const QList<Tabela>& istniejace,
                       QString* blad = nullptr);

// Finishes or undoes what the journal of folderBaz (Bazy/ of the data directory when empty)
// records; the caller holds the lock. What was done is told through the message service. False
// when it could not be put right (said too; the journal stays for the next start).
bool odzyskajPoPrzerwaniu(const QString& folderBaz = {});

// Takes the lock (waiting as a backup waits for another) and recovers; false, with the reason
// said, when the lock was not had or recovery failed. The lock stays with `blokada`.
bool zajmijIOdzyskaj(core::BlokadaKopii& blokada, const QString& folderBaz = {},
                     int czekajMs = core::kCzekanieNaKopie);

// On the server, where opening tables never waits for Bazy/: recovers only when the journal
// holds a change and no one holds the lock (a backup or move at work now is left to finish).
// False when recovery failed (said).
bool odzyskajBezCzekania();

// Table of that name, or nullopt.
std::optional<Tabela> tabelaONazwie(const QString& nazwa);

} // namespace baza
