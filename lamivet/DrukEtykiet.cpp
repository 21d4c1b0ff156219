/*
 * Turns a laid-out label page into a one-page print job and drives the preview, the question and
 * the print service for single, repeated and serial printing. The single and repeated paths build
 * the job through raportEtykiet and show the preview first, ending there when the page was printed
 * from it. Only otherwise is the clerk asked before any job is sent. drukujSeryjnie works only
 * through the KrokiSeryjne callbacks, so loading, layout and printing stay with the caller.
 */
#include "DrukEtykiet.h"

#include "core/Komunikaty.h"
#include "raport/UslugaWydruku.h"

#include <algorithm>

namespace lamivet {

raport::Raport raportEtykiet(const StronaEtykiet& strona)
{
    raport::Raport r;
    r.tytul = core::tytulAplikacji();
    r.strony.push_back(strona.strona());
    return r;
}

void podgladEtykiet(const StronaEtykiet& strona, raport::UslugaWydruku& usluga)
{
    usluga.pokazPodglad(raportEtykiet(strona));
}

bool drukujEtykiety(const StronaEtykiet& strona, raport::UslugaWydruku& usluga)
{
    const raport::Raport r = raportEtykiet(strona);
    // A page printed from the preview window is the job: a second print would waste a sheet.
    if (usluga.pokazPodglad(r))
        return true;
    if (core::komunikaty().pytanie(kPytanieDruku, core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return false;
    return usluga.drukuj(r).udany;
}

int iloscArkuszy(int wybranych, int naArkusz)
{
    if (naArkusz <= 0 || wybranych <= 0)
        return 0;
    // Whole sheets rounded up: 25 labels at 12 a sheet give 2 + 1 = 3.
    return wybranych / naArkusz + (wybranych % naArkusz ? 1 : 0);
}

QString pytanieWielokrotne(int arkuszy)
{
    const QString ilosc =
        arkuszy == 1 ? QStringLiteral("1 arkusza") : QStringLiteral("%1 arkuszy").arg(arkuszy);
    return QString::fromUtf8("Czy rozpocząć drukowanie ") + ilosc + QStringLiteral("?");
}

int drukujWielokrotnie(const StronaEtykiet& strona, int arkuszy, raport::UslugaWydruku& usluga)
{
    const raport::Raport r = raportEtykiet(strona);
    // Printing from the preview window is the clerk's own job, copies set there.
    if (usluga.pokazPodglad(r))
        return 1;
    if (core::komunikaty().pytanie(pytanieWielokrotne(arkuszy), core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return 0;
    int wyslane = 0;
    for (int i = 0; i < arkuszy; ++i) {
        // A job that failed has been reported; the clerk would not want the rest to follow.
        if (!usluga.drukuj(r).udany)
            break;
        ++wyslane;
    }
    return wyslane;
}

int drukujSeryjnie(const QList<qint64>& adresaci, int naArkusz, const KrokiSeryjne& kroki,
                   int start)
{
    if (adresaci.isEmpty() || naArkusz < 1)
        return 0;
    kroki.wyczysc();
    kroki.postep(0);
    // q is the next free position; a start past the sheet is held at its last position.
    int q = std::clamp(start, 1, naArkusz), strony = 0;
    bool zaznaczona = false;
    for (qsizetype i = 0; i < adresaci.size(); ++i) {
        if (kroki.wczytaj(adresaci[i])) {
            // A sheet is printed only when the next label finds it full, so an exact fill leaves
            // nothing after the last sheet. With 3 a sheet from position 2 and five addressees,
            // the positions go 2, 3, print, 1, 2, 3, print, 1, and the end prints the third page.
            if (q > naArkusz) {
                if (!kroki.drukuj())
                    return strony;
                ++strony;
                kroki.wyczysc();
                q = 1;
                zaznaczona = false;
            }
            kroki.zaznacz(q++);
            zaznaczona = true;
        }
        // Integer percent after each addressee, skipped ones included: with 3 addressees it gives
        // 33, 66 and 100.
        kroki.postep(int((i + 1) * 100 / adresaci.size()));
    }
    if (zaznaczona) {
        if (!kroki.drukuj())
            return strony;
        ++strony;
    }
    kroki.postep(0);
    return strony;
}

} // namespace lamivet
