#include "uMain.h"

namespace velkora {

TfMain::TfMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Velkora ver.: 6.03.15"));
    setMinimumSize(804, 584);
}

} // namespace velkora
