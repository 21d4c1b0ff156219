#pragma once
// The large demo data set for benchmarks: written once into a build folder, reused afterwards.
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace bench {

// Makes katalog the data directory, first writing the large set there unless an earlier run
// finished it. dostosuj reshapes fresh data once (on a connection to every table) before the
// set counts as finished. False with the reason on standard error.
bool przygotujDaneDuze(const QString& katalog,
                       const std::function<bool(QSqlDatabase)>& dostosuj = {});

// The whole main of a benchmark on the large set, after the caller made its application object.
int uruchomNaDanychDuzych(int argc, char** argv, const QString& katalog,
                          const std::function<bool(QSqlDatabase)>& dostosuj = {});

} // namespace bench
