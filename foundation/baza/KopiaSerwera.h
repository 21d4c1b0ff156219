#pragma once
// Backup generations of a server's tables: one consistent dump per generation taken with the
// server's own client tools (pg_dump, custom format) and restored with pg_restore in one
// transaction. The connection comes from the data directory's setting; no password ever goes on
// a command line (libpq finds it in ~/.pgpass, the service file or the environment).
#include "Schemat.h"
#include "UstawienieSerwera.h"

#include <QList>
#include <QString>
#include <optional>

namespace baza {

// The file a generation folder holds in server mode.
inline const QString kPlikZrzutu = QStringLiteral("baza.dump");

// Why a client tool of version `wersjaNarzedzia` cannot serve a server of `wersjaSerwera`
// (versions as "16.4"): pg_dump refuses a server newer than itself, and an archive of a newer
// dump is unreadable to an older pg_restore. Nothing when the tool's major version suffices.
std::optional<QString> narzedzieZaStare(const QString& narzedzie, const QString& wersjaNarzedzia,
                                        const QString& wersjaSerwera);

// Dumps tables `tabele` of server s into `plik` as one snapshot: written under a temporary name
// and renamed when pg_dump finished; on failure nothing is left and *blad holds the Polish reason.
// A table another session holds locked is waited for at most czekajMs.
bool zrzucSerwer(const Serwer& s, const QList<Tabela>& tabele, const QString& plik, int czekajMs,
                 QString* blad);

// Restores the dump `plik` over its tables on server s in one transaction, while holding the
// suite's shared lock exclusively: refused, naming the programs and hosts, while any other
// session holds it. Table counters never go below what they had given before the restore.
bool odtworzSerwer(const Serwer& s, const QString& plik, int czekajMs, QString* blad);

} // namespace baza
