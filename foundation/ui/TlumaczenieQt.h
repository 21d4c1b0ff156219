#pragma once
// Qt's own texts (file and print dialogs, the preview's tool tips, standard buttons) in Polish.
#include <QString>

class QTranslator;

namespace ui {

// Installs Qt's Polish translation from `katalog` (Qt's translations folder when empty) into the
// application and gives it (owned by the application); null when the file is missing or
// unreadable: Qt then speaks English and the program goes on.
QTranslator* wczytajTlumaczenieQt(const QString& katalog = QString());

} // namespace ui
