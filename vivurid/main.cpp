// Vivurid: browses and edits the correspondence register.
#include "StartMigracji.h"
#include "ZestawienieWsadowe.h"
#include "baza/Baza.h"
#include "core/ArgumentyOkna.h"
#include "core/Ustawienia.h"
#include "uVederov.h"
#include "ui/StartProgramu.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>
#include "core/KatalogDanych.h"

#include <QDir>
#include <QTimer>

// Scheduled listing mode is handled before any window argument check or QApplication exists; a
// non-zero code from the old-format check, run against the default data directory, ends the
// program with that code.
int main(int argc, char** argv)
{
    // The listing for scheduled jobs: no window, no display, no single-instance lock.
    if (vivurid::trybZestawienia(argc, argv)) {
        if (const int kod = migracja::odmowaStaregoFormatuBezOkna(argc, argv, core::katalogDomyslny()))
            return kod;
        return vivurid::uruchomZestawienie(argc, argv);
    }
    // Any non-zero code from the argument check is the exit code, returned before a QApplication
    // is built; the list handed in carries the listing switch.
    if (const int kod = core::sprawdzArgumentyOkna(
            argc, argv, {QStringLiteral("Vivurid"), {vivurid::kArgumentZestawienia}}))
        return kod;

    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    core::nazwijProgram(QStringLiteral("Vivurid korespondencji"));
    ui::ustawUslugiProgramu();

    // The single-instance lock is taken before start-up and handed to the window, whose close
    // releases it.
    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram(
            {QApplication::applicationName()}, instancja,
            QApplication::arguments()))
        return 1;
    if (migracja::odmowaStaregoFormatu())
        return 1;

    baza::Polaczenie polaczenie;
    polaczenie.ustawPonawianie(true);
    if (!polaczenie.otworz({baza::Tabela::Nadawca, baza::Tabela::Adresat, baza::Tabela::Druki,
                            baza::Tabela::Vederov}))
        return 1;
    int wynik = 0;
    {
        // The block makes the window die before `app`, while the application object still exists.
        vivurid::TfVederov okno(polaczenie, &instancja);
        okno.FormShow();
        okno.showMaximized();
        // A zero-delay timer fires only once the event loop runs, so start-up and the first screen
        // complete before the exit with code 0.
        if (qEnvironmentVariableIsSet("VELKORA_ZAKONCZ_PO_STARCIE"))
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        wynik = app.exec();
    }
    return wynik;
}
