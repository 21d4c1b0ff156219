#pragma once
// Printing the label page: the preview, the question and the job, serial printing that fills
// sheet after sheet, and repeated printing of the page as it stands.
#include "StronaEtykiet.h"
#include "raport/Raport.h"

#include <QList>
#include <QString>
#include <functional>

namespace raport {
class UslugaWydruku;
}

namespace lamivet {

inline const QString kPytanieDruku = QStringLiteral("Czy rozpocząć drukowanie?");
inline const QString kNikogoNieWybrano = QString::fromUtf8("Nie wybrano żadnego adresata.");

// The page as one print job titled with the application title.
raport::Raport raportEtykiet(const StronaEtykiet& strona);

// "&Podgląd": the page in the preview.
void podgladEtykiet(const StronaEtykiet& strona, raport::UslugaWydruku& usluga);
// "&Druk": the preview, then the question; Yes prints the page once. A page printed from the
// preview window is the job: no question, no second print. True when printed.
bool drukujEtykiety(const StronaEtykiet& strona, raport::UslugaWydruku& usluga);

// The sheets that `wybranych` labels take, `naArkusz` to a sheet (0 when none fits a sheet).
int iloscArkuszy(int wybranych, int naArkusz);

// "Czy rozpocząć drukowanie 1 arkusza?" / "... N arkuszy?".
QString pytanieWielokrotne(int arkuszy);
// Repeated printing after "&OK": the preview, the question, then `arkuszy` separate jobs; a
// print from the preview window ends it there. Returns the jobs sent.
int drukujWielokrotnie(const StronaEtykiet& strona, int arkuszy, raport::UslugaWydruku& usluga);

// Serial printing of `adresaci` in order, `naArkusz` labels to a sheet (at least 1), the first
// sheet from position `start`: each is loaded (`wczytaj`; false when it no longer exists, it is
// then skipped) and marked at the next position; a full sheet is handed to `drukuj` and the
// page cleared. The last sheet is printed once more at the end, so a count that fills its
// sheets exactly gives no empty page.
// `postep` gets the whole percentage done after each addressee. Returns the pages printed.
struct KrokiSeryjne {
    std::function<bool(qint64 id)> wczytaj;
    std::function<void(int pozycja)> zaznacz;
    std::function<bool()> drukuj; // false stops the run (the job failed)
    std::function<void()> wyczysc;
    std::function<void(int procent)> postep = [](int) {};
};
int drukujSeryjnie(const QList<qint64>& adresaci, int naArkusz, const KrokiSeryjne& kroki,
                   int start = 1);

} // namespace lamivet
