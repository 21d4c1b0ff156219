#pragma once
// The system's printer queues: their names, the paper a queue takes for a sheet, and a job
// streamed to a queue page by page. On Linux the queues are CUPS's, asked directly, because
// Qt's printer neither tells whether a queue accepts jobs nor whether the scheduler took one.
#include "raport/Eksport.h"
#include "raport/Strona.h"
#include "raport/Wynik.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace raport {

QStringList drukarkiSystemu();
QString drukarkaDomyslnaSystemu();

// Whether the queue takes jobs now (not stopped from taking them by its administrator).
bool drukarkaPrzyjmujeZadania(const QString& nazwa);

// What the printer choice shows of a queue: its state, its model and where it stands.
struct OpisDrukarki {
    QString stan, typ, gdzie;
};
OpisDrukarki opisDrukarki(const QString& nazwa);

// Empty when a queue of that name exists; otherwise the refusal, naming the queues there are.
QString bladNazwyDrukarki(const QString& nazwa);

// The queue's own name of the sheet's paper (its size of that size, in either orientation), a
// custom size where the queue takes custom sizes, or empty when it has neither.
QString papierDrukarki(const QString& nazwa, const Strona& strona);

// "148 x 105 mm": the sheet's paper as a message names it.
QString opisPapieru(const Strona& strona);
// "Nie można ustawić papieru 148 x 105 mm na drukarce."
QString bladPapieru(const Strona& strona);
// "Drukarka "X" nie przyjęła wydruku." with the reason.
QString odmowaDrukarki(const QString& nazwa, const QString& powod);

// Sets `drukarka` up for the sheet's paper with positions measured from the paper's corner,
// whatever the printer's unprintable margins; false when the printer has no such paper.
bool ustawPapierDrukarki(QPrinter& drukarka, const Strona& strona);

// One job on the queue: `kopie` collated copies of the pages `pisz` hands over, on the paper of
// `pierwsza` (the first page). Refused before anything is sent when the queue does not accept
// jobs or lacks the paper; a job the scheduler does not take is a failure, never a success.
Wynik drukujNaDrukarce(const QString& nazwa, const QString& tytul, int kopie,
                       const Strona& pierwsza, const PisanieStron& pisz);

} // namespace raport
