// Lamivet: prints addressee labels on sheets of self-adhesive labels.
#include "StartMigracji.h"
#include "core/Ustawienia.h"
#include "uMain.h"
#include "ui/StartProgramu.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    core::nazwijProgram(QStringLiteral("Lamivet"));
    ui::ustawUslugiProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram(
            {QApplication::applicationName(), core::ZrodloKatalogu::PlikWykonywalny}, instancja,
            QApplication::arguments()))
        return 1;
    if (migracja::odmowaStaregoFormatu())
        return 1;

    lamivet::TfMain okno;
    okno.showMaximized();
    return app.exec();
}
