// Lamivet: prints addressee labels on sheets of self-adhesive labels.
#include "EtykietyWsadowe.h"
#include "StartLamiveta.h"
#include "StartMigracji.h"
#include "baza/Baza.h"
#include "core/ArgumentyOkna.h"
#include "core/Ustawienia.h"
#include "uMain.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>
#include "core/KatalogDanych.h"

#include <QDir>

int main(int argc, char** argv)
{
    // Batch mode is decided on the raw arguments before any QApplication exists, and a nonzero
    // migration code ends the program with that code.
    if (lamivet::wsadowo::trybWsadowy(argc, argv)) {
        if (const int kod = migracja::odmowaStaregoFormatuBezOkna(argc, argv, core::katalogDomyslny()))
            return kod;
        return lamivet::wsadowo::uruchom(argc, argv);
    }
    // Velkora starts Lamivet with the group's index and the addressee.
    if (const int kod = core::sprawdzArgumentyOkna(
            argc, argv, {QStringLiteral("Lamivet"), {lamivet::wsadowo::kArgument}, 2}))
        return kod;
    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    const ui::OpisProgramu opis = lamivet::opisProgramu();
    core::nazwijProgram(opis.tytul);
    ui::ustawUslugiProgramu();

    // The single-instance guard is declared before okno, so it outlives the window that holds a
    // pointer to it.
    core::PojedynczaInstancja instancja(opis.tytul);
    if (!ui::rozpocznijProgram(opis, instancja, QApplication::arguments()))
        return 1;
    // Each of these checks exits with 1 before the main window is built.
    if (migracja::odmowaStaregoFormatu())
        return 1;
    if (!baza::polaczenieStartowe())
        return 1;

    // Only the positional arguments reach the window: the group index and the addressee ID.
    lamivet::TfMain okno(&instancja, lamivet::argumentyVelkory(QApplication::arguments()));
    okno.showMaximized();
    return app.exec();
}
