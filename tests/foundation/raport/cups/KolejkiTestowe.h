#pragma once
// The tests' own CUPS scheduler (scripts/cups_testowy.sh, started by CTest before these tests
// and stopped after them): connecting to it, waiting for a job, and what a queue printed.
#include <QString>
#include <optional>

namespace kolejki {

inline const QString kPdf = QStringLiteral("velkora_pdf");
inline const QString kLaser = QStringLiteral("velkora_laser");
inline const QString kDowolny = QStringLiteral("velkora_dowolny"); // custom sizes, no A6
inline const QString kWstrzymana = QStringLiteral("velkora_wstrzymana"); // rejects jobs
inline const QString kOdmowa = QStringLiteral("velkora_odmowa"); // takes none from anybody

// Points libcups (and Qt's printers through it) at the tests' scheduler; an error text when it
// is not running.
QString polacz();
// The scheduler's socket, for programs started by the tests.
QString gniazdo();

enum class Koniec { Wydrukowane, Przerwane, Anulowane, Czas };
// Waits for the job to end (at most a minute).
Koniec czekaj(const QString& kolejka, int zadanie);
// The number of jobs the queue has been given so far.
int liczbaZadan(const QString& kolejka);
// The file the queue's device last wrote, taken away so that the next job writes anew.
std::optional<QString> zabierzWydruk(const QString& kolejka, const QString& dokad);

} // namespace kolejki
