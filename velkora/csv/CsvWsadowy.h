#pragma once
// CSV files without a window, for scripts:
//   Velkora --data-dir DIR --import-csv FILE (--group ID | --new-group NAME) [--separator ';']
//           [--encoding utf-8|windows-1250] [--skip-bad] [--allow-duplicates]
//   Velkora --data-dir DIR --export-csv FILE (--group ID | --print-book FILE.kn)
#include <QStringList>
#include <QTextStream>

namespace velkora::csv {

inline const QString kArgumentImportu = QStringLiteral("--import-csv");
inline const QString kArgumentEksportu = QStringLiteral("--export-csv");

bool trybCsv(int argc, char** argv);

// Exit codes: 0 done (the import's counts, the export's file on `wyjscie`), 2 bad arguments,
// 1 a refused file or a database or write failure, with nothing written (the reasons, and an
// import's bad rows with their line numbers, on `bledy`). Paths against the current directory.
int csvWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy);

int uruchomCsvWsadowo(int argc, char** argv);

} // namespace velkora::csv
