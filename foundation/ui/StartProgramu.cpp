#include "StartProgramu.h"

#include "Klawiatura.h"
#include "KomunikatyQt.h"
#include "PodgladQt.h"
#include "PomocQt.h"
#include "StylSuity.h"
#include "baza/Sterownik.h"
#include "core/Komunikaty.h"

namespace ui {

void ustawUslugiProgramu()
{
    static KomunikatyQt okienka;
    static PodgladQt podglad;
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
    core::ustalKatalogDanych(argumenty, opis.zrodlo);
    return true;
}

} // namespace ui
