#pragma once
// Choosing the envelope logo picture.
#include <QString>

class QWidget;

namespace velkora {

// "Opis|wzorce|Opis|wzorce..." with ';' between patterns, as the options give it, in Qt's
// "Opis (wzorce);;..." form; a pattern list already in the description is replaced.
QString filtrQt(const QString& filtr);

// The file dialog for pictures, starting in the program's folder, default extension "bmp";
// empty when cancelled.
QString wybierzPlikLogo(QWidget* rodzic);

} // namespace velkora
