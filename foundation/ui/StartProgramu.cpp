/*
 * Sets up what every program of the suite shares at start: the message and preview services, F1
 * help, style and keyboard, then the checks that decide whether the program may run.
 */
#include "StartProgramu.h"

#include "Klawiatura.h"
#include "KomunikatyQt.h"
#include "PodgladQt.h"
#include "PomocQt.h"
#include "StylSuity.h"
#include "baza/Sterownik.h"
#include "core/DaneWspolne.h"
#include "core/Komunikaty.h"
#include "core/Ustawienia.h"


namespace ui {

void ustawUslugiProgramu()
{
    // Static, so the pointers handed to core and raport stay valid until the program ends.
    static KomunikatyQt okienka;
    static PodgladQt podglad;
    // With "konsola", core's own message handling stays in place.
    if (qEnvironmentVariable("UVEK_KOMUNIKATY") != QLatin1String("konsola"))
        core::ustawKomunikaty(&okienka);
    raport::ustawPodglad(&podglad);
    wlaczKlawiszPomocy();
    stylSuity();
    wlaczKlawiature();
}

bool rozpocznijProgram(const OpisProgramu& opis, core::PojedynczaInstancja& instancja,
                       const QStringList& argumenty)
{
    if (!baza::SprawdzSterownik())
        return false;
    if (!instancja.zajmij()) {
        core::komunikaty().ostrzezenie(QString::fromUtf8("Program jest już uruchomiony."));
        return false;
    }
    // The data directory is fixed from the arguments before it is created or recorded.
    core::ustalKatalogDanych(argumenty);
    const core::ZalozenieKatalogu z = core::zalozKatalogDanych(core::katalogDanychWspolnych());
    // An error without a new directory ends the program; with a new directory it is only a warning
    // below.
    if (!z.nowy && !z.blad.isEmpty()) {
        core::komunikaty().blad(z.blad);
        return false;
    }
    if (z.nowy)
        core::komunikaty().informacja(core::komunikatNowegoKatalogu(core::katalogDanych()));
    if (!z.blad.isEmpty()) // the pictures and help are missing; the data work without them
        core::komunikaty().ostrzezenie(z.blad);
    // Where the data of this session lie, as the programs have always recorded it.
    core::ustawienia()->setValue(QStringLiteral("Path"), core::katalogDanych());
    return true;
}

} // namespace ui
