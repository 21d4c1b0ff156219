// Lamivet: prints addressee labels on sheets of self-adhesive labels.
#include "core/Ustawienia.h"
#include "uMain.h"
#include "ui/StartProgramu.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>

namespace {

// Velkora passes the group index and the addressee ID; the options are not among them.
QStringList argumentyVelkory(const QStringList& argumenty)
{
    QStringList wynik;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        if (argumenty[i] == QLatin1String("--data-dir")) {
            ++i;
            continue;
        }
        if (!argumenty[i].startsWith(QLatin1String("--")))
            wynik << argumenty[i];
    }
    return wynik;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    core::nazwijProgram(QStringLiteral("Lamivet"));
    ui::ustawUslugiProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram(
            {QApplication::applicationName(), core::ZrodloKatalogu::BiezacyKatalog}, instancja,
            QApplication::arguments()))
        return 1;

    lamivet::TfMain okno(&instancja, argumentyVelkory(QApplication::arguments()));
    okno.showMaximized();
    return app.exec();
}
