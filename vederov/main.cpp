// Vivurid: browses and edits the correspondence register.
#include "uVederov.h"
#include "ui/StartProgramu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Uvek Software"));
    QApplication::setApplicationName(QStringLiteral("Vivurid korespondencji"));
    ui::ustawUslugiProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram({QApplication::applicationName(), core::ZrodloKatalogu::BiezacyKatalog},
                               instancja, QApplication::arguments()))
        return 1;

    vederov::TfVederov okno;
    okno.showMaximized();
    return app.exec();
}
