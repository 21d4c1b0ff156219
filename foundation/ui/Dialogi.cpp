/*
 * Shows a modal dialog with exec(), or, when a handler is installed, shows it modelessly, lets the
 * handler return its result, then hides it.
 */
#include "Dialogi.h"

#include <QDialog>

namespace ui {
namespace {
ObslugaDialogu g_obsluga;
} // namespace

int pokazModalnie(QDialog& dialog)
{
    if (!g_obsluga)
        return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const int wynik = g_obsluga(dialog);
    dialog.hide();
    return wynik;
}

ObslugaDialogu ustawObslugeDialogow(ObslugaDialogu obsluga)
{
    std::swap(g_obsluga, obsluga);
    return obsluga;
}

} // namespace ui
