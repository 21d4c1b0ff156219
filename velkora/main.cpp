// Velkora: the address book and form-printing program.
#include "mainwindow/uMain.h"
#include "ui/StartProgramu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Uvek Software"));
    QApplication::setApplicationName(QStringLiteral("Velkora"));
    ui::ustawKomunikatyProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram({QApplication::applicationName(), core::ZrodloKatalogu::PlikWykonywalny},
                               instancja, QApplication::arguments()))
        return 1;

    velkora::TfMain okno;
    okno.showMaximized();
    return app.exec();
}
