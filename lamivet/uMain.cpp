#include "uMain.h"

#include <QApplication>

namespace lamivet {

TfMain::TfMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QApplication::applicationName());
    setMinimumSize(804, 584);
}

} // namespace lamivet
