// Vivurid: browses and edits the correspondence register.
#include "StartMigracji.h"
#include "core/Ustawienia.h"
#include "uVederov.h"
#include "ui/StartProgramu.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    core::nazwijProgram(QStringLiteral("Vivurid korespondencji"));
    ui::ustawUslugiProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    // The instance guard is named after the program. Startup stops with code 1 when
    // rozpocznijProgram returns false.
    if (!ui::rozpocznijProgram(
            {QApplication::applicationName(), core::ZrodloKatalogu::BiezacyKatalog}, instancja,
            QApplication::arguments()))
        return 1;
    // The program also exits with 1 when odmowaStaregoFormatu returns true, before any window is
    // created.
    if (migracja::odmowaStaregoFormatu())
        return 1;

    vederov::TfVederov okno;
    okno.showMaximized();
    return app.exec();
}
