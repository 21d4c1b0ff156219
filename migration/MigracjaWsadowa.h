#pragma once
// Velkora --data-dir DIR --migrate: the migration without a window, its summary on standard
// output. Exit 0 done (or nothing to do), 1 failure, 2 bad arguments.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace migracja {

inline const QString kArgumentMigracji = QStringLiteral("--migrate");

bool trybMigracji(int argc, char** argv);

// The data directory named by the arguments (relative to `start`; `domyslny` without one), or
// the reason they are bad.
struct ArgumentyMigracji {
    QString katalog;
    QString blad;
};
ArgumentyMigracji czytajArgumentyMigracji(const QStringList& argumenty, const QDir& start,
                                          const QString& domyslny);

int migrujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
                  const QString& czytnik = {});
int uruchomMigracjeWsadowa(int argc, char** argv);

} // namespace migracja
